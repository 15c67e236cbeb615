/*
 * Builds the caption-bar strings for the pairings window from a schedule and a pairing.
 * SelectedPairingCaption formats a selected pairing's report and release times, credit, hard and
 * duty sums, the earliest legal report and a crew rest mark cut from its display text.
 * AssignedPairingCaption finds the row holding a seat on a day and names it. Both end with
 * FilterStateText, whose wording depends on whether filters are on and on the crew group, which
 * the other caption functions also check.
 */
#include "core/pairings/pair_window_caption.h"

#include <algorithm>
#include <cstdint>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/pairings/pair_window.h"

namespace tallow {
namespace {

// Minutes in a day; used to wrap the legal time back to a time of day.
constexpr int kMinutesPerDay = 1440;
constexpr int32_t kCabinRestAfter = 720;
constexpr size_t kSummedDays = 6;  // hard and duty time of the first six days
constexpr std::string_view kCrewRestFence = "***";
constexpr size_t kCrewRestOffset = 4;  // past the fence and its blank
constexpr size_t kCrewRestLength = 7;
// The text must reach this far past the fence: a fence at index 10 needs at least 22 characters,
// and the mark read is characters 14 to 20.
constexpr size_t kCrewRestReach = 12;

bool CabinCrew(const TSchedule& schedule) {
    return schedule.crewGroup == CrewGroup::FlightAttendants;
}

// Always adds entries 0 to 5 whatever the pairing's length, so the caption's Hard and Duty are
// six-day totals.
int32_t FirstDaysSum(const PairDays& values) {
    int32_t sum = 0;
    for (size_t d = 0; d < kSummedDays; ++d) {
        sum += values[d];
    }
    return sum;
}

// The crew rest mark that the type-share scan fences with "***".
std::string CrewRestText(const std::string& displayText) {
    const size_t fence = displayText.find(kCrewRestFence);
    // A missing fence or a text too short after it gives the placeholder "CRA?" instead of a
    // partial substring.
    if (fence == std::string::npos || displayText.size() < fence + kCrewRestReach) {
        return "CRA?";
    }
    return displayText.substr(fence + kCrewRestOffset, kCrewRestLength);
}

// The earliest report after the required rest, as a time of day.
int32_t LegalTime(const TSchedule& schedule, const TPair& pairing) {
    // Flight attendants always rest 720 minutes; every other crew group takes the pairing's own
    // minRestAfter.
    const int32_t rest = CabinCrew(schedule) ? kCabinRestAfter : pairing.minRestAfter;
    int32_t legal = pairing.releaseTime + rest;
    // Wraps to a time of day: a release of 1300 plus 720 is 2020, which becomes 580 and shows as
    // 9:40.
    if (legal >= kMinutesPerDay) {
        legal %= kMinutesPerDay;
    }
    return legal;
}

// The row holding `pairing` on `day`; -1 when no row does.
int HolderOf(const TSchedule& schedule, int pairing, int day) {
    // Only rows below RowsInUse are searched, and the first matching row wins.
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        if (schedule.employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)] ==
            pairing) {
            return row;
        }
    }
    return -1;
}

}  // namespace

// Days 11, 12 and 13 fall to the default and get "th", like every day not listed.
std::string_view OrdinalSuffix(int dayOfMonth) {
    switch (dayOfMonth) {
        case 1:
        case 21:
        case 31:
            return "st";
        case 2:
        case 22:
            return "nd";
        case 3:
        case 23:
            return "rd";
        default:
            return "th";
    }
}

std::string FilterStateText(const TSchedule& schedule) {
    if (schedule.filtersOn == 0) {
        return " - Filters Off";
    }
    // Flight attendants see the plain state with no owner; other groups see whose filters are on.
    return CabinCrew(schedule) ? " Filters On" : " - Filters On for " + schedule.filterOwner;
}

std::string SelectedPairingCaption(const TSchedule& schedule, const TPair& pairing) {
    const int32_t legal = LegalTime(schedule, pairing);
    // Times are minutes split into hours and two-digit minutes, so a report of 425 shows as 07:05.
    return Format(
               "Pair %d   On %02d:%02d   Off %02d:%02d   Credit %d:%02d  Hard %s  Duty %s  "
               "Legal %d:%02d  %s ",
               pairing.number, pairing.reportTime / 60, pairing.reportTime % 60,
               pairing.releaseTime / 60, pairing.releaseTime % 60, pairing.totalCredit / 60,
               pairing.totalCredit % 60,
               FormatTime(FirstDaysSum(pairing.dailyHard), false, true).c_str(),
               FormatTime(FirstDaysSum(pairing.dailyDuty), false, true).c_str(), legal / 60,
               legal % 60, CrewRestText(pairing.displayText).c_str()) +
           FilterStateText(schedule);
}

std::string AssignedPairingCaption(const TSchedule& schedule, int pairing, int day) {
    const TPair& seat = schedule.pairings[static_cast<size_t>(pairing)];
    const int dayOfMonth = schedule.days[static_cast<size_t>(day)].day;
    const int row = HolderOf(schedule, pairing, day);
    // When no row holds the seat the name is empty and the number shown is 0, since row is -1.
    const std::string name = row >= 0 ? schedule.employees[static_cast<size_t>(row)].name : "";
    return Format("Pair %d on the %d%s assigned to %s (%d)", seat.number, dayOfMonth,
                  std::string(OrdinalSuffix(dayOfMonth)).c_str(), name.c_str(), row + 1) +
           FilterStateText(schedule);
}

std::string ShowAssignedCaption(const TSchedule& schedule) {
    if (CabinCrew(schedule)) {
        // For flight attendants with filters off the caption is blank unless assigned pairings are
        // being shown.
        if (schedule.filtersOn != 0) {
            return "Filters On";
        }
        return schedule.showAssignedPairings != 0 ? "Filters Off" : "";
    }
    return schedule.filtersOn != 0 ? "Filters On for " + schedule.filterOwner : "Filters Off";
}

std::string InitialPairWindowCaption(const TSchedule& schedule) {
    // Same wording as ShowAssignedCaption's non-cabin case, with a capital "For".
    return schedule.filtersOn != 0 ? "Filters On For " + schedule.filterOwner : "Filters Off";
}

}  // namespace tallow
