/*
 * Builds the Global Information summary lines from a schedule. SumPairings walks each seat's
 * operating days once to get the current-month, reserved, overlap and hard totals. The other
 * helpers append the open-time figure, the last-blockholder line, the completed-block averages and
 * the toolbox-code lines. GlobalInfoLines calls them in a fixed order because the list is
 * positional, and it follows most figures with an empty spacer line. The grand total needs the
 * toolbox codes' credit, so that helper returns its credit as well as writing lines.
 * GlobalInfoForm only keeps the resulting lines for the dialog and the clipboard.
 */
#include "core/reports/global_info.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "core/model/pairing_report.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/rules/assignment_context.h"
#include "core/rules/block_holder_line.h"
#include "core/rules/rule_line.h"
#include "core/rules/warnings_report.h"

namespace tallow {

namespace {

// Block limits below this mark a reduced block; a check pilot's own maximum
// lies above the other mark.
constexpr int32_t kReducedBlockBelow = 3900;
constexpr int32_t kCheckPilotMaxAbove = 4440;
// Compared with the employee's specialQualification, and only together with the check-pilot
// maximum test.
constexpr int32_t kCheckerQualification = 3;

// Minute totals filled by SumPairings. currentMonth and hard count only the part inside the
// period. withOverlap counts each start's full credit. reserved counts the in-period credit of
// first-officer seats held for a second captain.
struct PairingTotals {
    int64_t currentMonth = 0;
    int64_t reserved = 0;
    int64_t withOverlap = 0;
    int64_t hard = 0;
};

// Hard time of a start on `day` flown before the month ends.
int64_t HardInsideMonth(const TPair& seat, int day, int days) {
    // The days counted are the pairing length cut at the month's end and at kPairDays, the size of
    // dailyHard. For example, a 4-day pairing starting on day 28 of a 30-day month adds
    // dailyHard[0] and dailyHard[1], since 30 - 28 = 2.
    const int inside = std::clamp(std::min<int>(seat.lengthDays, days - day), 0, kPairDays);
    int64_t hard = 0;
    for (int k = 0; k < inside; ++k) {
        hard += seat.dailyHard[static_cast<size_t>(k)];
    }
    return hard;
}

// Each operating day of a seat is one start of that pairing, so a seat that operates on five days
// adds its credit five times.
PairingTotals SumPairings(const TSchedule& schedule) {
    PairingTotals totals;
    const int days = schedule.PeriodDays();
    // First-officer seats marked negative are kept for a second captain.
    const bool reservesSeats = schedule.crewGroup == CrewGroup::FirstOfficers;
    // IsSeat decides where the seat list ends, and the loop stops at the first index it rejects.
    for (int s = 0; IsSeat(schedule, s); ++s) {
        const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        for (int d = 0; d < days; ++d) {
            const int32_t operates = seat.operates[static_cast<size_t>(d)];
            if (operates == kOperatesNot) {
                continue;
            }
            // Reserved starts go only into reserved, so they are left out of the current-month,
            // overlap and hard totals.
            if (reservesSeats && operates < 0) {
                totals.reserved += seat.CreditInPeriod(d, days);
                continue;
            }
            // withOverlap takes totalCredit whole, including trip days after the month ends, while
            // currentMonth takes only CreditInPeriod.
            totals.withOverlap += seat.totalCredit;
            totals.currentMonth += seat.CreditInPeriod(d, days);
            totals.hard += HardInsideMonth(seat, d, days);
        }
    }
    return totals;
}

// "%5ld:%02d" with the figure's hours and minutes, then the caption.
std::string Figure(int64_t minutes, const char* caption) {
    // Splits minutes into hours and minutes. For example, 754 gives "   12:34" followed by the
    // caption; hours wider than five places widen the field rather than being cut.
    return Format("%5ld:%02d%s", static_cast<long>(minutes / 60), static_cast<int>(minutes % 60),
                  caption);
}

const TPilot& Row(const TSchedule& schedule, int row) {
    return schedule.employees[static_cast<size_t>(row)];
}

std::string LastBlockHolderLine(const TSchedule& schedule) {
    const BlockHolderWalk walk = WalkBlockHolders(schedule);
    // Reports "No Blocks" when the walk stopped at zero or no rows are in use.
    if (walk.stoppedAt == 0 || schedule.RowsInUse() == 0) {
        return "No Blocks";
    }
    // lastCompleted is raised to 0, so a walk with no completed holder still names the first row.
    const TPilot& holder = Row(schedule, std::max(walk.lastCompleted, 0));
    // A negative pool is shown as 00:00.
    const int64_t pool = std::max<int64_t>(walk.pool, 0);
    const std::string open =
        Format("%02d:%02d", static_cast<int>(pool / 60), static_cast<int>(pool % 60));
    return Format("Last Blockholder is %s with %s in open", holder.name.c_str(), open.c_str());
}

// Averages block minutes in three groups over the employees whose credit lies within their own
// limits. A group with no members prints nothing, so the average never divides by zero.
void AddCompletedBlockLines(const TSchedule& schedule, std::vector<std::string>& lines) {
    struct Group {
        const char* caption;
        int64_t credit = 0;
        int64_t members = 0;
    };
    enum { kRegular, kReduced, kCheckPilot };
    std::array<Group, 3> groups = {{{"  Avg for Completed Regular Blocks"},
                                    {"  Avg for Completed Reduced Blocks"},
                                    {"  Avg for Non-Reduced Completed CCP Blocks"}}};
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = Row(schedule, r);
        const int32_t credit = BlockMinutes(employee);
        const BlockLimits limits = LimitsOf(schedule, employee);
        // Only completed blocks count: credit below the minimum or above the maximum skips the
        // employee.
        if (credit < limits.min || credit > limits.max) {
            continue;
        }
        int group = kRegular;
        // The reduced test comes first, so an employee with a reduced minimum override counts as
        // reduced even when the check-pilot tests also hold.
        if (employee.minBlockOverride >= 1 && employee.minBlockOverride < kReducedBlockBelow) {
            group = kReduced;
        } else if (employee.maxBlockOverride > kCheckPilotMaxAbove &&
                   employee.specialQualification == kCheckerQualification) {
            group = kCheckPilot;
        }
        groups[static_cast<size_t>(group)].credit += credit;
        ++groups[static_cast<size_t>(group)].members;
    }
    for (const Group& group : groups) {
        if (group.members > 0) {
            // Integer division drops leftover minutes. For example, 3 members with 9001 minutes
            // show 3000, printed as 50:00.
            lines.push_back(Figure(group.credit / group.members, group.caption));
            lines.emplace_back();
        }
    }
}

// Adds a line per toolbox code in use and returns the codes' credit.
int64_t AddToolboxCodeLines(const TSchedule& schedule, std::vector<std::string>& lines) {
    struct CodeTotal {
        std::string code;
        int64_t credit = 0;
        int occurrences = 0;
    };
    // codes keeps the order in which codes are first seen, for printing, and indexOf maps a code
    // to its slot in codes.
    std::vector<CodeTotal> codes;
    std::unordered_map<std::string, size_t> indexOf;
    const int days = schedule.PeriodDays();
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = Row(schedule, r);
        for (int d = 0; d < days; ++d) {
            // ToolboxOn gives null on days without a toolbox assignment, and those days add
            // nothing.
            const DayValues* values = ToolboxOn(employee, d);
            if (values == nullptr) {
                continue;
            }
            const std::string& code = employee.dayCode[static_cast<size_t>(d)];
            auto found = indexOf.find(code);
            if (found == indexOf.end()) {
                // Once kMaxToolboxCodes distinct codes are held, each new code is dropped
                // entirely: it is neither printed nor counted in the returned credit. Codes
                // already held keep adding up.
                if (codes.size() >= static_cast<size_t>(kMaxToolboxCodes)) {
                    continue;
                }
                found = indexOf.emplace(code, codes.size()).first;
                codes.push_back({code});
            }
            CodeTotal& total = codes[found->second];
            // Each day the code appears adds that day's kDetailCredit value once.
            total.credit += (*values)[kDetailCredit];
            ++total.occurrences;
        }
    }
    int64_t credit = 0;
    for (const CodeTotal& total : codes) {
        lines.push_back(
            Format("%5ld:%02d in %03d Occurrences of %s", static_cast<long>(total.credit / 60),
                   static_cast<int>(total.credit % 60), total.occurrences, total.code.c_str()));
        credit += total.credit;
    }
    // The returned sum equals the sum of the printed lines and feeds the grand total.
    return credit;
}

}  // namespace

