/*
 * Turns imported blocks into planned items against the schedule without changing it. Planner
 * indexes rows by employee number, seats by series letter and pairing number, and the toolbox
 * codes in use. Each block takes the next unused row of its employee number, so a repeated number
 * goes to successive rows. A pairing entry becomes one item with candidate seats, and a code entry
 * one item per day with the code's values. An entry that cannot be placed becomes one item that
 * carries a reason. ScheduleMismatch checks the LIN header against the schedule's month, year and
 * crew group.
 */
#include "core/import/baw_lin_plan.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "core/model/date.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/reports/lin_entries.h"
#include "core/windows/toolbox_codes.h"

namespace tallow {
namespace {

// The crew code and times of the day the export inserts for a pilot's draft
// credit: it pays a credit, it is no placement of its own.
constexpr std::string_view kDraftCreditCrewCode = "DC";
constexpr int32_t kDraftCreditStart = 720;

std::string DayText(const CalendarDate& date) {
    // Day then month, two digits each: the 4th of month 12 gives 04/12.
    return Format("%02d/%02d", date.day, date.month);
}

class Planner {
  public:
    explicit Planner(const TSchedule& schedule) : schedule_(schedule) {
        // Any crew group other than flight attendants is treated as pilots.
        pilots_ = schedule.crewGroup != CrewGroup::FlightAttendants;
        for (int row = 0; row < schedule.RowsInUse(); ++row) {
            const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
            // Placeholder rows are left out, so their numbers never match a block.
            if (!employee.IsPlaceholder()) {
                rows_[employee.employeeNumber].push_back(row);
            }
        }
        // Bounded by both the seat count and kPairingSlots. A seat with an empty series code is
        // not indexed, and the key uses only the first letter of the series code.
        for (int seat = 0; seat < schedule.SeatCount() && seat < kPairingSlots; ++seat) {
            const TPair& pair = schedule.pairings[static_cast<size_t>(seat)];
            if (!pair.seriesCode.empty()) {
                seats_[{pair.seriesCode[0], pair.number}].push_back(seat);
            }
        }
        // A positive toolboxCodeCount selects that many of the schedule's chosen codes, capped by
        // the list's size; otherwise the codes come from ScheduleCodes.
        if (schedule.toolboxCodeCount > 0) {
            const auto count = std::min(static_cast<size_t>(schedule.toolboxCodeCount),
                                        schedule.toolboxCodes.size());
            for (size_t i = 0; i < count; ++i) {
                codes_.push_back(CatalogueCode(schedule.toolboxCodes[i], schedule.crewGroup).value);
            }
        } else {
            for (const ToolboxCode& button : ScheduleCodes(schedule)) {
                codes_.push_back(button.value);
            }
        }
    }

    PlannedBlock Plan(const ImportedBlock& imported) {
        PlannedBlock planned;
        planned.employeeNumber = imported.employeeNumber;
        planned.lineNumber = imported.block.lineNumber;
        planned.kind = imported.block.kind;
        std::vector<int>& rows = rows_[imported.employeeNumber];
        // used counts the rows of this number that earlier blocks took. Once all are taken, the
        // row keeps its default and the block matches no employee.
        size_t& used = used_[imported.employeeNumber];
        if (used < rows.size()) {
            planned.row = rows[used++];
        }
        for (const LinEntry& entry : imported.block.entries) {
            if (entry.kind == LinEntry::Kind::Pairing) {
                planned.items.push_back(PlanPairing(entry));
                // A pairing entry adds one label; a code entry also adds one label, even when it
                // adds several day items.
                planned.entries.push_back(planned.items.back().label);
            } else {
                planned.entries.push_back(PlanCode(entry, planned.items));
            }
        }
        return planned;
    }

  private:
    std::optional<int> PeriodDay(const CalendarDate& date) const {
        // Searches the period days for the exact date; none means the date is outside the period.
        for (int d = 0; d < schedule_.PeriodDays(); ++d) {
            if (schedule_.days[static_cast<size_t>(d)] == date) {
                return d;
            }
        }
        return std::nullopt;
    }

