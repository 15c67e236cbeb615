/*
 * Shows the core Toolbox as a floating tool window of push buttons placed at the rectangles the
 * toolbox gives, each label's font shrunk to fit. A press goes to Toolbox::Press, then the caption
 * is refreshed and Pressed is emitted. Key events reaching the window or any of its buttons are
 * cloned and sent to the key target, so typing still reaches the board. The window is placed once
 * relative to its parent on the first show, and closing it only hides it and emits Closed.
 */
#include "gui/toolbox_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

#include "core/windows/toolbox.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

const QPoint kFirstPlace(200, 300);
constexpr int kSmallestPixelSize = 6;

// The room the button's style leaves for its label.
int LabelWidth(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    // The content rectangle the style gives, narrower than the button by its frame and margins.
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// `font`, made smaller until `text` fits `width` pixels.
QFont FittingFont(QFont font, const QString& text, int width) {
    // A font set by point size reports pixelSize -1, so the metric height is the starting size.
    int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    // Steps down one pixel at a time and stops at 6 pixels even if the text still overflows.
    while (pixelSize > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(--pixelSize);
    }
    return font;
}

bool IsKeyEvent(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

}  // namespace

ToolboxWindow::ToolboxWindow(Toolbox& toolbox, const QFont& toolBarFont, QWidget* keyTarget,
                             QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      toolbox_(toolbox),
      toolBarFont_(toolBarFont),
      keyTarget_(keyTarget) {
    // Showing the palette must not take the keys away from the board.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Rebuild();
}

void ToolboxWindow::Rebuild() {
    // The old buttons are deleted first, so Rebuild can run again after the toolbox changes
    // without leaving stale buttons.
    qDeleteAll(buttons_);
    buttons_.clear();
    const std::vector<ToolboxButton>& buttons = toolbox_.Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ToolboxButton& model = buttons[i];
        auto* button = new QPushButton(FromBytes(model.label), this);
        button->setGeometry(model.rect.left, model.rect.top, model.rect.Width(),
                            model.rect.Height());
        // The font is fitted after setGeometry because LabelWidth reads the button's current rect.
        button->setFont(FittingFont(toolBarFont_, button->text(), LabelWidth(*button)));
        // The board keeps the keyboard while the scheduler picks a code.
        button->setFocusPolicy(Qt::NoFocus);
        // The filter routes key events sent to a button through ForwardKey, like the window's own.
        button->installEventFilter(this);
        // The press selects: a press dragged off the button still picks the code.
        connect(button, &QPushButton::pressed, this, [this, i] { Press(i); });
        button->show();
        buttons_.push_back(button);
    }
    // The window size comes from the toolbox's client area, not from the buttons' extents.
    setFixedSize(toolbox_.ClientWidth(), toolbox_.ClientHeight());
    RefreshCaption();
}

void ToolboxWindow::RefreshCaption() {
    setWindowTitle(FromBytes(toolbox_.Caption()));
}

void ToolboxWindow::Press(size_t index) {
    toolbox_.Press(index);
    RefreshCaption();
    emit Pressed();
}

bool ToolboxWindow::eventFilter(QObject* watched, QEvent* event) {
    if (IsKeyEvent(*event)) {
        ForwardKey(static_cast<QKeyEvent*>(event));
        // Returning true keeps the button from handling the key itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ToolboxWindow::keyPressEvent(QKeyEvent* event) {
    ForwardKey(event);
}

void ToolboxWindow::keyReleaseEvent(QKeyEvent* event) {
    ForwardKey(event);
}

void ToolboxWindow::ForwardKey(QKeyEvent* event) {
    // The event is accepted even with no target, so it does not propagate to the parent.
    event->accept();
    // keyTarget_ is a QPointer, so it reads null once the target is destroyed and keys are then
    // dropped.
    if (keyTarget_) {
        // sendEvent is synchronous, so the clone can be freed as soon as it returns.
        const std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(keyTarget_, copy.get());
    }
}

void ToolboxWindow::showEvent(QShowEvent* event) {
    // Only the first show with a parent places the window at (200, 300) of the parent; later shows
    // leave it where it was.
    if (!placed_ && parentWidget() != nullptr) {
        move(parentWidget()->mapToGlobal(kFirstPlace));
        placed_ = true;
    }
    QWidget::showEvent(event);
}

void ToolboxWindow::closeEvent(QCloseEvent* event) {
    // Accepting hides the window; the frame decides when it shows again.
    event->accept();
    emit Closed();
}

}  // namespace tallow
