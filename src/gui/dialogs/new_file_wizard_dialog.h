#pragma once
// "Create a New File Wizard": the base, equipment and status buttons, the
// "Alternate Info" edits, the current step's instructions, the four status
// lines and the buttons that move through the steps. Next and Back run the
// form's own steps; "Finished" closes the dialog with Accepted, "Cancel"
// with Rejected.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <vector>

namespace tallow {

class NewFileWizardForm;

class NewFileWizardDialog final : public QDialog {
    Q_OBJECT

  public:
    NewFileWizardDialog(NewFileWizardForm& form, QWidget* parent);
    ~NewFileWizardDialog() override;

  private:
    QWidget* CrewGroupButtons();
    QWidget* AlternateInfo();
    QWidget* StatusLines();
    void Next();
    void Back();
    // Shows what the form holds now.
    void Show();

    NewFileWizardForm& form_;
    std::vector<QRadioButton*> bases_;
    std::vector<QRadioButton*> equipment_;
    std::vector<QRadioButton*> statuses_;
    QCheckBox* useAlternate_ = nullptr;
    std::array<QLineEdit*, 4> alternate_{};
    QPlainTextEdit* instructions_;
    std::array<QLabel*, 4> statusLines_{};
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* finished_ = nullptr;
};

}  // namespace tallow
