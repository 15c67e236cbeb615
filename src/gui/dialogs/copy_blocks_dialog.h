#pragma once
// "Select Blocks to Copy to the Windows Clipboard": every employee's name,
// several of which may be picked, and the check boxes "Include X's" and
// "Include Full Pairings". OK hands the choice to the form; the board then
// copies the blocks.

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>

namespace tallow {

class CopyBlocksForm;

class CopyBlocksDialog final : public QDialog {
    Q_OBJECT

  public:
    static constexpr const char* kIncludeXes = "Include X's";
    static constexpr const char* kIncludePairs = "Include Full Pairings";

    CopyBlocksDialog(CopyBlocksForm& form, QWidget* parent);

    void accept() override;

    QListWidget& Names() { return *names_; }

  private:
    CopyBlocksForm& form_;
    QListWidget* names_;
    QCheckBox* includeXes_;
    QCheckBox* includePairs_;
};

}  // namespace tallow
