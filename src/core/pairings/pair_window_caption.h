#pragma once
// The texts of the pairings window's caption bar: the filter state, the
// summary of a selected pairing and who holds an assigned one.

#include <string>
#include <string_view>

namespace tallow {

class TPair;
class TSchedule;

// The English ordinal suffix of a day of the month: "st", "nd", "rd", "th".
std::string_view OrdinalSuffix(int dayOfMonth);

// The filter state appended to a pairing's caption.
std::string FilterStateText(const TSchedule& schedule);

// Times, credit, hard and duty time, the legal time after the required rest
// and the crew rest mark of a selected pairing.
std::string SelectedPairingCaption(const TSchedule& schedule, const TPair& pairing);

// The employee who holds seat `pairing` on period day `day`.
std::string AssignedPairingCaption(const TSchedule& schedule, int pairing, int day);

// The caption after switching between all and open pairings.
std::string ShowAssignedCaption(const TSchedule& schedule);

}  // namespace tallow
