/*
 * Builds a small crew schedule in memory, writes the BAW and LIN export files for it, and reads
 * them back for the export tests. ExportMonth clears a schedule it owns and sets its group, period
 * and file name. AddEmployee and AddSeat then append rows and seats, Hold links a row and a seat
 * on one day from both sides, and PlaceCode puts a toolbox code straight onto a row's day. Export
 * passes the schedule, an ExportChoice, the scripted desktop and the in-memory files to
 * WriteExportFiles, after which File and BlockRecords read the written text.
 */
#pragma once
// Small hand-built months for the crew-tracking export tests: a period, rows
// and seats added one at a time, toolbox days placed directly, and the files
// written into memory.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/date.h"
#include "core/model/schedule.h"
#include "core/reports/baw_lin_export.h"
#include "core/reports/export_choice.h"
#include "core/reports/lin_record.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

// The export base name AP25V8CA is the one Choice puts in fileName, and File looks the written
// files up by these exact paths.
inline constexpr const char* kSchedulePath = "/months/APR25.jx2";
inline constexpr const char* kBawPath = "/months/Export/AP25V8CA.BAW";
inline constexpr const char* kLinPath = "/months/Export/AP25V8CA.LIN";

// A LIN record as the crew-tracking system reads it: the content, blanks up
// to 1320 characters, a line feed.
inline std::string Record(const std::string& content) {
    // With a 20-character content this adds 1300 blanks, so a record plus its line feed is 1321
    // characters.
    return content + std::string(kLinRecordLength - content.size(), ' ') + "\n";
}

inline std::string Blanks(size_t count) {
    return std::string(count, ' ');
}

struct ExportMonth {
    explicit ExportMonth(CrewGroup group = CrewGroup::Captains,
                         Date start = Date::FromDmy(1, 4, 2025),
                         Date end = Date::FromDmy(30, 4, 2025)) {
        // The schedule is cleared before its group, period and file name are set, and SetPeriod is
        // given the scripted desktop.
        schedule.DeleteAll();
        schedule.crewGroup = group;
        schedule.SetPeriod(start, end, desktop);
        schedule.fileName = kSchedulePath;
    }
    // schedule is a reference to the object that owned holds, so a fixture is only ever used in
    // place.
    ExportMonth(const ExportMonth&) = delete;
    ExportMonth& operator=(const ExportMonth&) = delete;

    // Row and Seat index the schedule's arrays with no range check, so callers pass rows from
    // AddEmployee and seats from AddSeat.
    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }
    TPair& Seat(int seat) { return schedule.pairings[static_cast<size_t>(seat)]; }

    int AddEmployee(const std::string& name, int32_t number) {
        // The post-increment makes the new row the old employeeCount: on an empty schedule the
        // first call fills row 0 and leaves the count at 1.
        const int row = schedule.employeeCount++;
        Row(row).Clear();
        Row(row).name = name;
        Row(row).employeeNumber = number;
        return row;
    }

    // A seat as long as its daily hard times.
    int AddSeat(int32_t number, const std::vector<int32_t>& dailyHard,
                const std::string& position = "CA", const std::string& series = "V8") {
        // The pre-increment makes the new seat one past lastPairing, and lastPairing then names
        // that seat.
        const int seat = ++schedule.lastPairing;
        TPair& pair = Seat(seat);
        pair.Clear();
        pair.number = number;
        pair.position = position;
        pair.seriesCode = series;
        // The seat's length follows the vector's size, so three dailyHard entries make a three-day
        // seat; the size is stored in a uint8_t.
        pair.lengthDays = static_cast<uint8_t>(dailyHard.size());
        for (size_t k = 0; k < dailyHard.size(); ++k) {
            pair.dailyHard[k] = dailyHard[k];
        }
        return seat;
    }

    void Hold(int row, int seat, int day) {
        // Both sides are written: the row's day points at the seat, and the seat's same day is
        // marked with kOperatesAssigned.
        Row(row).dayPairing[static_cast<size_t>(day)] = seat;
        Seat(seat).operates[static_cast<size_t>(day)] = kOperatesAssigned;
    }

    void PlaceCode(int row, int day, const std::string& code, const std::string& crewCode,
                   int32_t start, int32_t atWork, bool reserve = false) {
        const auto entry = static_cast<size_t>(day);
        TPilot& employee = Row(row);
        // kDayToolbox in dayPairing marks the day as holding a code instead of a seat; the detail
        // entry is zeroed first, so only the start, the time at work and the reserve flag carry
        // values.
        employee.dayPairing[entry] = kDayToolbox;
        employee.dayCode[entry] = code;
        employee.dayCrewCode[entry] = crewCode;
        employee.dayDetail[entry] = {};
        employee.dayDetail[entry][kDetailStart] = start;
        employee.dayDetail[entry][kDetailTimeAtWork] = atWork;
        employee.dayDetail[entry][kDetailReserve] = reserve ? 1 : 0;
    }

    // Static, so a choice can be built without a month; the base code V and equipment code 8 match
    // AddSeat's default series V8 and the AP25V8CA name.
    static ExportChoice Choice(ExportCrewType crewType = ExportCrewType::Captain) {
        ExportChoice choice;
        choice.crewType = crewType;
        choice.fileName = "AP25V8CA";
        choice.baseCode = "V";
        choice.eqpCode = "8";
        return choice;
    }

    void Export(const ExportChoice& choice) {
        // The files go into files and the messages into summary; nothing is read back until File
        // or BlockRecords is called.
        WriteExportFiles(schedule, choice, desktop, files, summary);
    }

    std::string File(const std::string& path) const {
        auto found = files.files.find(path);
        // An empty string means nothing was written at that path.
        return found == files.files.end() ? std::string() : found->second;
    }
    // The LIN records after the header, each without its line feed.
    std::vector<std::string> BlockRecords() const {
        std::vector<std::string> records;
        const std::string lin = File(kLinPath);
        // The first record is the header, so reading starts one record and one feed in, at 1321.
        // The bound needs at + 1320 to fall inside the text, so a record cut short at the end is
        // not returned.
        for (size_t at = kLinRecordLength + 1; at + kLinRecordLength < lin.size();
             at += kLinRecordLength + 1) {
            records.push_back(lin.substr(at, kLinRecordLength));
        }
        return records;
    }

    ScriptedDesktop desktop;
    MemoryFiles files;
    // owned is declared before schedule, so the TSchedule exists when the reference is bound;
    // swapping these two members would bind schedule through a still-empty pointer.
    std::unique_ptr<TSchedule> owned = std::make_unique<TSchedule>();
    TSchedule& schedule = *owned;
    std::vector<std::string> summary;
};

}  // namespace tallow::testing
