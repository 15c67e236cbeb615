/*
 * Assembles the LIN export file. It writes the header record, then handles each used row in one of
 * two ways. A row that is left out gets a summary note saying why. Any other row gets one block
 * record, built from a copy of the employee's line. The copy may get a draft-credit code inserted
 * before its kind, hard time and entries are worked out, so every later step sees the changed
 * copy. LineHardTime adds the history's hard time to the daily hard times of each held pairing.
 */
#include "core/reports/lin_file.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/reports/draft_credit.h"
#include "core/reports/lin_entries.h"
#include "core/reports/lin_record.h"

namespace tallow {

namespace {

// Timeline days whose carried-in hard time counts: the period's first five.
constexpr int kCarriedHardFirst = kPreviousDays;
// Four past the first, so five days are summed inclusively.
constexpr int kCarriedHardLast = kPreviousDays + 4;

}  // namespace

int64_t LineHardTime(const TSchedule& schedule, const TPilot& line) {
    int64_t hard = 0;
    for (int t = kCarriedHardFirst; t <= kCarriedHardLast; ++t) {
        hard += line.history[static_cast<size_t>(t)][kHistoryHard];
    }
    const int32_t lastSeat =
        std::min(schedule.lastPairing, static_cast<int32_t>(schedule.pairings.size()) - 1);
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const int32_t held = line.dayPairing[static_cast<size_t>(d)];
        // Negative day values and indexes past lastSeat add nothing.
        if (held < 0 || held > lastSeat) {
            continue;
        }
        // Every dailyHard entry is added, whatever part of the trip falls after the period.
        for (int32_t dailyHard : schedule.pairings[static_cast<size_t>(held)].dailyHard) {
            hard += dailyHard;
        }
    }
    return hard;
}

std::string LinFileText(const TSchedule& schedule, const ExportChoice& choice,
                        std::vector<std::string>& summary) {
    const bool cabin = schedule.crewGroup == CrewGroup::FlightAttendants;
    // Cabin exports always write "PU", whatever the choice.
    const std::string_view crewType = cabin ? "PU" : choice.CrewType();
    std::string text = LinHeader(schedule, choice);
    int exported = 0;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        if (employee.IsPlaceholder()) {
            summary.push_back(Format("Blk %d Capt Pairings-LineIndoc. Not Exported", row + 1));
            continue;
        }
        if (employee.exportSelected == 0) {
            summary.push_back(Format("%s. Not Exported", employee.name.c_str()));
            continue;
        }
        TPilot line = employee;
        // Employee number 0 marks open time. Its record gets line number 0, but exported still
        // advances; for example, rows A, open time and B get line numbers 1, 0 and 3.
        const bool openTime = line.employeeNumber == 0;
        const int lineNumber = openTime ? 0 : exported + 1;
        if (openTime) {
            summary.push_back(Format("Blk %d is Exported as OpenTime. Emp Num is 0", row + 1));
        }
        ++exported;
        // The draft code is inserted only for pilots with positive draft credits. A failed insert
        // is noted, and the record is still written.
        if (!cabin && line.draftCredits > 0 &&
            !InsertDraftCredit(line, schedule.dayCount, schedule.pairings, schedule.lastPairing)) {
            summary.push_back(Format("%s No Draft Credit Code Inserted", line.name.c_str()));
        }
        // Open time takes precedence over a reserve day.
        const LinLineKind kind = openTime                                ? LinLineKind::OpenTime
                                 : line.HasReserveDay(schedule.dayCount) ? LinLineKind::Partial
                                                                         : LinLineKind::Line;
        const int32_t blockCredit = line.blockHours * 60 + line.blockMinutes;
        const LinEntries entries = LineEntries(schedule, line);
        // Writes one note per date error, so a line with two bad entries gives two notes.
        for (int e = 0; e < entries.dateErrors; ++e) {
            summary.push_back(Format("Date Error in Line %d", row + 1));
        }
        text += LinRecord(LinBlockHead(choice, lineNumber, kind, LineHardTime(schedule, line),
                                       blockCredit, crewType) +
                          entries.text);
    }
    return text;
}

}  // namespace tallow
