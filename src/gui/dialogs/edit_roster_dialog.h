#pragma once
// "EDIT ROSTER": insert an employee at a position, delete the selected one,
// or drag a line of the roster to another position, with the status line
// saying what the drag does. The form decides; the dialog refills the list
// after every change.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tallow {

class EditRosterForm;

class EditRosterDialog final : public QDialog {
    Q_OBJECT

  public:
    EditRosterDialog(EditRosterForm& form, QWidget* parent);

    QLineEdit& Index() { return *index_; }
    QLineEdit& Name() { return *name_; }
    QLineEdit& EmployeeNumber() { return *number_; }
    QListWidget& Roster() { return *roster_; }
    QLabel& Status() { return *status_; }

  protected:
    // The drag on the list's viewport.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Insert();
    void Delete();
    void ShowRoster();
    int LineAt(QPoint point) const;

    EditRosterForm& form_;
    QLineEdit* index_;
    QLineEdit* name_;
    QLineEdit* number_;
    QListWidget* roster_;
    QLabel* status_;
    int draggedLine_ = -1;
};

}  // namespace tallow
