#pragma once
// Reaching a dialog's controls by the caption beside them, and picking a
// list line the way the user does.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace tallow::testing {

// The control a caption labels; null when no label shows `caption` or it
// labels something else.
template <typename Control>
Control* Labelled(QWidget& parent, const QString& caption) {
    for (QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == caption) {
            return qobject_cast<Control*>(label->buddy());
        }
    }
    return nullptr;
}

// Clicks line `row` of a shown list.
inline void ClickLine(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    ASSERT_NE(item, nullptr) << "no line " << row;
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

}  // namespace tallow::testing
