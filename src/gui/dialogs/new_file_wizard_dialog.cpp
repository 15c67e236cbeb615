/*
 * Lays out the wizard's controls over a NewFileWizardForm and keeps them showing the form's state.
 * Radio buttons, the alternate check box and the edits write straight into form_.choice or
 * SetAlternate as the user acts. Next and Back run the form's steps, and Show rereads every
 * enabled state, the instructions and the status lines. The form also calls Show through the
 * changed handler set in the constructor, which the destructor removes.
 */
#include "gui/dialogs/new_file_wizard_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

#include "core/import/new_file_wizard_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Height of the instruction box, in text lines.
constexpr int kInstructionLines = 6;

// A group of radio buttons, one per caption; `chosen` hears which one the
// user picks.
QGroupBox* RadioGroup(std::string_view title, const std::vector<std::string_view>& captions,
                      size_t checked, std::vector<QRadioButton*>& buttons,
                      std::function<void(size_t)> chosen, QWidget* parent) {
    auto* box = new QGroupBox(FromBytes(title), parent);
    auto* layout = new QVBoxLayout(box);
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(FromBytes(captions[i]), box);
        // The initial check is made before the button is connected, and setChecked does not emit
        // clicked, so building the group never calls `chosen`.
        button->setChecked(i == checked);
        QObject::connect(button, &QRadioButton::clicked, box, [chosen, i] { chosen(i); });
        layout->addWidget(button);
        buttons.push_back(button);
    }
    layout->addStretch();
    return box;
}

template <typename Table, typename Member>
std::vector<std::string_view> Captions(const Table& table, Member caption) {
    std::vector<std::string_view> captions;
    for (const auto& entry : table) {
        captions.push_back(entry.*caption);
    }
    return captions;
}

}  // namespace

NewFileWizardDialog::NewFileWizardDialog(NewFileWizardForm& form, QWidget* parent)
    : QDialog(parent), form_(form), instructions_(new QPlainTextEdit(this)) {
    setWindowTitle(FromBytes(NewFileWizardForm::kTitle));
    instructions_->setReadOnly(true);
    // Fixed at kInstructionLines lines of the edit's font; longer text scrolls.
    instructions_->setFixedHeight(instructions_->fontMetrics().lineSpacing() * kInstructionLines);

    ButtonRow buttons = MakeButtonRow(
        {FromBytes(NewFileWizardForm::kBack), FromBytes(NewFileWizardForm::kNext),
         FromBytes(NewFileWizardForm::kFinished), FromBytes(NewFileWizardForm::kCancel)},
        this);
    back_ = buttons.buttons[0];
    next_ = buttons.buttons[1];
    finished_ = buttons.buttons[2];
    connect(back_, &QPushButton::clicked, this, &NewFileWizardDialog::Back);
    connect(next_, &QPushButton::clicked, this, &NewFileWizardDialog::Next);
    connect(finished_, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.buttons[3], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CrewGroupButtons());
    layout->addWidget(AlternateInfo());
    layout->addWidget(instructions_);
    layout->addWidget(StatusLines());
    layout->addLayout(buttons.layout);
    setMinimumWidth(560);
    // Set only after every widget exists, because Show touches all of them; the final Show fills
    // the controls before the form next changes.
    form_.SetChangedHandler([this] { Show(); });
    Show();
}

NewFileWizardDialog::~NewFileWizardDialog() {
    // Clearing the handler drops the lambda holding this, so later form changes cannot call Show
    // on the destroyed dialog.
    form_.SetChangedHandler({});
}

QWidget* NewFileWizardDialog::CrewGroupButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RadioGroup(
        NewFileWizardForm::kBaseGroup, Captions(kWizardBases, &WizardBase::name), form_.choice.base,
        bases_, [this](size_t i) { form_.choice.base = i; }, row));
    layout->addWidget(RadioGroup(
        NewFileWizardForm::kEquipmentGroup, Captions(kWizardEquipment, &WizardEquipment::name),
        form_.choice.equipment, equipment_, [this](size_t i) { form_.choice.equipment = i; }, row));
    layout->addWidget(RadioGroup(
        NewFileWizardForm::kStatusGroup, Captions(kWizardStatuses, &WizardStatus::caption),
        form_.choice.status, statuses_,
        [this](size_t i) {
            form_.choice.status = i;
            Show();
        },
        row));
    return row;
}

QWidget* NewFileWizardDialog::AlternateInfo() {
    auto* box = new QGroupBox(FromBytes(NewFileWizardForm::kAlternateGroup), this);
    useAlternate_ = new QCheckBox(FromBytes(NewFileWizardForm::kAlternateCheck), box);
    useAlternate_->setChecked(form_.choice.useAlternate);
    connect(useAlternate_, &QCheckBox::toggled, this,
            [this](bool on) { form_.choice.useAlternate = on; });
    auto* edits = new QHBoxLayout;
    for (size_t i = 0; i < kAlternateEdits.size(); ++i) {
        // Index i of kAlternateEdits is taken as the AlternateField of that value, and its edit is
        // kept in alternate_[i].
        const auto field = static_cast<AlternateField>(i);
        auto* edit = new QLineEdit(FromBytes(form_.Alternate(field)), box);
        edit->setMaxLength(static_cast<int>(kAlternateEdits[i].maxLength));
        edit->setMaximumWidth(60);
        // textEdited fires for typing but not for setText, so the form hears only the user's
        // edits.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { form_.SetAlternate(field, ToBytes(text)); });
        auto* labelled = new QFormLayout;
        labelled->addRow(FromBytes(kAlternateEdits[i].label), edit);
        edits->addLayout(labelled);
        alternate_[i] = edit;
    }
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(useAlternate_);
    layout->addLayout(edits);
    return box;
}

QWidget* NewFileWizardDialog::StatusLines() {
    auto* lines = new QWidget(this);
    auto* grid = new QGridLayout(lines);
    grid->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < kNewMonthStatusCaptions.size(); ++i) {
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(FromBytes(kNewMonthStatusCaptions[i]), lines), row, 0);
        statusLines_[i] = new QLabel(lines);
        grid->addWidget(statusLines_[i], row, 1);
    }
    // Captions sit in column 0 and the form's status texts in column 1, which takes the spare
    // width.
    grid->setColumnStretch(1, 1);
    return lines;
}

void NewFileWizardDialog::Next() {
    // Show follows each step so the instructions, status lines and buttons reflect the step the
    // form is now on.
    form_.Next();
    Show();
}

void NewFileWizardDialog::Back() {
    form_.Back();
    Show();
}

void NewFileWizardDialog::Show() {
    for (QRadioButton* button : equipment_) {
        button->setEnabled(form_.EquipmentEnabled());
    }
    instructions_->setPlainText(FromBytes(form_.Instructions()));
    for (size_t i = 0; i < statusLines_.size(); ++i) {
        // Line i shows the status for NewMonthStatus value i, matching the caption StatusLines put
        // in the same row.
        statusLines_[i]->setText(FromBytes(form_.StatusText(static_cast<NewMonthStatus>(i))));
    }
    back_->setEnabled(form_.BackEnabled());
    next_->setEnabled(form_.NextEnabled());
    finished_->setEnabled(form_.FinishedEnabled());
    // Enter presses whichever of the two leads on.
    next_->setDefault(form_.NextEnabled());
    finished_->setDefault(form_.FinishedEnabled());
}

}  // namespace tallow
