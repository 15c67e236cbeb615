/*
 * Builds the employee info dialog from the form: text fields, qualification radios and flag check
 * boxes, the override and previous-month boxes, and three lists of check results. The controls are
 * filled from the form once, when the dialog is built. Most values go back only on OK, when
 * ReadControls copies every control into the form and the form's Ok decides whether the dialog
 * closes. The qualification radios are the exception: each click goes to the form at once and the
 * override sliders are shown again. The notes box is held to the record's byte limit while typing.
 */
#include "gui/dialogs/employee_info_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules/employee_info_form.h"
#include "gui/dialogs/block_override_box.h"
#include "gui/dialogs/button_row.h"
#include "gui/dialogs/picture_edit.h"
#include "gui/dialogs/previous_month_box.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Hours-and-minutes picture shared by four of the fields.
constexpr std::string_view kTimePicture = "##:##";

QCheckBox* Check(std::string_view caption, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(FromBytes(caption), parent);
    box->setChecked(checked);
    return box;
}

// The notes keep the system's line ends.
QString FromNotes(const std::string& notes) {
    // The edit uses bare line feeds, so stored CRLF pairs become single LFs here and ToNotes turns
    // them back.
    QString text = FromBytes(notes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string ToNotes(QString text) {
    // Every LF becomes CRLF, so each line break costs two bytes of the record's limit.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToBytes(text);
}

QVBoxLayout* ResultList(const char* caption, const std::vector<std::string>& lines,
                        QWidget* parent) {
    auto* list = new QListWidget(parent);
    for (const std::string& line : lines) {
        list->addItem(FromBytes(line));
    }
    list->setMinimumSize(250, 110);
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setBuddy(list);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(list);
    return column;
}

}  // namespace

EmployeeInfoDialog::EmployeeInfoDialog(EmployeeInfoForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      name_(new QLineEdit(FromBytes(form.name), this)),
      number_(PatternEdit(QStringLiteral("-?[0-9]{0,%1}").arg(EmployeeInfoForm::kNumberDigits),
                          form.employeeNumber, this)),
      checkIn_(PictureEdit("#:##:##", form.legalCheckIn, this)),
      creditIn_(PictureEdit(kTimePicture, form.creditIn, this)),
      extraCredits_(PictureEdit(kTimePicture, form.extraCredits, this)),
      draftCredits_(PatternEdit(QStringLiteral("[0-9:.]*"), form.draftCredits, this)),
      timeBank_(PictureEdit(kTimePicture, form.timeBank, this)),
      trainingAtHome_(PictureEdit(kTimePicture, form.trainingAtHome, this)),
      outsideWindow_(Check("OutsideW", form.outsideWindow, this)),
      reserveBidder_(Check("Check If Bid Reserve or LOA", form.reserveBidder, this)),
      quickNotes_(new QPlainTextEdit(FromNotes(form.quickNotes), this)),
      qualifications_(new QButtonGroup(this)) {
    setWindowTitle(FromBytes(EmployeeInfoForm::kTitle));

    // The controls are made in the order the user tabs through them.
    QLayout* fields = MakeFields();
    QLayout* choices = MakeChoices();
    // Created after MakeChoices, whose radio handler uses overrides_; that handler runs only on a
    // click, which comes after this assignment.
    overrides_ = new BlockOverrideBox(form, this);
    previousMonth_ = new PreviousMonthBox(form, this);
    auto* right = new QVBoxLayout;
    right->addWidget(overrides_);
    right->addWidget(previousMonth_);
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(choices);
    top->addLayout(right);
    QLayout* lists = MakeResultLists();

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK"), QStringLiteral("Cancel")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &EmployeeInfoDialog::accept);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists);
    layout->addLayout(buttons.layout);
}

QLayout* EmployeeInfoDialog::MakeFields() {
    // A longer name from the roster is shown whole rather than cut.
    name_->setMaxLength(
        static_cast<int>(std::max(EmployeeInfoForm::kNameLength, form_.name.size())));
    for (QLineEdit* edit : {number_, draftCredits_}) {
        // Both fields get room for a minus and ten digits, plus 16 pixels.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000000000")) +
                            16);
    }
    quickNotes_->setMinimumSize(260, 90);
    connect(quickNotes_, &QPlainTextEdit::textChanged, this, &EmployeeInfoDialog::KeepNotesToLimit);

    auto* training = new QHBoxLayout;
    training->addWidget(trainingAtHome_);
    training->addWidget(outsideWindow_);
    training->addStretch();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name"), name_);
    fields->addRow(QStringLiteral("Emp #"), number_);
    fields->addRow(QStringLiteral("Day:Hr:Min Legal for Checkin at"), checkIn_);
    fields->addRow(QStringLiteral("Credit In"), creditIn_);
    fields->addRow(QStringLiteral("Extra Credits"), extraCredits_);
    fields->addRow(QStringLiteral("Draft Credits"), draftCredits_);
    fields->addRow(QStringLiteral("Time Bank"), timeBank_);
    auto* trainingLabel = new QLabel(QStringLiteral("Training at Home"), this);
    trainingLabel->setBuddy(trainingAtHome_);
    fields->addRow(trainingLabel, training);
    fields->addRow(reserveBidder_);
    fields->addRow(new QLabel(QStringLiteral("Quick Notes for this month:"), this));
    fields->addRow(quickNotes_);
    return fields;
}

QLayout* EmployeeInfoDialog::MakeChoices() {
    auto* qualifications = new QGroupBox(QStringLiteral("Special Qualifications"), this);
    auto* qualificationList = new QVBoxLayout(qualifications);
    const auto captions = form_.QualificationCaptions();
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(FromBytes(captions[i]), qualifications);
        const int id = static_cast<int>(i);
        // Only the radio whose index equals the form's specialQualification starts checked; an
        // out-of-range value leaves all of them unchecked.
        radio->setChecked(id == form_.specialQualification);
        qualifications_->addButton(radio, id);
        qualificationList->addWidget(radio);
    }
    connect(qualifications_, &QButtonGroup::idClicked, this, [this](int id) {
        form_.ChooseQualification(id);
        // The form changes first, then the sliders are shown again from it.
        overrides_->ShowValues();
    });

    // Made here rather than in the initializer list so they come after the radios in creation
    // order.
    firstFlag_ = Check(form_.FirstFlagCaption(), form_.firstFlag, this);
    medical_ = Check("Med", form_.medical, this);
    trainee_ = Check("TRN", form_.trainee, this);
    noTZ_ = Check("No TZ", form_.noTZ, this);
    noYCG_ = Check("No YCG", form_.noYCG, this);
    blockComplete_ = Check("Blk Complete", form_.blockComplete, this);

    auto* flags = new QGroupBox(FromBytes(form_.FlagsCaption()), this);
    auto* flagList = new QHBoxLayout(flags);
    flagList->addWidget(firstFlag_);
    flagList->addWidget(medical_);

    auto* filtering = new QGroupBox(QStringLiteral("Filtering"), this);
    auto* filteringList = new QVBoxLayout(filtering);
    filteringList->addWidget(blockComplete_);

    auto* column = new QVBoxLayout;
    column->addWidget(qualifications);
    column->addWidget(flags);
    column->addWidget(trainee_);
    column->addWidget(noTZ_);
    column->addWidget(noYCG_);
    column->addWidget(filtering);
    column->addStretch();
    return column;
}

