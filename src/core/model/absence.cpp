/*
 * Decides whether a catalogue code counts as reserve for a crew group, computes its wrapped time
 * at work and packs its values into the ten-slot day detail. PlaceCode copies that detail, the
 * code and the tracking code onto an employee's day and marks it kDayToolbox, but only on a free
 * day of a row that is not a placeholder. ClearCode frees only days marked kDayToolbox, so it
 * never removes a pairing. The TAbsence overload of PlaceCode builds the detail with DayDetail and
 * forwards to the value overload.
 */
#include "core/model/absence.h"

#include <algorithm>
#include <string_view>

#include "core/model/pilot.h"

namespace tallow {
namespace {

// Every cabin code is also in the pilot list, so a code found only in the pilot list is reserve
// for captains and first officers alone.
constexpr std::string_view kCabinReserveCodes[] = {"RA", "RB", "RC", "RE"};
constexpr std::string_view kPilotReserveCodes[] = {"RA", "RB", "RC", "RE", "RK", "AT", "16", "ET",
                                                   "CF", "34", "FB", "FE", "OR", "09", "14", "03",
                                                   "18", "19", "17", "AR", "ER", "BR"};

// N comes from the array type, so the same search serves both lists.
template <size_t N>
bool Contains(const std::string_view (&codes)[N], std::string_view code) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

constexpr int32_t kMinutesPerDay = 1440;

}  // namespace

bool TAbsence::IsReserve(CrewGroup group) const {
    // RTB is never reserve, whatever tracking code it carries.
    if (code == "RTB") {
        return false;
    }
    // A group value outside the three enumerators reaches the false at the end.
    switch (group) {
        case CrewGroup::Captains:
        case CrewGroup::FirstOfficers:
            return Contains(kPilotReserveCodes, trackingCode);
        case CrewGroup::FlightAttendants:
            return Contains(kCabinReserveCodes, trackingCode);
    }
    return false;
}

int32_t TAbsence::TimeAtWork() const {
    // In 64 bits: the times come from files and may be anything.
    const int64_t span = (static_cast<int64_t>(endTime) - startTime) % kMinutesPerDay;
    return static_cast<int32_t>(span < 0 ? span + kMinutesPerDay : span);
}

std::array<int32_t, kDayDetailSlots> TAbsence::DayDetail(CrewGroup group) const {
    // Value-initialised, so slots 8 and 9, which nothing here writes, stay 0.
    std::array<int32_t, kDayDetailSlots> detail{};
    detail[kDetailStart] = startTime;
    detail[kDetailTimeAtWork] = TimeAtWork();
    detail[kDetailCredit] = credit;
    detail[kDetailHard] = hardTime;
    detail[kDetailReserve] = IsReserve(group) ? 1 : 0;
    detail[kDetailContainsDuty] = containsDuty;
    // Inverted: 1 only when countsCredit is 0, so any nonzero value gives 0.
    detail[kDetailExcludeCredit] = countsCredit == 0 ? 1 : 0;
    detail[kDetailCarsDuty] = isCarsDuty;
    return detail;
}

bool PlaceCode(TPilot& employee, int day, const TAbsence& code, CrewGroup group) {
    return PlaceCode(employee, day, code.code, code.trackingCode, code.DayDetail(group));
}

bool PlaceCode(TPilot& employee, int day, std::string_view code, std::string_view crewCode,
               const std::array<int32_t, kDayDetailSlots>& detail) {
    if (day < 0 || day >= kCalendarDays || employee.IsPlaceholder()) {
        return false;
    }
    const auto d = static_cast<size_t>(day);
    // A day that holds a pairing or another code is left alone. ClearCode must free it first.
    if (employee.dayPairing[d] != kDayFree) {
        return false;
    }
    employee.dayPairing[d] = kDayToolbox;
    employee.dayCode[d] = code;
    employee.dayCrewCode[d] = crewCode;
    employee.dayDetail[d] = detail;
    return true;
}

void ClearCode(TPilot& employee, int day) {
    if (day < 0 || day >= kCalendarDays) {
        return;
    }
    const auto d = static_cast<size_t>(day);
    if (employee.dayPairing[d] != kDayToolbox) {
        return;
    }
    employee.dayPairing[d] = kDayFree;
    employee.dayCode[d].clear();
    employee.dayCrewCode[d].clear();
    employee.dayDetail[d] = {};
}

}  // namespace tallow
