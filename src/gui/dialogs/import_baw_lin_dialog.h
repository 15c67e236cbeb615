#pragma once
// "Import BAW and LIN Blocks": the list the form holds after the BAW file was
// chosen, OK, Cancel and "Import", which reads nothing back in this version.

#include <QDialog>
#include <QListWidget>

namespace tallow {

class ImportBawLinForm;

class ImportBawLinDialog final : public QDialog {
    Q_OBJECT

  public:
    ImportBawLinDialog(const ImportBawLinForm& form, QWidget* parent);

    QListWidget& List() { return *list_; }

  private:
    QListWidget* list_;
};

}  // namespace tallow
