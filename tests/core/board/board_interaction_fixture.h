#pragma once
// A built board on a small generated month with scripted dialogs, and the
// client points of its cells, for driving the board's mouse and keys.

#include <gtest/gtest.h>

#include <optional>

#include "board_window_fixture.h"
#include "core/board/board_layout.h"
#include "scripted_board_dialogs.h"

namespace tallow::testing {

class BoardInteractionTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        sample::SampleOptions options;
        options.employees = 8;
        options.pairings = 14;
        QuietDesktop quiet;
        std::unique_ptr<TSchedule> month = BuildSampleSchedule(options, quiet, SampleBlocks::Open);
        ASSERT_NE(month, nullptr);
        month->boardBuilt = 1;
        std::optional<std::string> bytes = ScheduleBytes(
            *month, FileKind::Working, OpenWindows{.pairings = true, .toolbox = true});
        ASSERT_TRUE(bytes.has_value());
        files.files[kMonthFile] = *bytes;
        board->SetDialogs(&dialogs);
        StartWith(kMonthFile);
        ASSERT_TRUE(board->BoardBuilt());
        desktop.messages.clear();
    }

    BoardInteraction& Input() { return board->Interaction(); }
    const BoardView& View() { return board->View(); }

    // The middle of a day cell of a displayed row, in client pixels.
    Point Cell(int day, int displayedRow) {
        const BoardView& view = View();
        return {view.namesWidth + (day - view.firstColumn) * view.dayWidth + view.dayWidth / 2,
                view.headerHeight + (displayedRow - view.firstRow) * view.rowHeight +
                    view.rowHeight / 2 + 2};
    }
    Point Name(int displayedRow) { return {10, Cell(0, displayedRow).y}; }

    BoardResponse Click(MouseButton button, Point at, KeyModifiers modifiers = {}) {
        Input().Press(button, {at, modifiers});
        return Input().Release(button, {at, modifiers});
    }
    BoardResponse Drag(Point from, Point to) {
        Input().Press(MouseButton::Left, {from, {}});
        Input().Move({to, {}});
        return Input().Release(MouseButton::Left, {to, {}});
    }

    TPilot& Row(int row) { return Schedule().employees[static_cast<size_t>(row)]; }
    int32_t& DayOf(int row, int day) { return Row(row).dayPairing[static_cast<size_t>(day)]; }

    // An open seat and its start day, and a line free on that day.
    struct Opening {
        int seat = -1;
        int day = -1;
        int row = -1;
    };
    Opening FindOpening(int skipRow = -1, int minLength = 1) {
        TSchedule& schedule = Schedule();
        for (int s = 0; s <= schedule.lastPairing; ++s) {
            const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
            if (seat.lengthDays < minLength) {
                continue;
            }
            for (int d = 0; d + seat.lengthDays < schedule.PeriodDays(); ++d) {
                const int32_t state = seat.operates[static_cast<size_t>(d)];
                if (state != 1 && state != -1) {
                    continue;
                }
                for (int r = 0; r < schedule.employeeCount; ++r) {
                    if (r != skipRow && FreeAround(r, d, seat.lengthDays)) {
                        return {s, d, r};
                    }
                }
            }
        }
        return {};
    }
    // A line with nothing from two days before `day` to two days after the
    // pairing, so that rest never refuses it.
    bool FreeAround(int row, int day, int length) {
        const TPilot& employee = Row(row);
        if (employee.IsPlaceholder() || employee.reserveBidder != 0) {
            return false;
        }
        for (int d = std::max(day - 2, 0); d < std::min(day + length + 2, 62); ++d) {
            if (employee.dayPairing[static_cast<size_t>(d)] != kDayFree) {
                return false;
            }
        }
        return true;
    }
    // Assigns through a click with the seat selected in the pairings window.
    void AssignByClick(const Opening& opening) {
        board->Tools().LeaveAssignMode();
        board->Selection().selectedPair = opening.seat;
        board->Selection().selectedDay = opening.day;
        Click(MouseButton::Left, Cell(opening.day, opening.row));
    }

    ScriptedBoardDialogs dialogs;
};

}  // namespace tallow::testing
