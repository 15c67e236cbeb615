#pragma once
// "Set Pairing Properties", opened from the pairing detail window: the type
// of one day of operation of a seat and, for some pilot pairings, the
// credit left out of the block credit of whoever flies it that day.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallow {

class Desktop;
class TSchedule;

class PairPropsForm {
  public:
    static constexpr std::string_view kTitle = "Set Pairing Properties";
    static constexpr std::string_view kDayTypeGroup = "Pairing Type for This Day of Ops";
    // Indexed by dayType.
    static constexpr std::array<std::string_view, 4> kDayTypeLabels = {
        "Normal", "Line Indoc", "Line Check", "Recurrent LCK"};
    static constexpr std::string_view kExcludeLabel = "Exclude Credit";
    static constexpr int kExcludeChars = 5;

    PairPropsForm(TSchedule& schedule, Desktop& desktop, int pairing, int day);

    // What the controls hold.
    std::string caption;  // "Properties for V8301 on April 05"
    int dayType = 0;      // index into kDayTypeLabels
    bool excludeEnabled = false;
    std::string excludedCredit;  // "hh:mm" while enabled, else empty

    // False for a seat or a period day out of range.
    bool Load();
    // Stores the day's type and excluded credit; true when the dialog
    // closes. Refusals and the confirmation go through the desktop.
    bool Ok();

  private:
    // The entry as minutes, or -1 after telling the user why it cannot be taken.
    int32_t CheckedExclusion(int32_t current);

    TSchedule& schedule_;
    Desktop& desktop_;
    int pairing_;
    int day_;
};

}  // namespace tallow
