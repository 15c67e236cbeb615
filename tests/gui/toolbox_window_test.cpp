/*
 * Tests ToolboxWindow, the Qt tool window that shows one push button per Toolbox button model and
 * passes presses back to the core Toolbox. The fixture fills a schedule with four codes and
 * rebuilds the Toolbox from it. It then shows a frame, a KeyRecorder standing in for the board,
 * and the window parented to the frame. Tests press buttons with the mouse or keyboard, then read
 * the Toolbox selection, the window title, button geometry and fonts, and the keys that reached
 * the board.
 */
#include "gui/toolbox_window.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/schedule.h"
#include "core/windows/toolbox.h"
#include "dialog_test_support.h"
#include "gui/font_cache.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

using testing::FindButton;

// Stands in for the board: records the keys it receives.
class KeyRecorder : public QWidget {
  public:
    // Each press and release is kept in order as an event type and key code, so tests can compare
    // the full sequence.
    std::vector<std::pair<QEvent::Type, int>> keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        keys.emplace_back(event->type(), event->key());
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        keys.emplace_back(event->type(), event->key());
    }
};

class ToolboxWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The third code begins with a single-byte É, so labels and captions are checked through
        // the codec.
        const char* codes[] = {"VAC", "SIM", "\xC9T", "WWW"};
        for (size_t i = 0; i < std::size(codes); ++i) {
            schedule->toolboxCodes[i].code = codes[i];
            schedule->toolboxCodes[i].trackingCode = "ZZ";
            schedule->toolboxCodes[i].caption = std::string("Caption of ") + codes[i];
        }
        // Only SIM carries a credit, 240; the other codes keep the default.
        schedule->toolboxCodes[1].credit = 240;
        schedule->toolboxCodeCount = static_cast<int32_t>(std::size(codes));
        schedule->toolboxTitle = "\xC9t\xE9 2024";
        toolbox.Rebuild(*schedule);
        frame.setGeometry(50, 40, 900, 700);
        frame.show();
        // The window sends its keys to the board and takes the frame as its parent.
        window = std::make_unique<ToolboxWindow>(toolbox, ToolBarFont(), &board, &frame);
        window->show();
        // Waiting for exposure ensures geometry checks and later mouse events act on a mapped
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QFont ToolBarFont() { return fonts.Get(Font{"Arial", 15, 6, false}).font; }

    QPushButton* Button(const QString& label) { return FindButton<QPushButton>(*window, label); }

    FontCache fonts;
    QWidget frame;
    KeyRecorder board;
    std::unique_ptr<TSchedule> schedule = std::make_unique<TSchedule>();
    Toolbox toolbox;
    std::unique_ptr<ToolboxWindow> window;
};

TEST_F(ToolboxWindowTest, ButtonsAndWindowTakeTheToolboxGeometry) {
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window->parentWidget(), &frame);
    EXPECT_EQ(window->size(), QSize(toolbox.ClientWidth(), toolbox.ClientHeight()));
    // Equal minimum and maximum sizes make the window fixed-size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ToolBox Date \xC3\x89t\xC3\xA9 2024"));
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    // Each Toolbox button model must get exactly one QPushButton.
    ASSERT_EQ(static_cast<size_t>(buttons.size()), toolbox.Buttons().size());
    for (const ToolboxButton& model : toolbox.Buttons()) {
        SCOPED_TRACE(model.label);
        QPushButton* found = Button(FromBytes(model.label));
        ASSERT_NE(found, nullptr);
        QPushButton& button = *found;
        EXPECT_EQ(button.geometry(),
                  QRect(model.rect.left, model.rect.top, model.rect.Width(), model.rect.Height()));
        EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
        ASSERT_TRUE(QFontMetrics(button.font()).inFont('X'));
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = button.rect();
        // room is the width the style leaves for the label inside the button's frame.
        const int room =
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
        EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(button.text()), room);
        // Only a label too wide for the tool bar font gets a smaller one.
        const bool fits = QFontMetrics(ToolBarFont()).horizontalAdvance(button.text()) <= room;
        if (fits) {
            EXPECT_EQ(button.font(), ToolBarFont());
        } else {
            EXPECT_EQ(button.font().family(), ToolBarFont().family());
            EXPECT_LT(button.font().pixelSize(), ToolBarFont().pixelSize());
        }
    }
    QPushButton* wide = Button("WWW");
    ASSERT_NE(wide, nullptr);
    // WWW is too wide for the tool bar font, so it must be one of the labels given a smaller font.
    EXPECT_LT(wide->font().pixelSize(), ToolBarFont().pixelSize());
}

