#pragma once
// "Edit Pairings": the masked password box that opens the pairing editor
// for editing, or, left empty, for viewing. A wrong password keeps the
// dialog open.

#include <QDialog>
#include <QLineEdit>

namespace tallow {

class PairingPasswordForm;

class PairingPasswordDialog final : public QDialog {
    Q_OBJECT

  public:
    PairingPasswordDialog(PairingPasswordForm& form, QWidget* parent);

    void accept() override;

    QLineEdit& Password() { return *password_; }

  private:
    PairingPasswordForm& form_;
    QLineEdit* password_;
};

}  // namespace tallow
