#pragma once
// "Who Is Legal" for one pairing seat on one day: the employees who could take
// it, those who bid for it, and "Assign..." for the employee picked in the
// first list. The dialog stays open while the assignment is refused.

#include <QDialog>
#include <QListWidget>

namespace tallow {

class WhoIsLegalForm;

class WhoIsLegalDialog final : public QDialog {
    Q_OBJECT

  public:
    WhoIsLegalDialog(WhoIsLegalForm& form, QWidget* parent);

    QListWidget& LegalList() { return *legal_; }
    QListWidget& BidList() { return *bids_; }

  private:
    void Assign();

    WhoIsLegalForm& form_;
    QListWidget* legal_;
    QListWidget* bids_;
};

}  // namespace tallow
