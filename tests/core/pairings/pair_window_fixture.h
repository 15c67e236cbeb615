#pragma once
// A small hand-made month for the pairings window: 17 April to 16 May 2027
// (30 days, the first a Saturday), a built board with 34-pixel days and
// 23-pixel lanes, seats and rows added one at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/board/board_view.h"
#include "core/model/date.h"
#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pair_window.h"
#include "core/pairings/pairing_selection.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

class PairWindowFixture : public ::testing::Test {
  protected:
    PairWindowFixture() {
        schedule.DeleteAll();
        schedule.scheduleTitle = "YVRDH8CAV";
        EXPECT_TRUE(
            schedule.SetPeriod(Date::FromDmy(17, 4, 2027), Date::FromDmy(16, 5, 2027), desktop));
        view.boardBuilt = true;
        view.dayWidth = 34;
        view.rowHeight = 23;
        view.namesWidth = 204;
        view.headerHeight = 49;
    }

    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }
    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    // A seat of `length` days, all counted, open on `openDays`.
    int AddSeat(int32_t number, int length, int32_t report, int32_t release,
                std::initializer_list<int> openDays, int32_t credit = 330) {
        const int seat = ++schedule.lastPairing;
        TPair& pair = Seat(seat);
        pair.Clear();
        pair.number = number;
        pair.position = "CA";
        pair.lengthDays = static_cast<uint8_t>(length);
        pair.countedDays = static_cast<uint8_t>(length);
        pair.reportTime = report;
        pair.releaseTime = release;
        pair.totalCredit = credit;
        for (const int d : openDays) {
            pair.operates[static_cast<size_t>(d)] = kOperatesOpen;
        }
        return seat;
    }

    int AddEmployee(const std::string& name) {
        const int row = schedule.employeeCount++;
        Row(row).Clear();
        Row(row).name = name;
        Row(row).employeeNumber = 1000 + row;
        return row;
    }

    // Row `row` flies `seat` from `day`, as an assignment leaves them.
    void Hold(int row, int seat, int day) {
        Row(row).dayPairing[static_cast<size_t>(day)] = seat;
        int32_t& operates = Seat(seat).operates[static_cast<size_t>(day)];
        operates = operates < 0 ? -kOperatesAssigned : kOperatesAssigned;
    }

    void Rebuild() { RebuildPairLanes(schedule, lanes, selection); }

    // The lane whose cell on `day` starts `seat`; -1 when none does.
    int LaneOf(int seat, int day) const {
        for (int lane = 0; lane < lanes.laneCount; ++lane) {
            if (lanes.At(day, lane) == seat) {
                return lane;
            }
        }
        return -1;
    }

    // The middle of a cell's box, where the user clicks it.
    Point Middle(int day, int lane) const {
        return {PairDayLeft(view, day) + view.dayWidth / 2,
                PairLaneTop(view, state, lane) + view.rowHeight / 2};
    }

    ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
    BoardView view;
    PairLanes lanes;
    PairingSelection selection;
    PairWindowState state;
};

}  // namespace tallow::testing
