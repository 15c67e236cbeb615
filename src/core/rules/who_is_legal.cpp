/*
 * Decides whether an employee could take one pairing seat on one day without touching the roster.
 * LegalFor works on a copy of the row. It first checks a flat minimum rest between duties, then
 * runs the line rules on the copy and compares how many exception days the line has.
 * WhoIsLegalForm::Load lists the eligible rows and the rows whose pairing filter names the pairing
 * number. It keeps the row behind each legal line in legalRows_, so Assign can turn the selected
 * line back into a row for AssignPairing. Load must run before Assign.
 */
#include "core/rules/who_is_legal.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/rules/block_rules.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

constexpr char kCaption[] = "Tallowbright";
constexpr std::string_view kTextMarker = "TEXT";
constexpr size_t kPairingNumberWidth = 4;

int32_t RestOf(const TSchedule& schedule) {
    // The rest is in minutes, the same unit as report times: 720 (12 hours) for flight attendants
    // and 660 (11 hours) otherwise.
    return schedule.crewGroup == CrewGroup::FlightAttendants ? 720 : 660;
}

int ExceptionDays(const TSchedule& schedule, const TPilot& line) {
    // The count also covers five days past the period, capped at the last calendar index. For a
    // 30-day period that is days 0 through 35.
    const int last = std::min(schedule.PeriodDays() + 5, kCalendarDays - 1);
    int count = 0;
    for (int d = 0; d <= last; ++d) {
        count += line.dayIllegal[static_cast<size_t>(d)] != 0 ? 1 : 0;
    }
    return count;
}

// Whether every duty of the line, from the legal check-in on, leaves the flat
// rest before the next one.
bool RestHolds(const TSchedule& schedule, const TPilot& line) {
    const int64_t rest = RestOf(schedule);
    // Times are minutes from the start of the period's first day, so the check-in, report times
    // and day starts can be compared directly.
    int64_t earliest = line.legalCheckIn;
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const int64_t dayStart = int64_t{d} * kMinutesPerDay;
        if (const TPair* seat = PairingOn(schedule, line, d)) {
            const int64_t start = dayStart + seat->reportTime;
            if (start < earliest) {
                return false;
            }
            // Example: a report at minute 480 on day 2 with tafb 1000 and rest 660 gives
            // 2880+480+1000+660 = 5020. The next duty may then start no earlier than minute 580 of
            // day 3.
            earliest = start + seat->tafb + rest;
        } else if (const DayValues* toolbox = ToolboxOn(line, d)) {
            if ((*toolbox)[kDetailContainsDuty] != 0) {
                const int64_t start = dayStart + (*toolbox)[kDetailStart];
                if (start < earliest) {
                    return false;
                }
                earliest = start + (*toolbox)[kDetailTimeAtWork] + rest;
            } else if (dayStart < earliest - rest) {
                return false;
            }
        }
    }
    return true;
}

// The rules run on the copy as if it were the row. The French check marks
// the crew sharing a pairing for a new run; a copy that is thrown away
// changes nobody's crew, so those marks are put back.
void CheckCopy(TSchedule& schedule, TPilot& copy, int row) {
    // The rulesCurrent flag of each row in use is saved, so it can be written back after CheckLine
    // has run on the copy.
    std::vector<uint8_t> current(static_cast<size_t>(schedule.RowsInUse()));
    for (size_t r = 0; r < current.size(); ++r) {
        current[r] = schedule.employees[r].rulesCurrent;
    }
    CheckLine(schedule, copy, row, false);
    for (size_t r = 0; r < current.size(); ++r) {
        schedule.employees[r].rulesCurrent = current[r];
    }
}

// Whether the number run before "TEXT" of a pairing filter names `number`.
bool FilterNames(std::string_view filter, int32_t number) {
    const size_t marker = filter.find(kTextMarker);
    if (marker == std::string_view::npos) {
        return false;
    }
    const std::string_view run = filter.substr(0, marker);
    // The run is read as fixed 4-character fields. A tail shorter than 4 characters is ignored,
    // and a filter without "TEXT" names nothing.
    for (size_t at = 0; at + kPairingNumberWidth <= run.size(); at += kPairingNumberWidth) {
        if (LeadingInt(run.substr(at, kPairingNumberWidth)) == number) {
            return true;
        }
    }
    return false;
}

