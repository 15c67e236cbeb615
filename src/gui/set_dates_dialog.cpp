/*
 * Builds the dialog for the new month's start and end dates over a SetDatesForm, which holds the
 * dates and the rules. Each step button calls one form method and then redraws both date labels
 * from the form's text, so the labels hold no state of their own. OK passes to the form's check
 * against the schedule, and the dialog closes only when that check passes.
 */
#include "gui/set_dates_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "core/model/set_dates_form.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Auto-default is off so that Enter does not press a step button that has focus. The width is
// fixed at 40 pixels.
QPushButton* StepButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setAutoDefault(false);
    button->setFixedWidth(40);
    return button;
}

}  // namespace

SetDatesDialog::SetDatesDialog(SetDatesForm& form, TSchedule& schedule, Desktop& desktop,
                               QWidget* parent)
    : QDialog(parent),
      form_(form),
      schedule_(schedule),
      desktop_(desktop),
      start_(new QLabel(this)),
      end_(new QLabel(this)) {
    setWindowTitle(FromBytes(SetDatesForm::kTitle));

    // Connects a button to one form step. Both labels are redrawn after any step, whichever date
    // it moved.
    auto connectStep = [this](QPushButton* button, void (SetDatesForm::*step)()) {
        connect(button, &QPushButton::clicked, this, [this, step] {
            std::invoke(step, form_);
            Show();
        });
    };
    // Builds one group per date: the centred label above an earlier and a later button, each bound
    // to the given form step.
    auto dateBox = [&](const char* caption, QLabel* date, void (SetDatesForm::*back)(),
                       void (SetDatesForm::*forward)()) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), this);
        auto* layout = new QVBoxLayout(box);
        date->setAlignment(Qt::AlignCenter);
        date->setMinimumWidth(220);
        layout->addWidget(date);
        auto* steps = new QHBoxLayout;
        QPushButton* earlier = StepButton("<", box);
        QPushButton* later = StepButton(">", box);
        connectStep(earlier, back);
        connectStep(later, forward);
        steps->addStretch();
        steps->addWidget(earlier);
        steps->addWidget(later);
        steps->addStretch();
        layout->addLayout(steps);
        return box;
    };

    // The month buttons sit below both date groups and call the form's whole-month steps.
    auto* months = new QHBoxLayout;
    QPushButton* previous = StepButton("<<", this);
    QPushButton* next = StepButton(">>", this);
    connectStep(previous, &SetDatesForm::PreviousMonth);
    connectStep(next, &SetDatesForm::NextMonth);
    months->addStretch();
    months->addWidget(previous);
    months->addWidget(next);
    months->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Routed to this class's accept so that the form can refuse the dates.
    connect(buttons, &QDialogButtonBox::accepted, this, &SetDatesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(
        dateBox("Start Date", start_, &SetDatesForm::StartBack, &SetDatesForm::StartForward));
    dates->addWidget(dateBox("End Date", end_, &SetDatesForm::EndBack, &SetDatesForm::EndForward));
    layout->addLayout(dates);
    layout->addLayout(months);
    layout->addWidget(buttons);
    // Fills the labels with the form's starting dates.
    Show();
}

void SetDatesDialog::Show() {
    start_->setText(FromBytes(form_.StartText()));
    end_->setText(FromBytes(form_.EndText()));
}

void SetDatesDialog::accept() {
    // When the form refuses, the dialog stays open for another try.
    if (form_.Ok(schedule_, desktop_)) {
        QDialog::accept();
    }
}

}  // namespace tallow
