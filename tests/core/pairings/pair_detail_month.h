#pragma once
// A small month for the detail window and the properties dialog: April 2025
// (30 days) at a base whose pairings are named V, seats and rows added one
// at a time.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/model/date.h"
#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

struct DetailMonth {
    explicit DetailMonth(CrewGroup group = CrewGroup::Captains) {
        schedule.DeleteAll();
        schedule.crewGroup = group;
        schedule.SetPeriod(Date::FromDmy(1, 4, 2025), Date::FromDmy(30, 4, 2025), desktop);
        schedule.scheduleTitle = "YVRDH8CAV";
    }
    DetailMonth(const DetailMonth&) = delete;
    DetailMonth& operator=(const DetailMonth&) = delete;

    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }
    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    // A seat with one daily credit per day of its length, their sum its
    // total credit, operating on `days`.
    int AddSeat(int32_t number, std::initializer_list<int32_t> dailyCredits,
                std::initializer_list<int> days) {
        const int seat = ++schedule.lastPairing;
        TPair& pair = Seat(seat);
        pair.Clear();
        pair.number = number;
        pair.position = "CA";
        pair.lengthDays = static_cast<uint8_t>(dailyCredits.size());
        size_t k = 0;
        for (const int32_t credit : dailyCredits) {
            pair.dailyCredit[k++] = credit;
            pair.totalCredit += credit;
        }
        for (const int d : days) {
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

    void Hold(int row, int seat, int day) {
        Row(row).dayPairing[static_cast<size_t>(day)] = seat;
        Seat(seat).operates[static_cast<size_t>(day)] = kOperatesAssigned;
    }

    // The row's block credit as the record keeps it.
    int BlockMinutes(int row) { return Row(row).blockHours * 60 + Row(row).blockMinutes; }

    ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
};

}  // namespace tallow::testing