TEST_F(ToolboxWindowTest, PressingXPSelectsTheAfternoonRequestBeforeTheRelease) {
    QSignalSpy pressed(window.get(), &ToolboxWindow::Pressed);
    QPushButton* xp = Button("XP");
    ASSERT_NE(xp, nullptr);
    // Selection happens on press. Pressed fires once and the Toolbox enters assign mode with
    // request type 11 before the release, and the release emits nothing further.
    QTest::mousePress(xp, Qt::LeftButton, {}, xp->rect().center());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(toolbox.Mode());
    EXPECT_TRUE(toolbox.Selection().IsRequest());
    EXPECT_EQ(toolbox.Selection().RequestType(), 11);
    EXPECT_EQ(window->windowTitle(), "X2 Off in the PM");
    QTest::mouseRelease(xp, Qt::LeftButton, {}, xp->rect().center());
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(ToolboxWindowTest, ClickingACodeSelectsItsTemplate) {
    // Each case names a button label, the code the Toolbox selects, the title the window shows and
    // the credit. X4 is not one of the schedule's codes, yet it has a button with credit -4.
    const struct {
        QString label;
        std::string code;
        QString title;
        int32_t credit;
    } cases[] = {
        {"SIM", "SIM", "Caption of SIM", 240},
        {QString::fromUtf8("\xC3\x89T"), "\xC9T", QString::fromUtf8("Caption of \xC3\x89T"), 0},
        {"X4", "X4", "X4 Forth Request", -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        testing::Press(*window, c.label);
        EXPECT_EQ(toolbox.Selection().code, c.code);
        EXPECT_EQ(toolbox.Selection().credit, c.credit);
        EXPECT_EQ(window->windowTitle(), c.title);
    }
}

TEST_F(ToolboxWindowTest, KeysOnTheWindowAndItsButtonsReachTheBoard) {
    QPushButton* vac = Button("VAC");
    QPushButton* x1 = Button("X1");
    ASSERT_TRUE(vac != nullptr && x1 != nullptr);
    // F5 on the window and Escape on a button both reach the board as a press and a release. A
    // keyPress on X1 alone arrives as a press only.
    QTest::keyClick(window.get(), Qt::Key_F5);
    QTest::keyClick(vac, Qt::Key_Escape);
    QTest::keyPress(x1, Qt::Key_F1);
    const std::vector<std::pair<QEvent::Type, int>> expected = {
        {QEvent::KeyPress, Qt::Key_F5},     {QEvent::KeyRelease, Qt::Key_F5},
        {QEvent::KeyPress, Qt::Key_Escape}, {QEvent::KeyRelease, Qt::Key_Escape},
        {QEvent::KeyPress, Qt::Key_F1},
    };
    EXPECT_EQ(board.keys, expected);
}

TEST_F(ToolboxWindowTest, RebuildReplacesTheButtonsAndResizes) {
    testing::Press(*window, "SIM");
    for (size_t i = 3; i < 13; ++i) {
        schedule->toolboxCodes[i].code = "N" + std::to_string(i);
    }
    schedule->toolboxCodeCount = 13;
    toolbox.Rebuild(*schedule);
    window->Rebuild();
    // After the rebuild there are 25 buttons: the 13 codes plus 12 others.
    EXPECT_EQ(static_cast<size_t>(window->findChildren<QPushButton*>().size()), 12u + 13u);
    // The rebuilt window grows to 450×66, and the last code, N12, sits at (0,44) with a size of
    // 35×20.
    EXPECT_EQ(window->size(), QSize(450, 66));
    QPushButton* last = Button("N12");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->geometry(), QRect(0, 44, 35, 20));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ToolBox Date \xC3\x89t\xC3\xA9 2024"));
    // The rebuild drops the earlier SIM selection, and the selection falls back to X1.
    EXPECT_EQ(toolbox.Selection().code, "X1");
}

TEST_F(ToolboxWindowTest, FirstShownOverTheFrameAndClosingOnlyHides) {
    // The window first appears at (200,300) in the frame's coordinates.
    EXPECT_EQ(window->pos(), frame.mapToGlobal(QPoint(200, 300)));
    QSignalSpy closed(window.get(), &ToolboxWindow::Closed);
    // Closing emits Closed once and hides the window without destroying it, since pressing a
    // button after showing it again still selects.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    // Shown again it keeps working.
    window->show();
    testing::Press(*window, "VAC");
    EXPECT_EQ(toolbox.Selection().code, "VAC");
}

TEST_F(ToolboxWindowTest, CaptionFollowsTheToolboxWhenAPairingIsSelected) {
    testing::Press(*window, "XA");
    ASSERT_EQ(window->windowTitle(), "XA Off in the AM");
    // Leaving assign mode clears the caption, but the title changes only once RefreshCaption is
    // called.
    toolbox.LeaveAssignMode();
    window->RefreshCaption();
    EXPECT_EQ(window->windowTitle(), "");
}

}  // namespace
}  // namespace tallow
