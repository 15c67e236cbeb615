/*
 * Builds schedules in place for the printout tests. The constructor resets the schedule and sets
 * its period, title, file name and a built board. The Add methods append rows and seats by bumping
 * employeeCount and lastPairing, so they must be called in the order the rows and seats should
 * take. Hold and PlaceCode fill a row's day entries, and CallsWhere and TextsAt filter a
 * RecordingCanvas's draw calls for the tests' expectations.
 */
#pragma once
// A small hand-built month for the printout tests: April 2025 (30 days, the
// 1st a Tuesday, so period day 4 is a Saturday, 5 a Sunday and 6 a Monday),
// rows, seats and toolbox days added one at a time, and the page geometry
// the printouts promise, to say where things must be drawn.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/model/date.h"
#include "core/model/schedule.h"
#include "core/platform/recording_canvas.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

// The default shape of a seat for AddSeat; tests override single fields with designated
// initialisers.
struct SeatShape {
    int32_t number = 8101;
    int32_t report = 420;
    int length = 1;
    int counted = 1;
    int32_t credit = 300;
    bool continuous = false;
    std::string route{};
    std::string position = "CA";
};

struct PrintMonth {
    // The month is for captains unless another group is given.
    explicit PrintMonth(CrewGroup group = CrewGroup::Captains) {
        schedule.DeleteAll();
        schedule.crewGroup = group;
        schedule.SetPeriod(Date::FromDmy(1, 4, 2025), Date::FromDmy(30, 4, 2025), desktop);
        schedule.scheduleTitle = "YVRDH8CAV";
        schedule.fileName = "/blocks/YVRCA0425.jx2";
        schedule.boardBuilt = 1;
    }
    // Copying is deleted because a copy's schedule reference would still point into the source's
    // owned schedule.
    PrintMonth(const PrintMonth&) = delete;
    PrintMonth& operator=(const PrintMonth&) = delete;

    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }
    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }

    int AddEmployee(const std::string& name) {
        const int row = schedule.employeeCount++;
        Row(row).Clear();
        Row(row).name = name;
        Row(row).employeeNumber = 5000 + row;
        return row;
    }

    // An employee with `code` on every day of the month.
    int AddAbsentEmployee(const std::string& name, const std::string& code) {
        const int row = AddEmployee(name);
        for (int d = 0; d < schedule.dayCount; ++d) {
            PlaceCode(row, d, code);
        }
        return row;
    }

    int AddSeat(const SeatShape& shape, const std::vector<std::pair<int, int32_t>>& operates) {
        // Each seat takes the index one past lastPairing, so seats are numbered in the order they
        // are added.
        const int seat = ++schedule.lastPairing;
        TPair& pair = Seat(seat);
        pair.Clear();
        pair.number = shape.number;
        pair.reportTime = shape.report;
        pair.releaseTime = 1000;
        pair.lengthDays = static_cast<uint8_t>(shape.length);
        pair.countedDays = static_cast<uint8_t>(shape.counted);
        pair.totalCredit = shape.credit;
        pair.continuousDuty = shape.continuous ? 1 : 0;
        pair.route = shape.route;
        pair.position = shape.position;
        // Credit is split evenly over the calendar days in whole minutes: 1080 over 3 days gives
        // 360 each, and any remainder is dropped.
        for (int k = 0; k < shape.length; ++k) {
            pair.dailyCredit[static_cast<size_t>(k)] = shape.credit / shape.length;
        }
        // Each pair sets the operates value for one day; days not named keep what Clear left.
        for (const auto& [day, value] : operates) {
            pair.operates[static_cast<size_t>(day)] = value;
        }
        return seat;
    }

    // Puts the seat in the row on that day and marks the seat assigned there.
    void Hold(int row, int seat, int day) {
        Row(row).dayPairing[static_cast<size_t>(day)] = seat;
        Seat(seat).operates[static_cast<size_t>(day)] = kOperatesAssigned;
    }

    void PlaceCode(int row, int day, const std::string& code, int32_t credit = 0,
                   bool reserve = false) {
        const auto entry = static_cast<size_t>(day);
        TPilot& employee = Row(row);
        employee.dayPairing[entry] = kDayToolbox;
        employee.dayCode[entry] = code;
        // The detail is reset before credit and reserve are set, so no earlier value survives.
        employee.dayDetail[entry] = {};
        employee.dayDetail[entry][kDetailCredit] = credit;
        employee.dayDetail[entry][kDetailReserve] = reserve ? 1 : 0;
    }

    ScriptedDesktop desktop;
    MemoryFiles files;
    // Declared after files, which it uses, so files is built first.
    Settings settings{"/config/tallow.ini", files, "/home/scheduler"};
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    // owned is declared before schedule, so the reference binds to an already constructed object.
    TSchedule& schedule = *owned;
};

// The calls of `kind` on a page that satisfy `match`.
template <typename Match>
std::vector<const DrawCall*> CallsWhere(const RecordingCanvas& page, DrawCall::Kind kind,
                                        Match match) {
    std::vector<const DrawCall*> found;
    for (const DrawCall& call : page.Calls()) {
        if (call.kind == kind && match(call)) {
            found.push_back(&call);
        }
    }
    return found;
}

// The texts drawn with their anchor at (x, y).
inline std::vector<std::string> TextsAt(const RecordingCanvas& page, int x, int y) {
    std::vector<std::string> texts;
    for (const DrawCall* call : page.Texts()) {
        if (call->from == Point{x, y}) {
            texts.push_back(call->text);
        }
    }
    return texts;
}

}  // namespace tallow::testing
