/*
 * Keeps the form's current previous-month day and the box's controls in step. ShowDay fills the
 * controls from form.day, and ReadDay copies them back. MoveTo runs when the slider is released or
 * moved by key: it reads the day shown, asks the form to move, and then either shows the new day
 * or puts the slider back. The three-state "worked" box maps to the record's 0, 1 and 2 through
 * kWorkedStates.
 */
#include "gui/dialogs/previous_month_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "core/rules/employee_info_form.h"
#include "gui/dialogs/picture_edit.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// At most two digits on each side of the colon.
constexpr std::string_view kTimePicture = "##:##";

// The three states of "Worked This Day Gray = Res", in the record's order.
constexpr Qt::CheckState kWorkedStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

// Reverse of kWorkedStates: Unchecked gives 0, Checked 1, PartiallyChecked 2. Any other state
// gives 0.
int WorkedValue(Qt::CheckState state) {
    for (int value = 0; value < 3; ++value) {
        if (kWorkedStates[value] == state) {
            return value;
        }
    }
    return 0;
}

}  // namespace

PreviousMonthBox::PreviousMonthBox(EmployeeInfoForm& form, QWidget* parent)
    : QGroupBox(QStringLiteral("Previous Month Data"), parent),
      form_(form),
      slider_(new QSlider(Qt::Horizontal, this)),
      date_(new QLabel(this)),
      code_(new QLabel(this)),
      dutyStart_(PictureEdit(kTimePicture, {}, this)),
      timeOnDuty_(PictureEdit(kTimePicture, {}, this)),
      hardTime_(PictureEdit(kTimePicture, {}, this)),
      pairingStart_(PictureEdit(kTimePicture, {}, this)),
      pairingTafb_(PictureEdit("###:##", {}, this)),
      worked_(new QCheckBox(QStringLiteral("Worked This Day Gray = Res"), this)),
      carsDuty_(new QCheckBox(QStringLiteral("CARS Duty"), this)) {
    // The form supplies both the slider's range and the day it starts on.
    slider_->setRange(form.previousMonth.minimum, form.previousMonth.maximum);
    // One page step is seven positions, a week of days.
    slider_->setPageStep(7);
    slider_->setValue(form.previousMonth.Position());
    // A drag moves to its day on release: each move stores the day it leaves.
    slider_->setTracking(false);
    // With tracking off, valueChanged fires once on release, and at once for key and page moves.
    connect(slider_, &QSlider::valueChanged, this, &PreviousMonthBox::MoveTo);
    worked_->setTristate(true);

    auto* day = new QHBoxLayout;
    day->addWidget(date_);
    day->addStretch();
    day->addWidget(code_);

    auto* times = new QFormLayout;
    times->addRow(QStringLiteral("Duty Start"), dutyStart_);
    times->addRow(QStringLiteral("Time on Duty"), timeOnDuty_);
    times->addRow(QStringLiteral("Daily Hard Time"), hardTime_);
    times->addRow(QStringLiteral("Pairing Start"), pairingStart_);
    times->addRow(QStringLiteral("Pairing TAFB"), pairingTafb_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(slider_);
    layout->addLayout(day);
    layout->addLayout(times);
    layout->addWidget(worked_);
    layout->addWidget(carsDuty_);
    ShowDay();
}

void PreviousMonthBox::ReadDay() {
    PreviousMonthDay& day = form_.day;
    day.dutyStart = ToBytes(dutyStart_->text());
    day.timeOnDuty = ToBytes(timeOnDuty_->text());
    day.hardTime = ToBytes(hardTime_->text());
    day.pairingStart = ToBytes(pairingStart_->text());
    day.pairingTafb = ToBytes(pairingTafb_->text());
    // Converted to the record's 0..2 value.
    day.worked = WorkedValue(worked_->checkState());
    day.carsDuty = carsDuty_->isChecked();
}

void PreviousMonthBox::MoveTo(int position) {
    ReadDay();
    if (!form_.MovePreviousMonth(position)) {
        // The typed times stay for the user to correct.
        const QSignalBlocker blocker(slider_);
        slider_->setValue(form_.previousMonth.Position());
        return;
    }
    // form.day now holds the day moved to.
    ShowDay();
}

void PreviousMonthBox::ShowDay() {
    const PreviousMonthDay& day = form_.day;
    date_->setText(FromBytes(day.date));
    code_->setText(FromBytes(day.code));
    dutyStart_->setText(FromBytes(day.dutyStart));
    timeOnDuty_->setText(FromBytes(day.timeOnDuty));
    hardTime_->setText(FromBytes(day.hardTime));
    pairingStart_->setText(FromBytes(day.pairingStart));
    pairingTafb_->setText(FromBytes(day.pairingTafb));
    // The clamp keeps the index in 0..2, so an out-of-range stored value such as 5 shows as
    // PartiallyChecked instead of reading past the array.
    worked_->setCheckState(kWorkedStates[std::clamp(day.worked, 0, 2)]);
    carsDuty_->setChecked(day.carsDuty);
}

}  // namespace tallow
