/*
 * Group box with three sliders for the employee form's minimum days off, minimum block and maximum
 * block, each beside a label showing the form's text for that value, and buttons that reset the
 * form or apply a reduced block. Each row holds a pointer to the form's bound, a member-function
 * pointer that gives its text, and its slider and label. Moving a slider moves the bound and
 * relabels the row, while ShowValues copies the form's values into the sliders without triggering
 * that path. The form is held by reference, so it must outlive the box.
 */
#include "gui/dialogs/block_override_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/rules/employee_info_form.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// The two block rows use this page step; the days row uses kDaysPageStep.
constexpr int kMinutesPageStep = 60;
constexpr int kDaysPageStep = 5;

}  // namespace

BlockOverrideBox::BlockOverrideBox(EmployeeInfoForm& form, QWidget* parent)
    : QGroupBox(QStringLiteral("Default Settings Override"), parent),
      form_(form),
      rows_{{
          {&form.minDaysOff, &EmployeeInfoForm::MinDaysOffText, nullptr, nullptr},
          {&form.minBlock, &EmployeeInfoForm::MinBlockText, nullptr, nullptr},
          {&form.maxBlock, &EmployeeInfoForm::MaxBlockText, nullptr, nullptr},
      }} {
    const char* captions[] = {"Min Days Off", "Min Blk", "Max Blk"};
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        row.slider = new QSlider(Qt::Horizontal, this);
        // The slider's range comes from the bound's own minimum and maximum.
        row.slider->setRange(row.bound->minimum, row.bound->maximum);
        row.slider->setPageStep(i == 0 ? kDaysPageStep : kMinutesPageStep);
        row.slider->setMinimumWidth(160);
        row.value = new QLabel(this);
        // Wide enough for "120:00", so the slider does not shift as it moves.
        row.value->setMinimumWidth(
            row.value->fontMetrics().horizontalAdvance(QStringLiteral("0000:00")));
        row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The lambda keeps a reference into rows_, a std::array member, so the row's address stays
        // fixed for the box's life.
        connect(row.slider, &QSlider::valueChanged, this, [this, &row](int position) {
            row.bound->Move(position);
            ShowRow(row);
        });
        const int line = static_cast<int>(i);
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), line, 0);
        grid->addWidget(row.slider, line, 1);
        grid->addWidget(row.value, line, 2);
    }

    auto* reset = new QPushButton(QStringLiteral("Reset to Default"), this);
    auto* reduced = new QPushButton(QStringLiteral("Reduced Block"), this);
    for (QPushButton* button : {reset, reduced}) {
        // Without auto-default, these buttons do not become the dialog's default button when
        // focused and do not take Enter.
        button->setAutoDefault(false);
    }
    connect(reset, &QPushButton::clicked, this, [this] {
        form_.ResetToDefault();
        // Both buttons change the form as a whole, so all three rows are read again.
        ShowValues();
    });
    connect(reduced, &QPushButton::clicked, this, [this] {
        form_.ReducedBlock();
        ShowValues();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(reduced);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    ShowValues();
}

void BlockOverrideBox::ShowValues() {
    for (Row& row : rows_) {
        // Setting the thumb must not move the value: a month's default outside
        // the slider's range is shown and kept as it is.
        const QSignalBlocker blocker(row.slider);
        row.slider->setValue(row.bound->Position());
        ShowRow(row);
    }
}

void BlockOverrideBox::ShowRow(const Row& row) {
    // The row's member-function pointer is called on the form to get the text for that value.
    row.value->setText(FromBytes((form_.*row.text)()));
}

}  // namespace tallow
