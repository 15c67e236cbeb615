#pragma once
// The crew complement dialog: the operating days of the pairings, several
// selectable, with the hint and "Done". The dialog has no Cancel, since the
// month's extra crew was taken out when the list was made: closing it any
// way is "Done".

#include <QDialog>
#include <QListWidget>

namespace tallow {

class CrewComplementForm;

class CrewComplementDialog final : public QDialog {
    Q_OBJECT

  public:
    CrewComplementDialog(CrewComplementForm& form, QWidget* parent);

    void accept() override;
    void reject() override { accept(); }

    QListWidget& Days() { return *days_; }

  private:
    CrewComplementForm& form_;
    QListWidget* days_;
};

}  // namespace tallow