const char* RefusalText(AssignResult result) {
    switch (result) {
        case AssignResult::Refused:
            return "Can't Assign. Previous Assignment that day";
        case AssignResult::NotStarting:
            return "Can't Assign. Pairing not Operating that day";
        case AssignResult::AlreadyAssigned:
            return "Can't Assign. Pairing allready Assigned";
        case AssignResult::NotEmployeeRow:
            return "Can't Assign. Employee out of Range";
        case AssignResult::NotPairing:
            return "Can't Assign. Pairing out of Range";
        case AssignResult::Placed:
        case AssignResult::ReserveDeclined:
            break;
    }
    // Placed and ReserveDeclined have no refusal text, so Assign counts them as success and closes
    // the dialog.
    return nullptr;
}

}  // namespace

Legality LegalFor(TSchedule& schedule, int row, int pairing, int day) {
    if (!IsEmployeeRow(schedule, row) || !IsSeat(schedule, pairing) ||
        !IsPeriodDay(schedule, day)) {
        return Legality::No;
    }
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    // A day that already holds something, or a reserve bidder, is No without running any rules.
    if (employee.dayPairing[static_cast<size_t>(day)] != kDayFree || employee.reserveBidder != 0) {
        return Legality::No;
    }
    TPilot copy = employee;
    // Exception days are counted before the new seat goes in, so only days the seat adds can make
    // the result WithExceptions.
    const int before = ExceptionDays(schedule, copy);
    copy.dayPairing[static_cast<size_t>(day)] = pairing;
    // Rest is checked first, so the line rules run only on copies that already keep rest.
    if (!RestHolds(schedule, copy)) {
        return Legality::No;
    }
    CheckCopy(schedule, copy, row);
    return ExceptionDays(schedule, copy) > before ? Legality::WithExceptions : Legality::Yes;
}

WhoIsLegalForm::WhoIsLegalForm(EditContext& context, int pairing, int day)
    : context_(context), pairing_(pairing), day_(day) {}

bool WhoIsLegalForm::Load() {
    legalLines.clear();
    bidLines.clear();
    legalRows_.clear();
    // The selection is reset, so an index from an earlier list can never pick a row from the new
    // one.
    selection = -1;
    TSchedule& schedule = context_.schedule;
    if (!IsSeat(schedule, pairing_) || !IsPeriodDay(schedule, day_)) {
        return false;
    }
    const int32_t number = schedule.pairings[static_cast<size_t>(pairing_)].number;
    const CalendarDate& date = schedule.days[static_cast<size_t>(day_)];
    title =
        Format("Tallowbright - %04d on %02d %s", number, date.day, MonthCode(date.month).c_str());

    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        const int position = r + 1;
        bool listed = false;
        // Rows below the line and reserve bidders are never offered as legal, but they can still
        // appear in the bid list.
        if (employee.belowLine == 0 && employee.reserveBidder == 0) {
            const Legality legality = LegalFor(schedule, r, pairing_, day_);
            if (legality != Legality::No) {
                legalLines.push_back(
                    Format(legality == Legality::WithExceptions ? "%03d Exception-> %s" : "%03d %s",
                           position, employee.name.c_str()));
                legalRows_.push_back(r);
                listed = true;
            }
        }
        if (FilterNames(employee.pairingFilterText, number)) {
            bidLines.push_back(
                Format(listed ? "%03d <<< %s" : "%03d %s", position, employee.name.c_str()));
        }
    }
    return true;
}

bool WhoIsLegalForm::Assign() {
    // The selection indexes legalLines, which runs parallel to legalRows_, so one range check
    // guards both.
    if (selection < 0 || selection >= static_cast<int>(legalRows_.size())) {
        ShowInfo(context_.desktop, kNothingSelected, kCaption);
        return false;
    }
    const int row = legalRows_[static_cast<size_t>(selection)];
    const AssignResult result = AssignPairing(context_, row, pairing_, day_, false);
    const char* refusal = RefusalText(result);
    if (refusal == nullptr) {
        return true;
    }
    context_.desktop.ShowMessage({refusal, kCaption, MessageIcon::None, MessageButtons::OkCancel});
    return false;
}

}  // namespace tallow
