/*
 * Edits a BackupForm through a folder field and a new-file check box, copying the controls into
 * the form before every call on it. OK closes the dialog only when the form's Ok accepts the
 * values, and the location button lets the form pick another folder and shows the result.
 */
#include "gui/backup_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/backup_form.h"
#include "gui/text_codec.h"

namespace tallow {

BackupDialog::BackupDialog(BackupForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      folder_(new QLineEdit(FromPath(form.folder), this)),
      newFile_(new QCheckBox(FromBytes(BackupForm::kNewFileCheck), this)) {
    setWindowTitle(FromBytes(BackupForm::kTitle));
    folder_->setMinimumWidth(360);
    newFile_->setChecked(form.newFileEachBackup);

    auto* select = new QPushButton(FromBytes(BackupForm::kSelectLocation), this);
    // Not auto-default, so pressing Enter in the folder field goes to OK rather than to this
    // button.
    select->setAutoDefault(false);
    connect(select, &QPushButton::clicked, this, [this] {
        // The typed folder and check state reach the form first, so the selection starts from them
        // and they survive the form's call.
        ReadControls();
        form_.SelectAnotherLocation();
        folder_->setText(FromPath(form_.folder));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &BackupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(FromBytes(BackupForm::kPrompt), this));
    layout->addWidget(folder_);
    layout->addWidget(select, 0, Qt::AlignLeft);
    layout->addWidget(newFile_);
    layout->addWidget(buttons);
}

void BackupDialog::ReadControls() {
    form_.folder = ToPath(folder_->text());
    form_.newFileEachBackup = newFile_->isChecked();
}

void BackupDialog::accept() {
    // A refused Ok leaves the dialog open with the edited values still in the form.
    ReadControls();
    if (form_.Ok()) {
        QDialog::accept();
    }
}

}  // namespace tallow