std::vector<std::string> GlobalInfoLines(const TSchedule& schedule) {
    std::vector<std::string> lines;
    const auto addFigure = [&lines](int64_t minutes, const char* caption) {
        lines.push_back(Figure(minutes, caption));
        lines.emplace_back();
    };

    const PairingTotals pairings = SumPairings(schedule);
    addFigure(pairings.currentMonth, "  Pairing Credit for Current Month");
    // The reserved line appears only for first officers, the one group for which SumPairings fills
    // reserved.
    if (schedule.crewGroup == CrewGroup::FirstOfficers) {
        addFigure(pairings.reserved, "  Pairing Credit Reserved for Two Capt Pairings");
    }
    addFigure(pairings.withOverlap, "  Pairing Credit for Month with Overlap");
    addFigure(OpenCredit(schedule), "  Hours currently in Open");
    lines.push_back(LastBlockHolderLine(schedule));
    lines.emplace_back();
    AddCompletedBlockLines(schedule, lines);

    int64_t carryIn = 0;
    int64_t draft = 0;
    int64_t misc = 0;
    // Carry-in, draft and misc credit are summed over every used row, with no block-limit filter.
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = Row(schedule, r);
        carryIn += employee.carryInCredit;
        draft += employee.draftCredits;
        misc += employee.extraCredits;
    }
    addFigure(carryIn, "  Carry In");
    addFigure(draft, "  Draft Credits");
    addFigure(misc, "  Misc Hours");

    const int64_t codes = AddToolboxCodeLines(schedule, lines);
    // No spacer separates the dashes from the total below them.
    lines.emplace_back("--------");
    // The total leaves out withOverlap, reserved and open credit. For example, 6000 of month
    // credit, 300 carry-in, 120 draft, 0 misc and 60 of toolbox credit give 6480, printed as
    // 108:00.
    lines.push_back(Figure(pairings.currentMonth + carryIn + draft + misc + codes,
                           "  Total Credits for Month"));
    addFigure(pairings.hard, "  Total Hard Time");
    lines.push_back(
        Format("Average Pairing Credit per day is %s", AverageCreditPerDay(schedule).c_str()));
    return lines;
}

void GlobalInfoForm::Load(const TSchedule& schedule) {
    // Replaces any earlier lines, so a reload shows only the new schedule.
    lines = GlobalInfoLines(schedule);
}

void GlobalInfoForm::CopyToClipboard(Desktop& desktop) const {
    CopyReportToClipboard(desktop, lines);
}

}  // namespace tallow
