/*
 * Builds a right-aligned button row: a leading stretch, then one non-auto-default button per
 * caption, in order; the caller must add the layout somewhere.
 */
#include "gui/dialogs/button_row.h"

namespace tallow {

ButtonRow MakeButtonRow(const QStringList& captions, QWidget* parent) {
    ButtonRow row{new QHBoxLayout, {}};
    row.layout->addStretch();
    for (const QString& caption : captions) {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        row.layout->addWidget(button);
        row.buttons.push_back(button);
    }
    return row;
}

}  // namespace tallow
