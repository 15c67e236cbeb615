/*
 * Tries placements on a private copy of the month and takes them back through a change log. The
 * constructor copies the month, indexes which row holds each seat on each day, and groups the
 * seats that share a pairing number, so CrewOf can find the rows flying with a line. Place screens
 * cheaply first (taken day, rest, hard-time limits). It then logs the line and its crew, makes the
 * assignment, and runs the rules and the block credit. It rolls back to its mark unless the credit
 * stays within the maximum and no logged line's exceptions changed. Remove logs its changes the
 * same way and refuses nothing. Each SaveLine and each restore bumps the row's version, which
 * tells HardTimeRefusal when its cached line is stale.
 */
#include "core/fill/trial_month.h"

#include <algorithm>
#include <numeric>

#include "core/fill/month_copy.h"
#include "core/rules/assignment_context.h"
#include "core/rules/assignment_rest.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/block_rules.h"
#include "core/rules/french_crew_check.h"
#include "core/rules/pilot_rules.h"
#include "core/rules/rule_line.h"

namespace tallow {
namespace {

// Counts one mark per '+' in the items text plus one per day with a nonzero flag; items "+A+B"
// with two flagged days give 2 + 2 = 4.
int Marks(const std::string& items, const PerDay<uint8_t>& days) {
    const auto flagged = std::count_if(days.begin(), days.end(), [](uint8_t d) { return d != 0; });
    return static_cast<int>(std::count(items.begin(), items.end(), '+') + flagged);
}

bool IsOpen(int32_t operates) {
    // Both signs count as open because Place and Remove keep the sign of operates when they switch
    // between open and assigned.
    return operates == kOperatesOpen || operates == -kOperatesOpen;
}

// Compares the per-day flags as well as the text, so an item that moves to another day still
// counts as a change.
bool SameExceptions(const TPilot& before, const TPilot& after) {
    return before.illegalitiesText == after.illegalitiesText &&
           before.dayIllegal == after.dayIllegal;
}

// Found by text; either item makes CheckAfterChange rerun the schedule-wide two-captain check.
bool HasTwoCaptainItem(const TPilot& line) {
    return Contains(line.illegalitiesText, "Both 60") ||
           Contains(line.illegalitiesText, "Both MED");
}

// The exception items of the hard-time rules alone, on `line`.
void RunHardTimeRules(TSchedule& month, TPilot& line, int row) {
    // Both outputs are cleared first so only the two hard-time rules' items remain, which keeps
    // the before-and-after comparison in HardTimeRefusal limited to them.
    line.illegalitiesText.clear();
    line.dayIllegal = {};
    RuleLine rules(month, line, row);
    CheckHardTimeIn28Days(rules);
    CheckHardTimeIn90Days(rules);
}

}  // namespace

int WarningMarks(const TPilot& line) {
    return Marks(line.warningsText, line.dayWarning);
}

int ExceptionMarks(const TPilot& line) {
    return Marks(line.illegalitiesText, line.dayIllegal);
}

// holders_ starts at -1, meaning open, for every seat and day. versions_ can read month_ because
// month_ is declared first and is already built.
TrialMonth::TrialMonth(const TSchedule& month)
    : month_(CopyMonth(month)),
      holders_(static_cast<size_t>(kPairingSlots) * kPairDays, -1),
      versions_(static_cast<size_t>(month_->RowsInUse()), 0) {
    const TSchedule& m = *month_;
    // Fills the holder index from the lines themselves: each day whose pairing entry is a seat
    // records this row as its holder.
    for (int r = 0; r < m.RowsInUse(); ++r) {
        const TPilot& line = m.employees[static_cast<size_t>(r)];
        for (int d = 0; d < PeriodDayCount(m); ++d) {
            const int32_t seat = line.dayPairing[static_cast<size_t>(d)];
            if (IsSeat(m, seat)) {
                SetHolder(seat, d, r);
            }
        }
    }
    // Seats of one pairing number side by side, so each seat finds its crew.
    std::vector<int32_t> order(static_cast<size_t>(std::max(m.SeatCount(), 0)));
    // order starts as 0..n-1 and is stable-sorted by pairing number, so the seats of one number
    // stand together in index order.
    std::iota(order.begin(), order.end(), 0);
    auto number = [&m](int32_t s) { return m.pairings[static_cast<size_t>(s)].number; };
    std::stable_sort(order.begin(), order.end(),
                     [&number](int32_t a, int32_t b) { return number(a) < number(b); });
    sameNumber_.resize(order.size());
    // Walks each run of equal numbers; for seats 3, 7 and 9 sharing a number, seat 3 gets {7, 9},
    // seat 7 gets {3, 9} and seat 9 gets {3, 7}.
    for (size_t first = 0; first < order.size();) {
        size_t end = first;
        while (end < order.size() && number(order[end]) == number(order[first])) {
            ++end;
        }
        for (size_t k = first; k < end; ++k) {
            for (size_t other = first; other < end; ++other) {
                if (other != k) {
                    sameNumber_[static_cast<size_t>(order[k])].push_back(order[other]);
                }
            }
        }
        first = end;
    }
}

int32_t TrialMonth::Credit(int row) const {
    // Reads the line as it stands in the copy, so the result includes any placement not yet rolled
    // back.
    return BlockMinutes(Line(row));
}

int TrialMonth::HolderOf(int seat, int day) const {
    // An out-of-range seat or day answers -1, the same as an open seat, so callers need no
    // separate bounds check.
    if (!IsSeat(*month_, seat) || day < 0 || day >= kPairDays) {
        return -1;
    }
    // Day-major layout: the entry for a seat and day sits at day * kPairingSlots + seat.
    return holders_[static_cast<size_t>(day) * kPairingSlots + static_cast<size_t>(seat)];
}

void TrialMonth::SetHolder(int seat, int day, int row) {
    // Out-of-range arguments are ignored silently, matching HolderOf's answer of -1 for them.
    if (IsSeat(*month_, seat) && day >= 0 && day < kPairDays) {
        holders_[static_cast<size_t>(day) * kPairingSlots + static_cast<size_t>(seat)] = row;
    }
}

std::vector<int> TrialMonth::CrewOf(int row, int seat, int day) const {
    std::vector<int> crew;
    // Skips open seats, the row itself and duplicates, so a row holding two seats of the number is
    // listed once.
    for (int32_t other : sameNumber_[static_cast<size_t>(seat)]) {
        const int holder = HolderOf(other, day);
        if (holder >= 0 && holder != row &&
            std::find(crew.begin(), crew.end(), holder) == crew.end()) {
            crew.push_back(holder);
        }
    }
    return crew;
}

void TrialMonth::SaveLine(int row) {
    // Logs a whole copy of the line before it changes. The version bump makes a cached hard-time
    // screen of this row stale.
    log_.emplace_back(SavedLine{row, Line(row)});
    ++versions_[static_cast<size_t>(row)];
}

void TrialMonth::SaveSeat(int seat, int day) {
    // Logs the seat's operates value and holder for the day, so RollBack can restore both
    // together.
    log_.emplace_back(SavedSeat{
        seat, day, month_->pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(day)],
        HolderOf(seat, day)});
}

