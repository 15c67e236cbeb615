#include "gui/pair_window_widget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window.h"
#include "core/pairings/pairing_selection.h"
#include "gui/font_cache.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"

namespace tallow {
namespace {

// Stands in for the board widget: remembers the keys it was sent.
class KeyRecorder final : public QWidget {
  public:
    // Event type and key code in arrival order, so the press and the release of one click both
    // show up.
    std::vector<std::pair<QEvent::Type, int>> keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back({event->type(), event->key()}); }
    void keyReleaseEvent(QKeyEvent* event) override {
        keys.push_back({event->type(), event->key()});
    }
};

struct Cell {
    int day = 0;
    int lane = 0;
    // -1 when the cell holds no pairing.
    int seat = -1;
};

class PairWindowWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // quiet is local because it is needed only while the sample is built.
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet);
        ASSERT_NE(month, nullptr);
        // The lanes are computed before the widget is created on them.
        RebuildPairLanes(*month, lanes, selection);
        view.boardBuilt = true;
        view.dayWidth = 34;
        view.rowHeight = 23;
        view.namesWidth = 204;
        view.headerHeight = 49;
        board.resize(1400, 800);
        // The board is the Qt parent and deletes the window. Because board is declared after the
        // objects the window was given, it is destroyed before them.
        window = new PairWindowWidget(*month, view, lanes, selection, state, fonts, &board);
        window->PlaceUnderHeader(board.width());
        board.show();
        // Lets the show and layout events run before the tests measure geometry.
        QCoreApplication::processEvents();
    }

    // The first cell among the visible lanes and days where an open,
    // one-day pairing starts on an ordinary day.
    std::optional<Cell> OpenCell() const {
        // Only the first 10 lanes are checked, because the lanes area starts 10 rows high.
        for (int lane = 0; lane < std::min(lanes.laneCount, 10); ++lane) {
            for (int day = 0; day < month->PeriodDays(); ++day) {
                const int seat = lanes.At(day, lane);
                if (seat < 0) {
                    continue;
                }
                const TPair& pairing = month->pairings[static_cast<size_t>(seat)];
                // Open, ordinary and one day long: the kind of cell a left click is expected to
                // report as Selected.
                if (pairing.operates[static_cast<size_t>(day)] == kOperatesOpen &&
                    pairing.dayType[static_cast<size_t>(day)] == 0 && pairing.lengthDays == 1) {
                    return Cell{day, lane, seat};
                }
            }
        }
        return std::nullopt;
    }

    QPoint Middle(const Cell& cell) const {
        // The cell's centre, which is 17 px into the day and 11 px into the lane with the
        // fixture's metrics.
        return {PairDayLeft(view, cell.day) + view.dayWidth / 2,
                PairLaneTop(view, state, cell.lane) + view.rowHeight / 2};
    }

    void Wheel(int delta) {
        QWidget& area = window->LanesArea();
        const QPointF at(10, 10);
        // Vertical angle delta, where 120 is one wheel notch and a negative value scrolls toward
        // later lanes.
        QWheelEvent wheel(at, area.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Starting unaccepted means the check afterwards proves the lanes area took the event
        // instead of letting it pass to the board.
        wheel.setAccepted(false);
        QCoreApplication::sendEvent(&area, &wheel);
        EXPECT_TRUE(wheel.isAccepted()) << "the wheel would reach the board";
    }

    int CaptionHeight() { return window->CaptionStrip().height(); }

    std::unique_ptr<TSchedule> month;
    PairLanes lanes;
    PairingSelection selection;
    PairWindowState state;
    BoardView view;
    FontCache fonts;
    KeyRecorder board;
    PairWindowWidget* window = nullptr;
};

TEST_F(PairWindowWidgetTest, SitsUnderTheHeaderWithItsDayLinesOnTheBoards) {
    EXPECT_EQ(window->x(), view.namesWidth);
    EXPECT_EQ(window->y(), view.headerHeight);
    // 1400 - 204 - 5 = 1191 px wide. The lanes area shows 10 rows of 23 px, which is 230 px.
    EXPECT_EQ(window->width(), 1400 - view.namesWidth - 5);
    EXPECT_EQ(window->LanesArea().height(), 10 * view.rowHeight);
    // The board draws day c's line at its column's edge + 1.
    EXPECT_EQ(window->LanesArea().mapTo(&board, QPoint(0, 0)).x(), view.namesWidth + 1);

    // Later placements keep where the user put it and how high.
    window->setGeometry(view.namesWidth, 120, window->width(), 300);
    // A later placement keeps the y of 120 and the height of 300, and only refits the width: 1000
    // - 204 - 5 = 791.
    window->PlaceUnderHeader(1000);
    EXPECT_EQ(window->geometry(), QRect(view.namesWidth, 120, 1000 - view.namesWidth - 5, 300));
    // 100 - 204 - 5 would be negative, so the width stops at 0.
    window->PlaceUnderHeader(100);
    EXPECT_EQ(window->width(), 0);
}

