/*
 * Tests derive from BoardFixture, change its schedule through Employee, AddPairing and PlaceCode,
 * then call Paint. Paint clears the recording canvas before repainting, so each check sees only
 * the latest frame. Layout runs once, in the constructor, after the paddings and built flag are
 * set. The lookup helpers return pointers into canvas.Calls(), so keep them only until the next
 * Paint.
 */
#pragma once
// A small built board to paint: a month (May 2027, 31 days, starting on a
// Saturday, unless a test sets another), three employees shown in roster
// order, the default font with paddings 9 and 5, and helpers to place
// pairings and to find what the recording canvas drew.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/platform/recording_canvas.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

inline constexpr Color kTestRed{255, 0, 0};
inline constexpr Color kTestBlue{0, 0, 255};
inline constexpr Color kTestYellow{255, 255, 0};
inline constexpr Color kTestGrey{128, 128, 128};

class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture() {
        SetMonth(Date::FromDmy(1, 5, 2027), Date::FromDmy(31, 5, 2027));
        schedule.employeeCount = 3;
        const char* names[] = {"ADAMS A", "BAKER B", "CLARK C"};
        for (int r = 0; r < 3; ++r) {
            Employee(r).name = names[r];
            Employee(r).employeeNumber = 1000 + r;
            // An identity row order, so displayed row r is employee r.
            schedule.rowOrder[static_cast<size_t>(r)] = r;
        }
        schedule.displayedRows = 3;
        schedule.scheduleTitle = "YYZDH8CAZ";
        // Credits are stored in minutes: 85 × 60 = 5100.
        schedule.setup[kMaxBlockCredit] = 85 * 60;
        schedule.setup[kMinBlockCredit] = 65 * 60;
        schedule.setup[kDaysOffBlockHolder] = 10;
        schedule.setup[kDaysOffReserve] = 12;
        view.boardBuilt = true;
        view.xPadding = 9;
        view.yPadding = 5;
        LayoutBoard(view, canvas);
    }

    // Because ASSERT_TRUE returns only from this helper, a failure inside the constructor records
    // an error but construction continues.
    void SetMonth(Date first, Date last) { ASSERT_TRUE(schedule.SetPeriod(first, last, desktop)); }

    TPilot& Employee(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    // A seat of `length` days starting on board day `day` for employee `row`.
    TPair& AddPairing(int row, int day, int number, int length, int report, int release) {
        // Each call takes the next seat after lastPairing, so seats fill in call order.
        const int seat = ++schedule.lastPairing;
        TPair& pairing = schedule.pairings[static_cast<size_t>(seat)];
        pairing.number = number;
        pairing.lengthDays = static_cast<uint8_t>(length);
        pairing.reportTime = report;
        pairing.releaseTime = release;
        pairing.position = "CA";
        // Only the operates mark is guarded by dayCount.
        if (day < schedule.dayCount) {
            pairing.operates[static_cast<size_t>(day)] = kOperatesAssigned;
        }
        // The employee's day stores the seat index, which links the row to the pairing.
        Employee(row).dayPairing[static_cast<size_t>(day)] = seat;
        return pairing;
    }

    void PlaceCode(int row, int day, const std::string& code) {
        TPilot& employee = Employee(row);
        // kDayToolbox marks the day as holding a code rather than a seat.
        employee.dayPairing[static_cast<size_t>(day)] = kDayToolbox;
        employee.dayCode[static_cast<size_t>(day)] = code;
    }

    // Paints the whole visible window of 1920x1080 at the scroll position.
    void Paint() {
        // A 1920x1080 rectangle offset by the current scroll position.
        Paint({view.ScrollX(), view.ScrollY(), view.ScrollX() + 1920, view.ScrollY() + 1080});
    }
    void Paint(const Rect& update) {
        canvas.Clear();
        PaintBoard(schedule, view, canvas, update);
    }

    int Left(int column) const { return ColumnLeft(view, column); }
    int Top(int row) const { return RowTop(view, row); }

    std::vector<const DrawCall*> Calls(DrawCall::Kind kind) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall& call : canvas.Calls()) {
            if (call.kind == kind) {
                found.push_back(&call);
            }
        }
        return found;
    }
    std::vector<const DrawCall*> Fills(Color color) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* call : Calls(DrawCall::Kind::FillRect)) {
            if (call->color == color) {
                found.push_back(call);
            }
        }
        return found;
    }
    // Vertical lines at `x`.
    std::vector<const DrawCall*> VerticalLinesAt(int x) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* call : Calls(DrawCall::Kind::Line)) {
            // Equal x at both ends with different y values selects vertical lines and skips single
            // points.
            if (call->from.x == x && call->to.x == x && call->from.y != call->to.y) {
                found.push_back(call);
            }
        }
        return found;
    }
    // Texts drawn with their anchor inside displayed row `row`.
    std::vector<const DrawCall*> TextsInRow(int row) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* call : canvas.Texts()) {
            // Uses the half-open range from Top(row) up to Top(row + 1), so a text anchored on the
            // next row's top edge belongs to the next row.
            if (call->from.y >= Top(row) && call->from.y < Top(row + 1)) {
                found.push_back(call);
            }
        }
        return found;
    }
    const DrawCall* TextAt(Point at) const {
        for (const DrawCall* call : canvas.Texts()) {
            // Needs an exact anchor match. Returns the first such text, or nullptr if there is
            // none.
            if (call->from == at) {
                return call;
            }
        }
        return nullptr;
    }

    ScriptedDesktop desktop;
    // Members are built in declaration order, so owned exists before schedule binds to it, and
    // desktop exists before the constructor body calls SetMonth.
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
    BoardView view;
    RecordingCanvas canvas;
};

}  // namespace tallow::testing
