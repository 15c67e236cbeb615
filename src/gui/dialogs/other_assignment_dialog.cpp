/*
 * Edits one other assignment held in an OtherAssignmentForm: its code, four times in "##:##"
 * picture edits, four duty flags and a crew code, with the date shown but not editable. When
 * form.lastMonth is set, the fields are read-only, the last two rows are hidden, and accept leaves
 * the form's values untouched. In every case accept calls form_.Ok and closes with Accepted.
 */
#include "gui/dialogs/other_assignment_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/rules/other_assignment_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/dialogs/picture_edit.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// One picture shared by the start, at-work, credit and hard-time edits.
constexpr std::string_view kTimePicture = "##:##";

// The caption is read as Latin-1 and the initial state comes from the form.
QCheckBox* Check(const char* caption, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setChecked(checked);
    return box;
}

}  // namespace

OtherAssignmentDialog::OtherAssignmentDialog(OtherAssignmentForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      code_(new QLineEdit(FromBytes(form.code), this)),
      start_(PictureEdit(kTimePicture, form.start, this)),
      atWork_(PictureEdit(kTimePicture, form.atWork, this)),
      credit_(PictureEdit(kTimePicture, form.credit, this)),
      hard_(PictureEdit(kTimePicture, form.hard, this)),
      containsDuty_(Check("Contains Duty", form.containsDuty, this)),
      reserve_(Check("Reserve", form.reserve, this)),
      carsDuty_(Check("CARS Duty", form.carsDuty, this)),
      excludeCredit_(Check("Exlcude Credit from Block", form.excludeCredit, this)),
      crewCode_(new QLineEdit(FromBytes(form.crewCode), this)) {
    setWindowTitle(FromBytes(form.caption));
    for (QLineEdit* code : {code_, crewCode_}) {
        // Wide enough for six "W" characters plus 16 pixels for the frame.
        code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 16);
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date"), new QLabel(FromBytes(form.date), this));
    fields->addRow(QStringLiteral("Code"), code_);
    fields->addRow(QStringLiteral("Time starting Work"), start_);
    fields->addRow(QStringLiteral("Hours:Mins at Work"), atWork_);
    fields->addRow(QStringLiteral("Credit"), credit_);
    fields->addRow(QStringLiteral("Hard Time"), hard_);
    fields->addRow(containsDuty_);
    fields->addRow(reserve_);
    fields->addRow(carsDuty_);
    fields->addRow(excludeCredit_);
    fields->addRow(QStringLiteral("Oxbellows Code"), crewCode_);

    // Times and flags stay visible for reading; only the exclude-credit and crew-code rows
    // disappear.
    if (form.lastMonth) {
        for (QLineEdit* edit : {code_, start_, atWork_, credit_, hard_}) {
            edit->setReadOnly(true);
        }
        for (QCheckBox* box : {containsDuty_, reserve_, carsDuty_}) {
            box->setEnabled(false);
        }
        fields->setRowVisible(excludeCredit_, false);
        fields->setRowVisible(crewCode_, false);
    }

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &OtherAssignmentDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.layout);
}

void OtherAssignmentDialog::accept() {
    // Skipping the copy keeps the form's values as they were when the dialog opened, which the
    // read-only and disabled controls could not have changed.
    if (!form_.lastMonth) {
        form_.code = ToBytes(code_->text());
        form_.start = ToBytes(start_->text());
        form_.atWork = ToBytes(atWork_->text());
        form_.credit = ToBytes(credit_->text());
        form_.hard = ToBytes(hard_->text());
        form_.containsDuty = containsDuty_->isChecked();
        form_.reserve = reserve_->isChecked();
        form_.carsDuty = carsDuty_->isChecked();
        form_.excludeCredit = excludeCredit_->isChecked();
        form_.crewCode = ToBytes(crewCode_->text());
    }
    // Ok runs whether or not the values were copied, and the dialog closes without looking at its
    // result.
    form_.Ok();
    QDialog::accept();
}

}  // namespace tallow
