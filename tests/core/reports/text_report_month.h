#pragma once
// A small hand-built month for the text reports: the ten days from Wednesday
// 1 October 2025, three captains and four seats.
//
//   seat 0  V8101  3 days, report 07:30, credit 18:00 (6:00 a day), hard
//                  5:00 a day, layovers YYC and YUL; starts on days 0 (ADAMS),
//                  4 (CHANG) and 8 (open, runs past the period's end)
//   seat 1  V8202  2-day continuous duty, report 21:00, credit 8:00, hard
//                  3:20 a day; starts on days 2 (BAKER) and 6 (open)
//   seat 2  V8303  1 day, report 06:00, credit 5:30, hard 4:10; starts on
//                  days 1 (CHANG), 3 and 5 (open)
//   seat 3  V8303  its second seat, open on day 3 with operates -1
//
//   ADAMS JOHN            V8101 day 0, VAC (4:00, no duty) day 4, requests X1
//                         day 6 and XA day 7; block 22:00, draft credits 1:30
//   BAKER ANNE            carried in until 36:40 (legal check-in), V8202 day 2,
//                         OFC with duty at 08:15 day 5, request X3 day 8; block
//                         9:05, carry-in credit 1:05
//   CHANG-WILLIAMSON LEE  V8303 day 1, V8101 day 4, SIM (no duty) day 5,
//                         request RGD day 9; block 23:30, extra credits 0:45

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/date.h"
#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

struct TextReportMonth {
    TextReportMonth() {
        schedule.DeleteAll();
        schedule.SetPeriod(Date::FromDmy(1, 10, 2025), Date::FromDmy(10, 10, 2025), desktop);
        schedule.fileName = "/home/crew/blocks/YVR Oct.jx2";
        schedule.segmentSummary = "Segments 12\nUSA Segments 2\n";
        schedule.setup[kMinBlockCredit] = 1200;
        schedule.setup[kMaxBlockCredit] = 1500;
        schedule.setup[kAvgBlockCredit] = 1350;

        AddSeat(8101, 450, 2 * 1440 + 600, {360, 360, 360}, {300, 300, 300}, "YYCYUL");
        Seat(0).displayText = "V8101 07:30\nYVR-YYC\nYYC-YUL\n";
        AddSeat(8202, 1260, 600, {240, 240}, {200, 200}, "");
        Seat(1).continuousDuty = 1;
        AddSeat(8303, 360, 600, {330}, {250}, "");
        AddSeat(8303, 360, 600, {330}, {250}, "");
        Seat(0).operates[8] = kOperatesOpen;
        Seat(1).operates[6] = kOperatesOpen;
        Seat(2).operates[3] = kOperatesOpen;
        Seat(2).operates[5] = kOperatesOpen;
        Seat(3).operates[3] = -kOperatesOpen;

        TPilot& adams = AddEmployee("ADAMS JOHN", 123456, 1320);
        Hold(adams, 0, 0);
        PlaceCode(adams, 4, "VAC", 0, 0, 240, false);
        adams.dayOffRequest[6] = 1;
        adams.dayOffRequest[7] = 10;
        adams.draftCredits = 90;

        TPilot& baker = AddEmployee("BAKER ANNE", 2345, 545);
        baker.legalCheckIn = 2200;
        Hold(baker, 1, 2);
        PlaceCode(baker, 5, "OFC", 495, 480, 0, true);
        baker.dayOffRequest[8] = 3;
        baker.carryInCredit = 65;

        TPilot& chang = AddEmployee("CHANG-WILLIAMSON LEE", 7, 1410);
        Hold(chang, 2, 1);
        Hold(chang, 0, 4);
        PlaceCode(chang, 5, "SIM", 600, 0, 0, false);
        chang.dayOffRequest[9] = 13;
        chang.extraCredits = 45;
    }
    TextReportMonth(const TextReportMonth&) = delete;
    TextReportMonth& operator=(const TextReportMonth&) = delete;

    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }
    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }

    TPair& AddSeat(int32_t number, int32_t report, int32_t tafb, std::vector<int32_t> credits,
                   std::vector<int32_t> hard, const std::string& route) {
        TPair& seat = Seat(++schedule.lastPairing);
        seat.Clear();
        seat.number = number;
        seat.seriesCode = "V8";
        seat.position = "CA";
        seat.reportTime = report;
        seat.tafb = tafb;
        seat.lengthDays = static_cast<uint8_t>(credits.size());
        seat.countedDays = seat.lengthDays;
        seat.route = route;
        for (size_t k = 0; k < credits.size(); ++k) {
            seat.dailyCredit[k] = credits[k];
            seat.dailyHard[k] = hard[k];
            seat.totalCredit += credits[k];
        }
        return seat;
    }

    TPilot& AddEmployee(const std::string& name, int32_t number, int32_t blockCredit) {
        TPilot& employee = Row(schedule.employeeCount++);
        employee.Clear();
        employee.name = name;
        employee.employeeNumber = number;
        employee.blockHours = static_cast<int8_t>(blockCredit / 60);
        employee.blockMinutes = static_cast<int8_t>(blockCredit % 60);
        return employee;
    }

    void Hold(TPilot& employee, int seat, int day) {
        employee.dayPairing[static_cast<size_t>(day)] = seat;
        Seat(seat).operates[static_cast<size_t>(day)] = kOperatesAssigned;
    }

    static void PlaceCode(TPilot& employee, int day, const std::string& code, int32_t start,
                          int32_t atWork, int32_t credit, bool duty) {
        const auto entry = static_cast<size_t>(day);
        employee.dayPairing[entry] = kDayToolbox;
        employee.dayCode[entry] = code;
        employee.dayDetail[entry] = {};
        employee.dayDetail[entry][kDetailStart] = start;
        employee.dayDetail[entry][kDetailTimeAtWork] = atWork;
        employee.dayDetail[entry][kDetailCredit] = credit;
        employee.dayDetail[entry][kDetailContainsDuty] = duty ? 1 : 0;
    }

    ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
};

}  // namespace tallow::testing
