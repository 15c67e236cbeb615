/*
 * Shows a PairingEditorForm in Qt widgets: the seat's fields, the day-of-operation boxes and the
 * daily data, with scroll bars and buttons that move across seats and days. Every move goes
 * through Run, which writes the typed text into the form, calls the form's action and then refills
 * every widget from the form. The showing_ flag drops the scroll bars' valueChanged signals that
 * the refill itself raises, so a refill never starts another form action. OK writes the widgets
 * and asks the form's Ok; a refusal shows the form again and keeps the dialog open.
 */
#include "gui/dialogs/pairing_editor_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/dialogs/button_row.h"
#include "gui/dialogs/picture_edit.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

QLineEdit* ReadOnlyEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    // Sized to fit "000:000" plus 16 pixels of frame; this helper makes the Off and Len fields,
    // which the form fills and the user cannot type into.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000:000")) + 16);
    return edit;
}

void SetText(QLineEdit* edit, const std::string& text) {
    edit->setText(FromBytes(text));
}

}  // namespace

PairingEditorDialog::PairingEditorDialog(PairingEditorForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(FromBytes(form.Caption()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeSeatFields());
    layout->addWidget(MakeDayBoxes());
    layout->addWidget(MakeDailyData());

    auto* seats = new QHBoxLayout;
    seatBar_ = new QScrollBar(Qt::Horizontal, this);
    // The bar's value is the zero-based seat index: 5 seats give 0..4. With no seats, SeatCount()
    // - 1 would be -1, and the max with 0 keeps the range at 0..0.
    seatBar_->setRange(0, std::max(form.SeatCount() - 1, 0));
    seatBar_->setInvertedControls(false);
    seatBar_->setMinimumWidth(240);
    seatPosition_ = new QLabel(this);
    seatPosition_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 of 0000")));
    previous_ = new QPushButton(QStringLiteral("-"), this);
    next_ = new QPushButton(QStringLiteral("+"), this);
    for (QPushButton* button : {previous_, next_}) {
        button->setAutoDefault(false);
        button->setFixedWidth(32);
    }
    seats->addWidget(seatBar_, 1);
    seats->addWidget(seatPosition_);
    seats->addWidget(previous_);
    seats->addWidget(next_);
    layout->addLayout(seats);
    // ShowForm's setValue also raises this signal; showing_ is true then, so only moves made by
    // the user reach the form.
    connect(seatBar_, &QScrollBar::valueChanged, this, [this](int seat) {
        if (!showing_) {
            // Run writes the current seat's typed text into the form before ShowSeat switches, so
            // edits on the seat being left are not lost.
            Run([this, seat] { form_.ShowSeat(seat); });
        }
    });
    connect(next_, &QPushButton::clicked, this, [this] { Run([this] { form_.Next(); }); });
    connect(previous_, &QPushButton::clicked, this, [this] { Run([this] { form_.Previous(); }); });

    ButtonRow buttons = MakeButtonRow({QStringLiteral("OK")}, this);
    buttons.buttons[0]->setDefault(true);
    connect(buttons.buttons[0], &QPushButton::clicked, this, &PairingEditorDialog::accept);
    layout->addLayout(buttons.layout);
    ShowForm();
}

QWidget* PairingEditorDialog::MakeSeatFields() {
    auto* box = new QWidget(this);
    auto* fields = new QHBoxLayout(box);
    fields->setContentsMargins(0, 0, 0, 0);
    // Up to four digits; an empty number is accepted while typing.
    number_ = PatternEdit(QStringLiteral("[0-9]{0,4}"), {}, box);
    number_->setFixedWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    on_ = PictureEdit(PairingEditorForm::kTimePicture, {}, box);
    off_ = ReadOnlyEdit(box);
    credit_ = PictureEdit(PairingEditorForm::kTimePicture, {}, box);
    tafb_ = PictureEdit(PairingEditorForm::kTafbPicture, {}, box);
    length_ = ReadOnlyEdit(box);
    const std::pair<const char*, QLineEdit*> labelled[] = {
        {"Pairing", number_}, {"On", on_},     {"Off", off_},
        {"Credit", credit_},  {"TAFB", tafb_}, {"Len", length_}};
    for (const auto& [label, edit] : labelled) {
        fields->addWidget(new QLabel(QString::fromLatin1(label), box));
        fields->addWidget(edit);
    }
    fields->addStretch();
    return box;
}

QWidget* PairingEditorDialog::MakeDayBoxes() {
    auto* group = new QGroupBox(QStringLiteral("Days of Operation"), this);
    auto* grid = new QGridLayout(group);
    // Row 0 holds the weekday headers; the day boxes go below them.
    for (size_t column = 0; column < PairingEditorForm::kWeekdays.size(); ++column) {
        grid->addWidget(new QLabel(FromBytes(PairingEditorForm::kWeekdays[column]), group), 0,
                        static_cast<int>(column));
    }
    for (int d = 0; d < form_.DayCount(); ++d) {
        auto* box = new QCheckBox(FromBytes(form_.DayLabel(d)), group);
        // The form places each day in the calendar grid; the +1 moves it under the header row.
        // DayCount() must not exceed kMaxPeriodDays, the size of days_.
        grid->addWidget(box, form_.DayRow(d) + 1, form_.DayColumn(d));
        days_[static_cast<size_t>(d)] = box;
    }
    return group;
}

QWidget* PairingEditorDialog::MakeDailyData() {
    auto* group = new QGroupBox(QStringLiteral("Daily Data"), this);
    auto* grid = new QGridLayout(group);
    dailyDay_ = new QLabel(group);
    dailyBar_ = new QScrollBar(Qt::Horizontal, group);
    dailyBar_->setInvertedControls(false);
    dailyBar_->setMinimumWidth(120);
    grid->addWidget(dailyDay_, 0, 0);
    grid->addWidget(dailyBar_, 0, 1, 1, 3);
    // Daily field i gets its label in row 1 and its edit in row 2 of column i, so labels and edits
    // line up.
    for (size_t i = 0; i < kDailyFieldCount; ++i) {
        daily_[i] = PictureEdit(PairingEditorForm::kTimePicture, {}, group);
        const int column = static_cast<int>(i);
        grid->addWidget(new QLabel(FromBytes(PairingEditorForm::kDailyLabels[i]), group), 1,
                        column);
        grid->addWidget(daily_[i], 2, column);
    }
    connect(dailyBar_, &QScrollBar::valueChanged, this, [this](int day) {
        if (!showing_) {
            Run([this, day] { form_.ShowDailyDay(day); });
        }
    });
    return group;
}

template <typename Action>
void PairingEditorDialog::Run(Action action) {
    // The order matters. Without the write first, the text the user typed would be overwritten by
    // ShowForm after the action and lost.
    WriteForm();
    action();
    ShowForm();
}

void PairingEditorDialog::WriteForm() {
    form_.number = ToBytes(number_->text());
    form_.on = ToBytes(on_->text());
    form_.credit = ToBytes(credit_->text());
    form_.tafb = ToBytes(tafb_->text());
    // Off and Length are not written back: their widgets are read-only, and ShowForm fills them
    // from the form.
    for (int d = 0; d < form_.DayCount(); ++d) {
        form_.days[static_cast<size_t>(d)] = days_[static_cast<size_t>(d)]->isChecked();
    }
    for (size_t i = 0; i < kDailyFieldCount; ++i) {
        form_.daily[i] = ToBytes(daily_[i]->text());
    }
}

void PairingEditorDialog::ShowForm() {
    // From here to the end, the scroll bars' valueChanged signals are ignored by the lambdas
    // connected in the constructor.
    showing_ = true;
    SetText(number_, form_.number);
    SetText(on_, form_.on);
    SetText(off_, form_.off);
    SetText(credit_, form_.credit);
    SetText(tafb_, form_.tafb);
    SetText(length_, form_.length);
    for (int d = 0; d < form_.DayCount(); ++d) {
        days_[static_cast<size_t>(d)]->setChecked(form_.days[static_cast<size_t>(d)]);
    }
    for (size_t i = 0; i < kDailyFieldCount; ++i) {
        SetText(daily_[i], form_.daily[i]);
    }
    // The range is set before the value because QScrollBar clamps a value to its current range; a
    // new day past the old maximum would otherwise be cut short.
    dailyBar_->setRange(0, form_.LastDailyDay());
    dailyBar_->setValue(form_.DailyDay());
    dailyDay_->setText(FromBytes(form_.DailyDayText()));
    // After a refused move, Seat() still gives the old seat, so this puts a bar the user dragged
    // back where the form is.
    seatBar_->setValue(form_.Seat());
    seatPosition_->setText(FromBytes(form_.SeatPosition()));
    showing_ = false;
}

void PairingEditorDialog::accept() {
    // Typed text must reach the form before Ok checks it.
    WriteForm();
    if (form_.Ok()) {
        QDialog::accept();
        return;
    }
    // Refused: the widgets are refilled from the form, showing any values Ok changed, and the
    // dialog stays open.
    ShowForm();
}

}  // namespace tallow
