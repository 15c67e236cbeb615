/*
 * Builds one horizontal scroll bar per SetupMonthForm bar definition. Consecutive definitions that
 * share a group title go into one group box, laid out as a grid of label, bar and value text.
 * Every bar movement goes straight to the form's Move, and the value label is then refreshed from
 * the form's Text, so the form holds the state and OK merely accepts. Info calls the supplied
 * callback when there is one.
 */
#include "gui/dialogs/setup_month_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {

SetupMonthDialog::SetupMonthDialog(SetupMonthForm& form, std::function<void()> info,
                                   QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(FromBytes(SetupMonthForm::kTitle));
    auto* layout = new QVBoxLayout(this);

    // One label width for every group, so that the bars line up.
    int labelWidth = 0;
    for (const SetupBarDefinition& definition : SetupMonthForm::Bars()) {
        labelWidth =
            std::max(labelWidth, fontMetrics().horizontalAdvance(FromBytes(definition.label)));
    }

    QGroupBox* group = nullptr;
    QGridLayout* rows = nullptr;
    for (const SetupBarDefinition& definition : SetupMonthForm::Bars()) {
        // A new box starts whenever the title differs from the previous definition's, so one
        // group's definitions must be adjacent in Bars(); a group title that comes back later gets
        // a second box.
        if (group == nullptr || group->title() != FromBytes(definition.group)) {
            group = new QGroupBox(FromBytes(definition.group), this);
            rows = new QGridLayout(group);
            rows->setColumnStretch(1, 1);
            layout->addWidget(group);
        }
        // The bar's enum value indexes bars_, so it must be below kSetupBarCount; a second
        // definition for the same bar would overwrite the stored pointer.
        const auto index = static_cast<size_t>(definition.bar);
        auto* bar = new QScrollBar(Qt::Horizontal, group);
        bar->setRange(definition.minimum, definition.maximum);
        bar->setSingleStep(definition.lineStep);
        bar->setPageStep(definition.pageStep);
        // Qt's scroll bars turn their arrow keys round for scrolling; a value
        // grows with Right here.
        bar->setInvertedControls(false);
        bar->setValue(form_.Position(definition.bar));
        bar->setMinimumWidth(200);
        auto* value = new QLabel(FromBytes(form_.Text(definition.bar)), group);
        value->setMinimumWidth(50);
        connect(bar, &QScrollBar::valueChanged, this, [this, definition, value](int position) {
            // The form turns the raw position into its stored value and text; the label shows the
            // form's text, not the bar's number.
            form_.Move(definition.bar, position);
            value->setText(FromBytes(form_.Text(definition.bar)));
        });
        const int row = rows->rowCount();
        auto* label = new QLabel(FromBytes(definition.label), group);
        label->setMinimumWidth(labelWidth);
        rows->addWidget(label, row, 0);
        rows->addWidget(bar, row, 1);
        rows->addWidget(value, row, 2);
        bars_[index] = bar;
    }

    auto* note = new QLabel(FromBytes(SetupMonthForm::kNote), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    ButtonRow buttons = MakeButtonRow({QStringLiteral("Info"), QStringLiteral("OK")}, this);
    buttons.buttons[1]->setDefault(true);
    // The callback is moved into the lambda, which owns it while the dialog lives; an empty
    // function makes Info do nothing.
    connect(buttons.buttons[0], &QPushButton::clicked, this, [info = std::move(info)] {
        if (info) {
            info();
        }
    });
    connect(buttons.buttons[1], &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons.layout);
}

}  // namespace tallow
