#pragma once
// A small hand-built month for the report tests: April 2025 (30 days, from
// a Tuesday), captains of YVR, three employees with a few pairings and
// toolbox codes placed where the edge cases of the exports sit.
//
//   row 0  A SMITH 12345  V8101 on day 2 (three days, YYC and YEG),
//                         SM on day 5 08:00-16:00,
//                         V8102 on day 29 (two days, YUL), half of it in April
//   row 1  B JONES  2345  V8103 on day 0 (continuous duty), RB on days 3
//                         and 29 from 20:00 for 12 hours, 4:00 credit each
//   row 2  C BROWN   345  V815 on day 20 (YHZ), OFC on day 21 16:00-24:00

#include <initializer_list>
#include <string>

#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

struct ReportMonth {
    ReportMonth() {
        schedule.DeleteAll();
        schedule.crewGroup = CrewGroup::Captains;
        schedule.SetPeriod(Date::FromDmy(1, 4, 2025), Date::FromDmy(30, 4, 2025), setupDesktop);
        schedule.ExtendCalendar();
        schedule.scheduleTitle = "YVRDH8CAV";
        schedule.fileName = "/blocks/APR.jx2";
        schedule.untitled = 0;

        AddEmployee("A SMITH", 12345);
        AddEmployee("B JONES", 2345);
        AddEmployee("C BROWN", 345);

        Assign(0, 2, AddSeat(8101, "YYCYEG", 3, false, {400, 300, 300}));
        PlaceCode(0, 5, "SM", 480, 480, 0);
        Assign(0, 29, AddSeat(8102, "YUL", 2, false, {300, 200}));
        Assign(1, 0, AddSeat(8103, "", 2, true, {600, 0}));
        PlaceCode(1, 3, "RB", 1200, 720, 240);
        PlaceCode(1, 29, "RB", 1200, 720, 240);
        Assign(2, 20, AddSeat(815, "YHZ", 1, false, {330}));
        PlaceCode(2, 21, "OFC", 960, 480, 0);
    }
    ReportMonth(const ReportMonth&) = delete;
    ReportMonth& operator=(const ReportMonth&) = delete;

    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }
    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }

    void AddEmployee(const std::string& name, int32_t number) {
        TPilot& employee = Row(schedule.employeeCount++);
        employee.Clear();
        employee.name = name;
        employee.employeeNumber = number;
    }

    int AddSeat(int32_t number, const std::string& route, int length, bool continuous,
                std::initializer_list<int32_t> dailyCredits) {
        const int seat = ++schedule.lastPairing;
        TPair& pair = Seat(seat);
        pair.Clear();
        pair.number = number;
        pair.seriesCode = "V" + std::to_string(number / 1000);
        pair.position = "CA";
        pair.route = route;
        pair.lengthDays = static_cast<uint8_t>(length);
        pair.continuousDuty = continuous ? 1 : 0;
        size_t k = 0;
        for (int32_t credit : dailyCredits) {
            pair.dailyCredit[k++] = credit;
            pair.totalCredit += credit;
        }
        schedule.lastImportedPairing = schedule.lastPairing;
        return seat;
    }

    void Assign(int row, int day, int seat) {
        Row(row).dayPairing[static_cast<size_t>(day)] = seat;
        Seat(seat).operates[static_cast<size_t>(day)] = kOperatesAssigned;
    }

    void PlaceCode(int row, int day, const std::string& code, int32_t start, int32_t atWork,
                   int32_t credit) {
        const auto entry = static_cast<size_t>(day);
        TPilot& employee = Row(row);
        employee.dayPairing[entry] = kDayToolbox;
        employee.dayCode[entry] = code;
        employee.dayCrewCode[entry] = code;
        employee.dayDetail[entry] = {};
        employee.dayDetail[entry][kDetailStart] = start;
        employee.dayDetail[entry][kDetailTimeAtWork] = atWork;
        employee.dayDetail[entry][kDetailCredit] = credit;
    }

    ScriptedDesktop setupDesktop;
    TSchedule schedule;
};

}  // namespace tallow::testing