    PlannedItem PlanPairing(const LinEntry& entry) {
        PlannedItem item;
        item.kind = LinEntry::Kind::Pairing;
        // The base letter and a four-digit number: letter V with 8105 gives V8105.
        const std::string name = Format("%c%04d", entry.baseLetter, entry.number);
        item.label = name + " " + DayText(entry.start);
        const std::optional<int> day = PeriodDay(entry.start);
        if (!day) {
            item.reason = "the day is not in this month's period";
            return item;
        }
        item.day = *day;
        const auto found = seats_.find({entry.baseLetter, entry.number});
        if (found == seats_.end()) {
            item.reason = "this month has no pairing " + name;
            return item;
        }
        // A seat qualifies when its pairing operates that day and its FA kind matches the entry's.
        // On a pilot schedule no seat counts as FA, so an FA entry finds none.
        for (int seat : found->second) {
            const TPair& pair = schedule_.pairings[static_cast<size_t>(seat)];
            const bool flightAttendant = !pilots_ && pair.position == "FA";
            if (pair.operates[static_cast<size_t>(item.day)] != kOperatesNot &&
                flightAttendant == entry.flightAttendant) {
                item.seats.push_back(seat);
            }
        }
        if (item.seats.empty()) {
            item.reason = entry.flightAttendant ? name + " has no FA seat starting that day"
                                                : name + " does not start that day";
        }
        return item;
    }

    const ToolboxTemplate* ChooseCode(const LinEntry& entry, bool overnight, bool run) const {
        // Among codes with the entry's crew code, a code scores 2 for matching start, end and
        // overnight, plus 1 for a leave-run code on a multi-day entry. A later tie never replaces
        // the first best code, and the result is null when no code shares the crew code.
        const ToolboxTemplate* chosen = nullptr;
        int best = -1;
        for (const ToolboxTemplate& code : codes_) {
            if (code.crewCode != entry.crewCode) {
                continue;
            }
            const ToolboxEntryTimes times =
                EntryTimes(code.start, code.timeAtWork, pilots_, code.crewCode);
            const bool sameTimes = times.start == entry.startTime && times.end == entry.endTime &&
                                   times.endsNextDay == overnight;
            const int score = (sameTimes ? 2 : 0) + (run && IsLeaveRunCode(code.code) ? 1 : 0);
            if (score > best) {
                best = score;
                chosen = &code;
            }
        }
        return chosen;
    }

    // The day's values: the code's own when it is written with the entry's
    // times, otherwise the code with the times of the file.
    DayCode CodeOf(const ToolboxTemplate& code, const LinEntry& entry, bool overnight) const {
        DayCode day{code.code, code.crewCode, ToolboxDayDetail(code)};
        const ToolboxEntryTimes times =
            EntryTimes(code.start, code.timeAtWork, pilots_, code.crewCode);
        // When the times differ, the file's start and span are used, across midnight when
        // overnight: 1320 to 360 the next day gives 360 + 1440 - 1320 = 480. An end before the
        // start on the same day gives 0.
        if (times.start != entry.startTime || times.end != entry.endTime ||
            times.endsNextDay != overnight) {
            day.detail[kDetailStart] = entry.startTime;
            day.detail[kDetailTimeAtWork] = overnight
                                                ? entry.endTime + 1440 - entry.startTime
                                                : std::max(entry.endTime - entry.startTime, 0);
        }
        return day;
    }

