#pragma once
// "Shared Notes for File": one multi-line edit box with the notes that
// travel with the schedule file.

#include <QDialog>
#include <QPlainTextEdit>

namespace tallow {

class SharedNotesForm;

class SharedNotesDialog final : public QDialog {
    Q_OBJECT

  public:
    SharedNotesDialog(SharedNotesForm& form, QWidget* parent);

    void accept() override;
    QPlainTextEdit& Edit() { return *edit_; }

  private:
    void KeepToLimit();

    SharedNotesForm& form_;
    QPlainTextEdit* edit_;
};

}  // namespace tallow