void TrialMonth::RollBack(size_t mark) {
    // Undoes entries newest first down to mark. If a row was saved twice, its oldest copy is
    // restored last and wins.
    while (log_.size() > mark) {
        if (auto* line = std::get_if<SavedLine>(&log_.back())) {
            month_->employees[static_cast<size_t>(line->row)] = std::move(line->line);
            // A restore is a change too, so a cached screen of this row is recomputed on the next
            // call.
            ++versions_[static_cast<size_t>(line->row)];
        } else {
            const SavedSeat& seat = std::get<SavedSeat>(log_.back());
            month_->pairings[static_cast<size_t>(seat.seat)]
                .operates[static_cast<size_t>(seat.day)] = seat.operates;
            SetHolder(seat.seat, seat.day, seat.holder);
        }
        log_.pop_back();
    }
}

void TrialMonth::CheckAfterChange(int row, const std::vector<int>& crew) {
    TSchedule& m = *month_;
    // Evaluated before CheckEmployee rewrites the line's items. A two-captain item present before
    // the change, or a nonzero ageMedFlags on the line or on any crew line, calls for the
    // schedule-wide pass.
    const bool twoCaptainItems =
        HasTwoCaptainItem(Line(row)) || Line(row).ageMedFlags != 0 ||
        std::any_of(crew.begin(), crew.end(), [this](int r) { return Line(r).ageMedFlags != 0; });
    CheckEmployee(m, row, false);
    // Captains rerun the two-captain pass only when such an item is involved; flight attendants
    // always run RecheckStaleLines.
    if (m.crewGroup == CrewGroup::Captains && twoCaptainItems) {
        CheckTwoCaptainPairings(m);
    } else if (m.crewGroup == CrewGroup::FlightAttendants) {
        RecheckStaleLines(m);
    }
}

