/*
 * Tests the floating window that shows one seat's pair detail over the board. Each test builds a
 * generated month, finds the first day its first seat operates, and makes a PairDetailWindow on a
 * shown 1600 by 1000 parent. OpenAt computes the detail with OpenPairDetail for that seat and day
 * at a mouse point, then opens the window with it. The tests check the caption, size and font
 * metrics, and scan window grabs for the text colour. They drive right-click edits through the
 * properties dialog scripted by OnNextDialog, and hide the window with a detail for a seat past
 * the last.
 */
#include "gui/pair_detail_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "core/pairings/pair_detail.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/pair_props_dialog.h"
#include "gui/text_codec.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::OnNextDialog;

// The board area the detail is placed within; it matches the parent's size.
constexpr Rect kBoard{0, 0, 1600, 1000};

// A window on the first seat of a generated month, opened for its first day.
class PairDetailWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet);
        ASSERT_NE(month, nullptr);
        ASSERT_GE(month->lastPairing, 0);
        // The loop stops at the first day whose operates entry is non-zero. Days that do not
        // operate reset `day` to -1, so the loop goes on. With entries 0, 0, 5 it checks days 0
        // and 1 and stops with day 2.
        for (int d = 0; d < month->dayCount && day < 0; ++d) {
            day = month->pairings[0].operates[static_cast<size_t>(d)] != 0 ? d : -1;
        }
        ASSERT_GE(day, 0);
        parent.resize(1600, 1000);
        parent.show();
        window = std::make_unique<PairDetailWindow>(*month, desktop, &parent);
    }

    PairDetail OpenAt(Point mouse) {
        // The window's caption bar height is passed in so the detail's layout can allow for it.
        // The window is then opened at the origin.
        const PairDetail detail =
            OpenPairDetail(*month, 0, day, mouse, kBoard, window->CaptionBarHeight());
        window->Open(detail, QPoint(0, 0));
        return detail;
    }

    TPair& Seat() { return month->pairings[0]; }

    // Whether some pixel of the rows [top, bottom) of the window is `wanted`.
    bool Shows(const std::function<bool(QColor)>& wanted, int top, int bottom) {
        const QImage image = window->grab().toImage();
        for (int y = top; y < bottom && y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (wanted(image.pixelColor(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }

    QuietDesktop quiet;
    testing::ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> month;
    int day = -1;
    QWidget parent;
    std::unique_ptr<PairDetailWindow> window;
};

TEST_F(PairDetailWindowTest, OpensWithTheCaptionAtItsFrameAndALeftClickHidesIt) {
    const PairDetail detail = OpenAt({700, 500});
    ASSERT_TRUE(detail.IsOpen());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), FromBytes(PairDetailCaption(*month, Seat())));
    EXPECT_EQ(window->size(), QSize(800, detail.ClientHeight()));
    EXPECT_EQ(window->Pairing(), 0);
    EXPECT_EQ(window->Day(), day);

    // A left click anywhere in the client area hides the window but keeps its seat.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Pairing(), 0) << "hiding keeps the window's seat";
}

TEST_F(PairDetailWindowTest, TheTextFontIsFixedPitchAndFitsOneLineEverySixteenPixels) {
    const QFont font = window->TextFont();
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    // The font's height must lie within two pixels below the line height and never above it.
    EXPECT_LE(QFontMetrics(font).height(), kPairDetailLineHeight);
    EXPECT_GE(QFontMetrics(font).height(), kPairDetailLineHeight - 2) << "not shrunk needlessly";
}

TEST_F(PairDetailWindowTest, PaintsTheTextInTheColourOfTheDaysType) {
    // Wide letters on two lines give enough glyph pixels to find. Day type 1 is the one whose
    // colour is expected to be blue.
    Seat().displayText = "V8101 WWWWWWWW\nMMMMMMMM\n";
    Seat().dayType[static_cast<size_t>(day)] = 1;
    const PairDetail detail = OpenAt({700, 500});
    // Antialiased glyphs blend into the white; their cores stay blue.
    const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
    const auto dark = [](QColor c) { return c.blue() < 100; };
    const auto white = [](QColor c) { return c == Qt::white; };
    // Rows 0 to 32 hold the two 16-pixel text lines, and the last 22 rows hold the hint.
    EXPECT_TRUE(Shows(blue, 0, 32)) << "the text lines";
    EXPECT_TRUE(Shows(blue, detail.ClientHeight() - 22, detail.ClientHeight())) << "the hint";
    // Any pixel with little blue, such as black, would show text drawn in another colour.
    EXPECT_FALSE(Shows(dark, 0, detail.ClientHeight())) << "nothing in another colour";
    EXPECT_TRUE(Shows(white, 0, detail.ClientHeight()));
}

TEST_F(PairDetailWindowTest, ARightClickEditsTheDayAndTellsTheBoard) {
    OpenAt({700, 500});
    QSignalSpy changed(window.get(), &PairDetailWindow::PropertiesChanged);
    bool shown = false;
    OnNextDialog([&](QDialog& dialog) {
        shown = true;
        EXPECT_NE(qobject_cast<PairPropsDialog*>(&dialog), nullptr);
        EXPECT_EQ(dialog.parentWidget(), &parent) << "the dialog sits on the board";
        testing::Press(dialog, QStringLiteral("Line Check"));
        testing::Press(dialog, QStringLiteral("OK"));
    });
    // A right click opens the properties dialog on the board's parent. Line Check sets day type 2
    // and the text colour (255, 51, 153). The change is signalled once, and the window stays open.
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(300, 20));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Seat().dayType[static_cast<size_t>(day)], 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window->Detail().textColor, (Color{255, 51, 153}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PairDetailWindowTest, ACancelledEditChangesNothing) {
    OpenAt({700, 500});
    const int32_t before = Seat().dayType[static_cast<size_t>(day)];
    QSignalSpy changed(window.get(), &PairDetailWindow::PropertiesChanged);
    OnNextDialog([](QDialog& dialog) {
        testing::Press(dialog, QStringLiteral("Recurrent LCK"));
        testing::Press(dialog, QStringLiteral("Cancel"));
    });
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(300, 20));
    // Cancelling after a choice leaves the day type as it was and emits no signal.
    EXPECT_EQ(Seat().dayType[static_cast<size_t>(day)], before);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PairDetailWindowTest, AClosedDetailHidesTheWindow) {
    OpenAt({700, 500});
    // A detail for a pairing past the last one is not open, so the window hides and reports no
    // seat (-1).
    window->Open(OpenPairDetail(*month, month->lastPairing + 1, day, {700, 500}, kBoard, 0),
                 QPoint(0, 0));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Pairing(), -1);
}

}  // namespace
}  // namespace tallow
