#pragma once
// "Set Pairing Properties": the type of one day of operation of a seat and
// the credit excluded from the block of whoever flies it. OK closes only
// when the form takes what was entered.

#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>

namespace tallow {

class PairPropsForm;

class PairPropsDialog final : public QDialog {
    Q_OBJECT

  public:
    PairPropsDialog(PairPropsForm& form, QWidget* parent);

    void accept() override;

  private:
    PairPropsForm& form_;
    QButtonGroup* dayTypes_;
    QLineEdit* excludedCredit_;
};

}  // namespace tallow