    // Adds one item per day of the entry, or one that cannot be placed; returns
    // the entry's label.
    std::string PlanCode(const LinEntry& entry, std::vector<PlannedItem>& items) const {
        // An entry ending the next day with an earlier end time is a single overnight day;
        // otherwise it covers each date from start to end, so the 3rd to the 5th gives span 2 and
        // 3 days.
        const int32_t span = ToDate(entry.end) - ToDate(entry.start);
        const bool overnight = span == 1 && entry.endTime < entry.startTime;
        const int days = overnight ? 1 : span + 1;
        PlannedItem item;
        item.kind = LinEntry::Kind::Code;
        const std::optional<int> first = PeriodDay(entry.start);
        // The last day is counted from the start, so an overnight entry's last day is its start
        // day.
        const std::optional<int> last =
            PeriodDay(ToCalendarDate(ToDate(entry.start).AddDays(days - 1)));
        const ToolboxTemplate* code = ChooseCode(entry, overnight, days > 1);
        const std::string name = code ? code->code : "crew code " + entry.crewCode;
        item.label = name + " " + DayText(entry.start) + (days > 1 ? "-" + DayText(entry.end) : "");
        // The reasons are checked in order, so a date outside the period hides every other cause.
        // A reason yields one unplaceable item for the whole entry.
        if (!first || !last) {
            item.reason = "the days are not in this month's period";
        } else if (pilots_ && entry.crewCode == kDraftCreditCrewCode && days == 1 &&
                   entry.startTime == kDraftCreditStart && entry.endTime == kDraftCreditStart + 1) {
            item.reason = "the export's draft credit day, no placement";
        } else if (entry.crewCode.empty()) {
            item.reason = "the entry has no crew-tracking code";
        } else if (code == nullptr) {
            item.reason = "no toolbox code has the crew-tracking code " + entry.crewCode;
        }
        if (!item.reason.empty()) {
            items.push_back(item);
            return item.label;
        }
        // Each day gets its own item and label, all with the same code values.
        for (int d = *first; d <= *last; ++d) {
            PlannedItem day;
            day.kind = LinEntry::Kind::Code;
            day.day = d;
            day.label = name + " " + DayText(schedule_.days[static_cast<size_t>(d)]);
            day.code = CodeOf(*code, entry, overnight);
            items.push_back(std::move(day));
        }
        return item.label;
    }

    const TSchedule& schedule_;
    bool pilots_ = true;
    std::map<int32_t, std::vector<int>> rows_;
    std::map<int32_t, size_t> used_;
    std::map<std::pair<char, int32_t>, std::vector<int>> seats_;
    std::vector<ToolboxTemplate> codes_;
};

}  // namespace

std::vector<PlannedBlock> PlanBawLinImport(const TSchedule& schedule,
                                           const std::vector<ImportedBlock>& blocks) {
    Planner planner(schedule);
    std::vector<PlannedBlock> planned;
    planned.reserve(blocks.size());
    for (const ImportedBlock& block : blocks) {
        planned.push_back(planner.Plan(block));
    }
    return planned;
}

std::string ScheduleMismatch(const TSchedule& schedule, const LinHeaderRecord& header,
                             std::string_view linName) {
    const std::string name(linName);
    const std::string_view year = schedule.YearText();
    // Keeps the last two characters of the year text, or all of it when shorter. A header year
    // ending in 07 matches only year text ending in 07.
    const std::string yearEnd(year.substr(year.size() - std::min<size_t>(year.size(), 2)));
    if (header.month != schedule.scheduleMonth || Format("%02d", header.year % 100) != yearEnd) {
        return Format("%s holds the blocks of %s %d; this schedule is for %s %s.", name.c_str(),
                      EnglishMonthName(header.month).c_str(), header.year,
                      EnglishMonthName(schedule.scheduleMonth).c_str(), std::string(year).c_str());
    }
    // Crew letter F marks a cabin-crew file, which must agree with whether the schedule is for
    // flight attendants.
    const bool cabinFile = header.crewLetter == 'F';
    if (cabinFile != (schedule.crewGroup == CrewGroup::FlightAttendants)) {
        return Format("%s holds the blocks of %s; this schedule is for %s.", name.c_str(),
                      cabinFile ? "cabin crew" : "pilots", cabinFile ? "pilots" : "cabin crew");
    }
    return {};
}

}  // namespace tallow