std::optional<int> TrialMonth::HardTimeRefusal(int row, int seat, int day) {
    TSchedule& m = *month_;
    // Flight attendants skip this screen and go straight on to the French crew check and the full
    // rules.
    if (m.crewGroup == CrewGroup::FlightAttendants) {
        return std::nullopt;
    }
    const uint32_t version = versions_[static_cast<size_t>(row)];
    // The baseline items of the unchanged line are computed once and reused until another row is
    // screened or this row's version changes.
    if (screenRow_ != row || screenVersion_ != version) {
        screenLine_ = Line(row);
        RunHardTimeRules(m, screenLine_, row);
        screenItems_ = screenLine_.illegalitiesText;
        screenDays_ = screenLine_.dayIllegal;
        screenRow_ = row;
        screenVersion_ = version;
    }
    const auto entry = static_cast<size_t>(day);
    // The seat goes on the cached line only for this run. Place calls this only on a free day, so
    // writing kDayFree back restores the baseline line.
    screenLine_.dayPairing[entry] = seat;
    RunHardTimeRules(m, screenLine_, row);
    screenLine_.dayPairing[entry] = kDayFree;
    // Unchanged items and days mean the hard-time limits accept the seat.
    if (screenLine_.illegalitiesText == screenItems_ && screenLine_.dayIllegal == screenDays_) {
        return std::nullopt;
    }
    // Reports the latest of the newly flagged days, never earlier than the start day: with day 5
    // and new flags on days 3 and 9, the answer is 9.
    int latest = day;
    for (int d = 0; d < kCalendarDays; ++d) {
        const auto at = static_cast<size_t>(d);
        if (screenLine_.dayIllegal[at] != 0 && screenDays_[at] == 0) {
            latest = std::max(latest, d);
        }
    }
    return latest;
}

