/*
 * Edits the schedule file's shared notes in a plain text box. Text is converted between the notes'
 * CRLF line ends and the editor's LF line ends, so the length limit is checked in the bytes the
 * notes will have. OK writes the edited text back to the form before calling the form's Ok.
 */
#include "gui/shared_notes_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "core/board/shared_notes_form.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// The notes keep the system's line ends.
QString FromNotes(const std::string& notes) {
    QString text = FromBytes(notes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Each LF becomes CRLF, and a lone CR already in the text stays as it is.
std::string ToNotes(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToBytes(text);
}

}  // namespace

SharedNotesDialog::SharedNotesDialog(SharedNotesForm& form, QWidget* parent)
    : QDialog(parent), form_(form), edit_(new QPlainTextEdit(FromNotes(form.text), this)) {
    setWindowTitle(FromBytes(SharedNotesForm::kTitle));
    edit_->setMinimumSize(480, 320);
    // The limit is checked on every change, so typing or pasting past it is cut back at once.
    connect(edit_, &QPlainTextEdit::textChanged, this, &SharedNotesDialog::KeepToLimit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SharedNotesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
}

// The box holds at most the form's limit, counted in the file's bytes.
void SharedNotesDialog::KeepToLimit() {
    // Counted after conversion, so each line break costs two bytes. For example, "ab" followed by
    // a break counts as 4 bytes.
    const std::string notes = ToNotes(edit_->toPlainText());
    if (notes.size() <= SharedNotesForm::kMaxLength) {
        return;
    }
    // The first kMaxLength bytes are kept and turned back into editor text.
    const QString kept = FromNotes(notes.substr(0, SharedNotesForm::kMaxLength));
    // Signals are blocked so that setting the text does not call this slot again.
    const QSignalBlocker blocker(edit_);
    edit_->setPlainText(kept);
    // The cursor goes to the end of the kept text so typing continues there.
    edit_->moveCursor(QTextCursor::End);
}

void SharedNotesDialog::accept() {
    // The form gets the text with CRLF line ends before its Ok runs.
    form_.text = ToNotes(edit_->toPlainText());
    form_.Ok();
    QDialog::accept();
}

}  // namespace tallow
