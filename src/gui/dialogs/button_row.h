#pragma once
// A row of push buttons, right-aligned, in the order the dialog lists them.
// None is the default until the dialog makes one so.

#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>

#include <vector>

namespace tallow {

struct ButtonRow {
    QHBoxLayout* layout;
    std::vector<QPushButton*> buttons;  // in the order of the captions
};

ButtonRow MakeButtonRow(const QStringList& captions, QWidget* parent);

}  // namespace tallow
