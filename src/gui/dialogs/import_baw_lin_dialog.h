#pragma once
// "Import BAW and LIN Blocks": the list the form holds after the files were
// read, OK, Cancel and "Import", which places the blocks and lists what it
// did while the dialog stays open.

#include <QDialog>
#include <QListWidget>

namespace tallow {

class ImportBawLinForm;

class ImportBawLinDialog final : public QDialog {
    Q_OBJECT

  public:
    ImportBawLinDialog(ImportBawLinForm& form, QWidget* parent);

    QListWidget& List() { return *list_; }

  private:
    void ShowLines();

    ImportBawLinForm& form_;
    QListWidget* list_;
};

}  // namespace tallow
