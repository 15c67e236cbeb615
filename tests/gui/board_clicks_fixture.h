#pragma once
// The frame on a built generated month with open seats and the pairings
// window and toolbox shown, and the points of board cells, lanes and
// toolbox buttons for sending real mouse events to them.

#include <QPushButton>
#include <QTest>

#include "core/board/board_window.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window.h"
#include "frame_fixture.h"
#include "gui/board_widget.h"
#include "gui/pair_window_widget.h"
#include "gui/toolbox_window.h"

namespace tallow::testing {

class BoardClicksTest : public FrameTest {
  protected:
    void SetUp() override {
        const std::string path = WriteSampleFile("clicks.jx2", true, "CA", SampleBlocks::Open,
                                                 {.pairings = true, .toolbox = true});
        StartFrame(path);
        ASSERT_TRUE(mainFrame->Board().BoardBuilt());
        QApplication::processEvents();
    }

    BoardWindow& Board() { return mainFrame->Board(); }
    QWidget* BoardArea() { return mainFrame->BoardArea().viewport(); }
    QWidget* Lanes() { return &mainFrame->PairingsWindow().LanesArea(); }
    const BoardView& View() { return Board().View(); }
    TPilot& Row(int row) { return Schedule().employees[static_cast<size_t>(row)]; }
    int32_t DayOf(int row, int day) { return Row(row).dayPairing[static_cast<size_t>(day)]; }

    // The middle of a day cell of a displayed row, in the board's client pixels.
    QPoint Cell(int day, int row) {
        const BoardView& view = View();
        return {
            view.namesWidth + (day - view.firstColumn) * view.dayWidth + view.dayWidth / 2,
            view.headerHeight + (row - view.firstRow) * view.rowHeight + view.rowHeight / 2 + 2};
    }

    // The lane cell of an open seat starting on `day` that the window shows.
    struct LaneCell {
        int seat = -1;
        int day = -1;
        int lane = -1;
    };
    LaneCell OpenLaneCell(int minDay = 0) {
        const PairLanes& lanes = Board().Lanes();
        for (int lane = 0; lane < std::min(lanes.laneCount, 8); ++lane) {
            for (int day = minDay; day < 20; ++day) {
                const int32_t seat = lanes.At(day, lane);
                if (seat >= 0 && std::abs(Schedule()
                                              .pairings[static_cast<size_t>(seat)]
                                              .operates[static_cast<size_t>(day)]) == 1) {
                    return {seat, day, lane};
                }
            }
        }
        return {};
    }
    QPoint LanePoint(const LaneCell& cell) {
        const BoardView& view = View();
        return {PairDayLeft(view, cell.day) + view.dayWidth / 2,
                PairLaneTop(view, Board().PairWindow(), cell.lane) + view.rowHeight / 2 - 5};
    }

    // A displayed row below the pairings window that is free around `day`.
    int FreeRowBelowWindow(int day, int length, int skip = -1) {
        const int windowBottom = mainFrame->PairingsWindow().geometry().bottom();
        for (int r = 0; r < Schedule().employeeCount; ++r) {
            const TPilot& employee = Row(r);
            if (r == skip || employee.IsPlaceholder() || employee.reserveBidder != 0 ||
                Cell(day, r).y() <= windowBottom + 2 ||
                Cell(day, r).y() >= BoardArea()->height() - 4) {
                continue;
            }
            bool free = true;
            for (int d = std::max(day - 2, 0); d < std::min(day + length + 2, 62); ++d) {
                free = free && employee.dayPairing[static_cast<size_t>(d)] == kDayFree;
            }
            if (free) {
                return r;
            }
        }
        return -1;
    }

    QPushButton* ToolboxButton(const QString& label) {
        for (QPushButton* button : mainFrame->ToolboxPalette().findChildren<QPushButton*>()) {
            if (button->text() == label) {
                return button;
            }
        }
        return nullptr;
    }

    // Selects the seat in the pairings window and clicks its day on `row`.
    void AssignWithClicks(const LaneCell& cell, int row) {
        QTest::mouseClick(Lanes(), Qt::LeftButton, {}, LanePoint(cell));
        QTest::mouseClick(BoardArea(), Qt::LeftButton, {}, Cell(cell.day, row));
    }
};

}  // namespace tallow::testing
