#pragma once
// Finding and pressing the controls of a dialog under test.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace tallow::testing {

// The button (push, check or radio) with this caption; null when none.
template <typename Button = QAbstractButton>
Button* FindButton(QWidget& parent, const QString& caption) {
    for (Button* button : parent.findChildren<Button*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Clicks the button as the user does; fails the test when there is none.
// Check boxes and radio buttons take clicks on their box and caption only,
// which start at their left edge.
inline void Press(QWidget& parent, const QString& caption) {
    QAbstractButton* button = FindButton(parent, caption);
    ASSERT_NE(button, nullptr) << "no button " << caption.toStdString();
    const bool boxed = qobject_cast<QCheckBox*>(button) != nullptr ||
                       qobject_cast<QRadioButton*>(button) != nullptr;
    const QPoint at = boxed ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// The captions of the dialog's push buttons from left to right.
inline std::vector<std::string> PushButtonCaptions(QDialog& dialog) {
    dialog.adjustSize();
    QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    std::stable_sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    std::vector<std::string> captions;
    for (QPushButton* button : buttons) {
        captions.push_back(button->text().toStdString());
    }
    return captions;
}

inline std::vector<std::string> ListLines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.push_back(list.item(i)->text().toStdString());
    }
    return lines;
}

inline bool ShowsLabel(QWidget& parent, const QString& text) {
    for (QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

}  // namespace tallow::testing