TrialMonth::Placement TrialMonth::Place(int row, int seat, int day, int32_t maxCredit) {
    TSchedule& m = *month_;
    const Placement taken{false, 0, Refusal::Taken};
    // Invalid rows, seats or days are refused as Taken, the same as an occupied day.
    if (!IsEmployeeRow(m, row) || !IsSeat(m, seat) || !IsPeriodDay(m, day)) {
        return taken;
    }
    TPilot& line = m.employees[static_cast<size_t>(row)];
    const auto entry = static_cast<size_t>(day);
    // A busy day, a nonzero reserveBidder, or a seat that is not open refuses before any rule runs
    // or anything is logged.
    if (line.dayPairing[entry] != kDayFree || line.reserveBidder != 0 ||
        !IsOpen(m.pairings[static_cast<size_t>(seat)].operates[entry])) {
        return taken;
    }
    // A short rest would be a question to the scheduler, except on an open
    // line: not proposed.
    const RestWindow rest = CheckRestWindow(m, row, seat, day);
    const bool asked =
        line.employeeNumber > 0 && (!rest.restBefore.empty() || !rest.restAfter.empty());
    if (!rest.legal || asked) {
        return {false, 0, Refusal::Rest};
    }
    // Runs before anything is logged, so this refusal leaves the log untouched.
    if (const std::optional<int> flagged = HardTimeRefusal(row, seat, day)) {
        return {false, 0, Refusal::HardTime, *flagged};
    }
    const Placement refused{false, 0, Refusal::Rules};
    const std::vector<int> crew = CrewOf(row, seat, day);
    // The line is logged first and its crew right after it. The exception check below relies on
    // these crew.size() + 1 SavedLine entries starting at mark.
    const size_t mark = Mark();
    SaveLine(row);
    for (int r : crew) {
        SaveLine(r);
    }
    // The French check runs before the seat is touched, so its refusal only has to roll back the
    // saved lines.
    if (m.crewGroup == CrewGroup::FlightAttendants && !FrenchCrewCheck(m, row, seat, day).passes) {
        RollBack(mark);
        return refused;
    }
    SaveSeat(seat, day);
    int32_t& operates = m.pairings[static_cast<size_t>(seat)].operates[entry];
    // Keeps the sign of operates and marks the seat assigned. The seat, the line and the holder
    // index change together so the copy stays consistent.
    operates = operates <= 0 ? -kOperatesAssigned : kOperatesAssigned;
    line.dayPairing[entry] = seat;
    SetHolder(seat, day, row);
    // The rules run before the block credit, so Credit reads the line after both.
    CheckAfterChange(row, crew);
    BlockCredit(m, desktop_, row, false);

    bool keeps = Credit(row) <= maxCredit;
    // k runs through crew.size() inclusive to cover the line and every crew line; the first
    // changed exception set stops the loop.
    for (size_t k = 0; keeps && k <= crew.size(); ++k) {
        const SavedLine& saved = std::get<SavedLine>(log_[mark + k]);
        keeps = SameExceptions(saved.line, Line(saved.row));
    }
    if (!keeps) {
        RollBack(mark);
        return refused;
    }
    const TPilot& before = std::get<SavedLine>(log_[mark]).line;
    // The entry at mark is the line before placement, so 2 warning marks before and 5 after report
    // 3 added.
    return {true, WarningMarks(Line(row)) - WarningMarks(before)};
}

void TrialMonth::Remove(int row, int seat, int day) {
    TSchedule& m = *month_;
    // Does nothing unless the row holds exactly this seat on that day.
    if (!IsEmployeeRow(m, row) || !IsSeat(m, seat) || !IsPeriodDay(m, day) ||
        Line(row).dayPairing[static_cast<size_t>(day)] != seat) {
        return;
    }
    // The crew is taken while the row still holds the seat. Each change is logged so a removal can
    // be rolled back, though nothing is refused.
    const std::vector<int> crew = CrewOf(row, seat, day);
    SaveLine(row);
    for (int r : crew) {
        SaveLine(r);
    }
    SaveSeat(seat, day);
    int32_t& operates = m.pairings[static_cast<size_t>(seat)].operates[static_cast<size_t>(day)];
    // Keeps the sign of operates and marks the seat open again.
    operates = operates <= 0 ? -kOperatesOpen : kOperatesOpen;
    m.employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)] = kDayFree;
    SetHolder(seat, day, -1);
    CheckAfterChange(row, crew);
    if (m.crewGroup == CrewGroup::FlightAttendants) {
        // The French check of the crew left behind changed with the crew.
        for (int r : crew) {
            CheckEmployee(m, r, false);
        }
    }
    // The block credit runs after all the rule passes, as in Place.
    BlockCredit(m, desktop_, row, false);
}

}  // namespace tallow