TEST_F(PairWindowWidgetTest, ALeftClickReportsThePointOfTheCellClicked) {
    const std::optional<Cell> cell = OpenCell();
    ASSERT_TRUE(cell.has_value());
    QSignalSpy left(window, &PairWindowWidget::LeftReleased);
    QSignalSpy right(window, &PairWindowWidget::RightPressed);
    const QPoint at = Middle(*cell);
    QTest::mouseClick(&window->LanesArea(), Qt::LeftButton, {}, at);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 0);
    // The signal's first argument is the press point in lanes-area coordinates.
    const QPoint reported = left.at(0).at(0).toPoint();
    EXPECT_EQ(reported, at);

    // The reported point goes through the core click handling and must land on the same pairing
    // and day that OpenCell found.
    const PairWindowClick click = PairWindowLeftClick(*month, view, lanes, selection, state,
                                                      Point{reported.x(), reported.y()});
    EXPECT_EQ(click.action, PairClickAction::Selected);
    EXPECT_EQ(click.pairing, cell->seat);
    EXPECT_EQ(click.day, cell->day);

    // A right click fires only RightPressed, so the left count stays at 1.
    QTest::mouseClick(&window->LanesArea(), Qt::RightButton, {}, at);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).toPoint(), at);
    EXPECT_EQ(left.count(), 1);
    // A press on the lanes never drags the window.
    EXPECT_EQ(window->pos(), QPoint(view.namesWidth, view.headerHeight));
}

TEST_F(PairWindowWidgetTest, TheLanesPaintTheBackgroundAndTheBoxes) {
    const std::optional<Cell> cell = OpenCell();
    ASSERT_TRUE(cell.has_value());
    // Set before rendering. The free-cell check below expects exactly this colour, so index 12 is
    // the colour free cells are painted with.
    view.customColors[12] = Color{200, 201, 202};
    QWidget& area = window->LanesArea();
    QImage image(area.size(), QImage::Format_RGB32);
    // Black fill makes any pixel the widget leaves unpainted differ from both colours checked.
    image.fill(Qt::black);
    area.render(&image);

    const TPair& pairing = month->pairings[static_cast<size_t>(cell->seat)];
    const int top = PairLaneTop(view, state, cell->lane);
    const int left = PairDayLeft(view, cell->day) + 2;
    // Report and release are minutes into the day scaled to the day's width, for example 360 * 34
    // / 1440 = 8 px past the box's left edge.
    const int report = left + pairing.reportTime * view.dayWidth / 1440;
    const int release = left + pairing.releaseTime * view.dayWidth / 1440;
    // At least 3 px wide, so the middle pixel lies inside the box and not on its edge.
    ASSERT_GT(release - report, 2);
    const Color classColor = view.customColors[pairing.creditClass];
    // Sampled 18 px into the lane, where the box is expected in its credit-class colour.
    EXPECT_EQ(image.pixelColor((report + release) / 2, top + view.rowHeight - 5),
              QColor(classColor.red, classColor.green, classColor.blue));
    // A free cell shows the window's background.
    std::optional<Cell> free;
    for (int lane = 0; lane < std::min(lanes.laneCount, 10) && !free; ++lane) {
        for (int day = 0; day < month->PeriodDays() && !free; ++day) {
            if (lanes.At(day, lane) == kLaneFree) {
                free = Cell{day, lane, -1};
            }
        }
    }
    ASSERT_TRUE(free.has_value());
    // Sampled 5 px into the free lane, away from the day lines at the column edges.
    EXPECT_EQ(image.pixelColor(PairDayLeft(view, free->day) + view.dayWidth / 2,
                               PairLaneTop(view, state, free->lane) + 5),
              QColor(200, 201, 202));
}

TEST_F(PairWindowWidgetTest, TheWheelScrollsALanePerNotchWithinTheRange) {
    ASSERT_GT(lanes.laneCount, 10);
    ASSERT_TRUE(window->LaneBar().isVisibleTo(window));
    // The maximum is laneCount, not laneCount minus the visible lanes, so firstLane can reach
    // laneCount.
    EXPECT_EQ(window->LaneBar().maximum(), lanes.laneCount);

    Wheel(-120);
    EXPECT_EQ(state.firstLane, 1);
    // Trace: -120 moves one lane to 1 and -240 two more to 3. A -60 half notch does not move, but
    // the second -60 completes a notch and reaches 4, so partial deltas accumulate. +120 returns
    // to 3, and the huge deltas clamp to laneCount and to 0.
    Wheel(-240);
    EXPECT_EQ(state.firstLane, 3);
    Wheel(-60);
    EXPECT_EQ(state.firstLane, 3);
    Wheel(-60);
    EXPECT_EQ(state.firstLane, 4);
    Wheel(120);
    EXPECT_EQ(state.firstLane, 3);
    Wheel(-120 * 1000);
    EXPECT_EQ(state.firstLane, lanes.laneCount);
    Wheel(120 * 1000);
    EXPECT_EQ(state.firstLane, 0);
}

