#pragma once
// Pairing filters: the pairings window restricted to the pairings one
// employee wants to see. A definition (kept per employee in
// `pairingFilterText`) is a run of 4-digit pairing numbers that are always
// shown ("pinned"), then "TEXT" and a list of key words separated by ","
// and ended by ";": a pairing whose text holds an included word is shown
// too, unless it also holds an excluded one (written with a leading "!").
// The inclusion "INDOC1" picks the pairings whose first leg leaves from the
// station its second leg flies back to.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallow {

class Desktop;
class TPair;
class TSchedule;

inline constexpr std::string_view kFilterTextMarker = "TEXT";
// Key words used per kind when a definition is applied, and in the
// flight-attendant window.
inline constexpr size_t kFilterWordLimit = 50;
inline constexpr size_t kCabinFilterWordLimit = 30;
// Characters read from a text filter box.
inline constexpr size_t kFilterTextLimit = 99;

// What a seat's `filterMatch` says.
enum FilterMatch : uint8_t { kFilterHidden = 0, kFilterPinned = 1, kFilterTextMatch = 2 };

struct TextFilter {
    std::vector<std::string> inclusions;
    std::vector<std::string> exclusions;  // without their "!"
};

struct FilterDefinition {
    std::vector<int32_t> numbers;  // the pinned pairings, in stored order
    bool hasText = false;          // "TEXT" is present: the definition applies
    std::string textList;          // what follows "TEXT"
};

// The items of a text list up to its ";", empty ones skipped, at most
// `limit` of each kind.
TextFilter SplitTextFilter(std::string_view list, size_t limit);
FilterDefinition ParseFilterDefinition(std::string_view definition);
// Numbers ("%04d" each), then "TEXT" and the list when either is there.
std::string ComposeFilterDefinition(const std::vector<int32_t>& numbers, std::string_view list);

// "INDOC1", "indoc1" or "Indoc1".
bool IsIndocItem(std::string_view item);
// The seat's source text has two leg records as its second and third lines,
// and the first leg's departure is the second leg's arrival.
bool IndocMatches(const TPair& seat);

// Sets `filterMatch` of every seat that is not pinned: text match when an
// inclusion matches (the "INDOC1" test only with `indoc`), hidden again
// when an exclusion is part of its text.
void MatchTextFilter(TSchedule& schedule, const TextFilter& filter, bool indoc);

// Applies the stored definition of the employee with that number; false,
// after "Unable to Find Employee to Filter", when there is none. The
// caller rebuilds the pairings window.
bool FilterForEmployee(TSchedule& schedule, int32_t employeeNumber, Desktop& desktop);
// Every seat shown again.
void FiltersOff(TSchedule& schedule);
// Puts `text` first in the schedule's last text filters (at most 20).
void RememberFilter(TSchedule& schedule, const std::string& text);

// The flight-attendant window's "Apply Filters": `text` gets its ";" after
// asking (false when the user says No, nothing changed); then the text
// matches are recomputed around the pinned seats and the filters are on.
bool ApplyTextFilter(TSchedule& schedule, std::string& text, Desktop& desktop);

// The bids window's FILTERS box for a definition.
std::string FilterBoxText(std::string_view definition);

}  // namespace tallow
