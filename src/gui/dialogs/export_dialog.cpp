/*
 * Shows the export checklist, crew-type radios, file name and two code fields, and a summary list,
 * all filled from the export form. Each field gets a validator built from a form setter and the
 * matching form field. Export Now copies the controls into the form, runs the export and refreshes
 * the summary, and the dialog stays open. OK copies the controls and closes.
 */
#include "gui/dialogs/export_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/reports/export_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/dialogs/form_validator.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

QLabel* Text(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(FromBytes(text), parent);
    label->setWordWrap(true);
    return label;
}

QGroupBox* Checklist(QWidget* parent) {
    auto* box = new QGroupBox(FromBytes(ExportForm::kChecklistHeading), parent);
    auto* items = new QVBoxLayout(box);
    // Items are numbered from 1, so the first checklist entry shows as "1. " before its text.
    for (size_t i = 0; i < ExportForm::kChecklist.size(); ++i) {
        items->addWidget(
            Text(std::to_string(i + 1) + ". " + std::string(ExportForm::kChecklist[i]), box));
    }
    return box;
}

}  // namespace

ExportDialog::ExportDialog(ExportForm& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      fileName_(new QLineEdit(FromBytes(form.fileName), this)),
      baseCode_(new QLineEdit(FromBytes(form.baseCode), this)),
      eqpCode_(new QLineEdit(FromBytes(form.eqpCode), this)),
      summary_(new QListWidget(this)) {
    setWindowTitle(FromBytes(ExportForm::kTitle));

    auto* crewType = new QGroupBox(FromBytes(ExportForm::kCrewTypeGroup), this);
    auto* crewTypes = new QVBoxLayout(crewType);
    // One radio per slot of crewTypes_; only the one whose index equals the form's crew type
    // starts checked.
    for (size_t k = 0; k < crewTypes_.size(); ++k) {
        crewTypes_[k] = new QRadioButton(FromBytes(ExportForm::kCrewTypeLabels[k]), crewType);
        crewTypes_[k]->setChecked(static_cast<size_t>(form.crewType) == k);
        crewTypes->addWidget(crewTypes_[k]);
    }

    // The validators are parented to the dialog, so they are deleted with it.
    fileName_->setValidator(
        new FormValidator(FormCheck(form_, &ExportForm::SetFileName, &ExportForm::fileName), this));
    baseCode_->setValidator(
        new FormValidator(FormCheck(form_, &ExportForm::SetBaseCode, &ExportForm::baseCode), this));
    eqpCode_->setValidator(
        new FormValidator(FormCheck(form_, &ExportForm::SetEqpCode, &ExportForm::eqpCode), this));
    fileName_->setMaximumWidth(120);
    baseCode_->setMaximumWidth(40);
    eqpCode_->setMaximumWidth(40);
    auto* fields = new QFormLayout;
    fields->addRow(FromBytes(ExportForm::kFileNameLabel), fileName_);
    fields->addRow(FromBytes(ExportForm::kBaseCodeLabel), baseCode_);
    fields->addRow(FromBytes(ExportForm::kEqpCodeLabel), eqpCode_);

    auto* choices = new QHBoxLayout;
    choices->addWidget(crewType);
    choices->addLayout(fields);

    auto* summary = new QGroupBox(FromBytes(ExportForm::kSummaryLabel), this);
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addWidget(summary_);
    summary_->setMinimumHeight(120);
    ShowSummary();

    ButtonRow buttons = MakeButtonRow(
        {FromBytes(ExportForm::kExportNowLabel), QStringLiteral("OK"), QStringLiteral("Cancel")},
        this);
    // OK, the second caption, is the default, so Enter does not start an export.
    buttons.buttons[1]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &ExportDialog::ExportNow);
    connect(buttons.buttons[1], &QPushButton::clicked, this, &ExportDialog::accept);
    connect(buttons.buttons[2], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Checklist(this));
    layout->addLayout(choices);
    layout->addWidget(Text(ExportForm::kReadyNote, this));
    layout->addWidget(summary);
    layout->addLayout(buttons.layout);
    setMinimumWidth(640);
}

void ExportDialog::ReadControls() {
    // The radios share one group box and are exclusive, so at most one matches; if none is checked
    // the crew type keeps its earlier value.
    for (size_t k = 0; k < crewTypes_.size(); ++k) {
        if (crewTypes_[k]->isChecked()) {
            form_.crewType = static_cast<ExportCrewType>(k);
        }
    }
    form_.fileName = ToBytes(fileName_->text());
    form_.baseCode = ToBytes(baseCode_->text());
    form_.eqpCode = ToBytes(eqpCode_->text());
}

void ExportDialog::ExportNow() {
    ReadControls();
    form_.ExportBlocks();
    ShowSummary();
}

void ExportDialog::ShowSummary() {
    summary_->clear();
    for (const std::string& line : form_.summary) {
        summary_->addItem(FromBytes(line));
    }
    // Scrolls so the last lines of the summary show.
    summary_->scrollToBottom();
}

void ExportDialog::accept() {
    ReadControls();
    // OK copies the controls but does not export; only Export Now calls ExportBlocks.
    QDialog::accept();
}

}  // namespace tallow