TEST_F(PairWindowWidgetTest, TheScrollBarHidesWhenEveryLaneFits) {
    ASSERT_GT(lanes.laneCount, 10);
    // Scrolled to 5 first, so the test shows that fitting every lane resets firstLane to 0.
    Wheel(-120 * 5);
    ASSERT_EQ(state.firstLane, 5);
    // The board is made taller so the window has room to grow.
    board.resize(1400, 3000);
    // Room for laneCount + 1 rows plus the caption and the grip: every lane fits, the bar hides
    // and the lanes area spans the width less 1 px.
    window->resize(window->width(), (lanes.laneCount + 1) * view.rowHeight + CaptionHeight() +
                                        PairWindowWidget::kGripHeight);
    EXPECT_FALSE(window->LaneBar().isVisibleTo(window));
    EXPECT_EQ(state.firstLane, 0);
    EXPECT_EQ(window->LanesArea().width(), window->width() - 1);

    // Five rows no longer fit, so the bar returns and the lanes area gives up the bar's hinted
    // width.
    window->resize(window->width(), 5 * view.rowHeight + CaptionHeight());
    EXPECT_TRUE(window->LaneBar().isVisibleTo(window));
    EXPECT_EQ(window->LanesArea().width(),
              window->width() - 1 - window->LaneBar().sizeHint().width());
}

TEST_F(PairWindowWidgetTest, TheCaptionStripDragsItUpAndDownOnly) {
    QLabel& caption = window->CaptionStrip();
    QTest::mousePress(&caption, Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseMove(&caption, QPoint(70, 35));
    QTest::mouseRelease(&caption, Qt::LeftButton, {}, QPoint(70, 35));
    // The drag moves 50 right and 30 down. Only the 30 applies, giving y = 49 + 30 = 79, and x
    // stays at the names width.
    EXPECT_EQ(window->pos(), QPoint(view.namesWidth, view.headerHeight + 30));

    // Never above the board's top.
    QTest::mousePress(&caption, Qt::LeftButton, {}, QPoint(20, 5));
    // A 505 px upward drag would put the window far above the board, so it stops at y = 0.
    QTest::mouseMove(&caption, QPoint(20, -500));
    QTest::mouseRelease(&caption, Qt::LeftButton, {}, QPoint(20, -500));
    EXPECT_EQ(window->pos(), QPoint(view.namesWidth, 0));
}

TEST_F(PairWindowWidgetTest, TheBottomEdgeResizesIt) {
    const QRect before = window->geometry();
    // A press 2 px above the bottom edge lands on the resize grip, not on the lanes.
    const QPoint grip(30, window->height() - 2);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(15, 46));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(15, 46));
    // The 15 px sideways move is ignored. 46 px is exactly two rows, so the lanes area goes from
    // 10 to 12 rows.
    EXPECT_EQ(window->geometry(), before.adjusted(0, 0, 0, 46));
    EXPECT_EQ(window->LanesArea().height(), 12 * view.rowHeight);
}

TEST_F(PairWindowWidgetTest, KeysGoToTheBoardAndTheCaptionShowsTheState) {
    window->SetKeyTarget(&board);
    // keyClick sends a press and a release, and both reach the key target in that order.
    QTest::keyClick(window, Qt::Key_F3);
    const std::vector<std::pair<QEvent::Type, int>> expected = {{QEvent::KeyPress, Qt::Key_F3},
                                                                {QEvent::KeyRelease, Qt::Key_F3}};
    EXPECT_EQ(board.keys, expected);

    // \xC9 is expected to appear as U+00C9, so the caption bytes are read as Latin-1, not UTF-8.
    state.caption = "Pair 8101 on the 1st assigned to B\xC9LANGER R (3) - Filters Off";
    // The caption text changes only when Relayout runs after the state is edited.
    window->Relayout();
    EXPECT_EQ(window->CaptionStrip().text(),
              QStringLiteral("Pair 8101 on the 1st assigned to B\u00c9LANGER R (3) - Filters Off"));
}

}  // namespace
}  // namespace tallow