QLayout* EmployeeInfoDialog::MakeResultLists() {
    auto* lists = new QHBoxLayout;
    lists->addLayout(ResultList("Illegalities", form_.illegalities, this));
    lists->addLayout(ResultList("Warnings", form_.warnings, this));
    lists->addLayout(ResultList("CARs 60/7 or 70/7 Rule Checking Results", form_.cars, this));
    return lists;
}

// The box holds at most what the record takes, counted in the file's bytes.
void EmployeeInfoDialog::KeepNotesToLimit() {
    // Measured after converting to the stored form, so each line break counts as two bytes.
    std::string notes = ToNotes(quickNotes_->toPlainText());
    if (notes.size() <= EmployeeInfoForm::kNotesLength) {
        return;
    }
    // Cutting can split a CRLF pair, so a trailing CR is dropped. For example, with a limit of 10,
    // nine letters and a line break make 11 bytes. They are cut to 10, ending in CR, and then to
    // 9.
    notes.resize(EmployeeInfoForm::kNotesLength);
    if (notes.back() == '\r') {
        notes.pop_back();
    }
    // The blocker stops setPlainText from firing textChanged and running this handler again. The
    // cursor is moved to the end because replacing the text puts it at the start.
    const QSignalBlocker blocker(quickNotes_);
    quickNotes_->setPlainText(FromNotes(notes));
    quickNotes_->moveCursor(QTextCursor::End);
}

void EmployeeInfoDialog::ReadControls() {
    form_.name = ToBytes(name_->text());
    form_.employeeNumber = ToBytes(number_->text());
    form_.legalCheckIn = ToBytes(checkIn_->text());
    form_.creditIn = ToBytes(creditIn_->text());
    form_.extraCredits = ToBytes(extraCredits_->text());
    form_.draftCredits = ToBytes(draftCredits_->text());
    form_.timeBank = ToBytes(timeBank_->text());
    form_.trainingAtHome = ToBytes(trainingAtHome_->text());
    form_.outsideWindow = outsideWindow_->isChecked();
    form_.reserveBidder = reserveBidder_->isChecked();
    form_.quickNotes = ToNotes(quickNotes_->toPlainText());
    form_.firstFlag = firstFlag_->isChecked();
    form_.medical = medical_->isChecked();
    form_.trainee = trainee_->isChecked();
    form_.noTZ = noTZ_->isChecked();
    form_.noYCG = noYCG_->isChecked();
    form_.blockComplete = blockComplete_->isChecked();
    // The previous-month box is read last, through its own ReadDay.
    previousMonth_->ReadDay();
}

void EmployeeInfoDialog::accept() {
    ReadControls();
    // When Ok refuses, the dialog stays open with the edits, which have already been copied into
    // the form.
    if (form_.Ok()) {
        QDialog::accept();
    }
}

}  // namespace tallow
