/*
 * Sets each seat's `filterMatch` from pairing filter definitions and text lists, touching only the
 * seats in use. A definition is parsed into pinned numbers and a text list. Pinned seats are
 * marked first, then `MatchTextFilter` marks each other seat as a text match or hidden, skipping
 * pinned ones. `ApplyTextFilter` clears only earlier text matches, so pins survive a new text
 * list. `FilterBoxText` renders a definition for display.
 */
#include "core/pairings/pairing_filters.h"

#include <algorithm>

#include "core/import/prg_records.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"

namespace tallow {
namespace {

// Width of each pinned number in a definition, matching the "%04d" written by
// `ComposeFilterDefinition`.
constexpr size_t kNumberWidth = 4;

std::vector<TPair>::iterator SeatsEnd(TSchedule& schedule) {
    // A negative seat count gives no seats, and a count above `kPairingSlots` is cut to it.
    const int seats = std::clamp(schedule.SeatCount(), 0, kPairingSlots);
    return schedule.pairings.begin() + seats;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Line `index` (0-based) of a text of "\n"-separated lines; empty past its end.
std::string_view LineOf(std::string_view text, int index) {
    // Each step moves just past the next '\n'; for "A\nB\nC" and index 2, `at` becomes 2, then 4,
    // and the line is "C".
    size_t at = 0;
    for (int i = 0; i < index; ++i) {
        at = text.find('\n', at);
        if (at == std::string_view::npos) {
            return {};
        }
        ++at;
    }
    // On the last line `find` returns npos, and `substr` clamps the oversized length to the text's
    // end.
    std::string_view line = text.substr(at, text.find('\n', at) - at);
    // Drops the '\r' of CRLF line endings so column comparisons see the same text.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

bool InclusionMatches(const TPair& seat, const std::string& item, bool indoc) {
    // Without `indoc`, an "INDOC1" item is only a plain substring test.
    if (indoc && IsIndocItem(item)) {
        return IndocMatches(seat);
    }
    return Contains(seat.displayText, item);
}

}  // namespace

TextFilter SplitTextFilter(std::string_view list, size_t limit) {
    // Everything from the first ';' on is ignored; with no ';', `find` gives npos and the whole
    // list is kept.
    list = list.substr(0, list.find(';'));
    TextFilter filter;
    size_t at = 0;
    // `<=` lets the item after the last comma be read: "AB,!CD,,E" gives inclusions AB and E and
    // exclusion CD.
    while (at <= list.size()) {
        const size_t end = std::min(list.find(',', at), list.size());
        std::string_view item = list.substr(at, end - at);
        at = end + 1;
        if (item.empty()) {
            continue;
        }
        const bool excluded = item.front() == '!';
        if (excluded) {
            item.remove_prefix(1);
            if (item.empty()) {
                continue;
            }
        }
        std::vector<std::string>& kind = excluded ? filter.exclusions : filter.inclusions;
        // Items past `limit` are dropped silently.
        if (kind.size() < limit) {
            kind.emplace_back(item);
        }
    }
    return filter;
}

FilterDefinition ParseFilterDefinition(std::string_view definition) {
    FilterDefinition parsed;
    const size_t marker = definition.find(kFilterTextMarker);
    // Without "TEXT" the result has no numbers either, even when digits are present.
    if (marker == std::string_view::npos) {
        return parsed;
    }
    parsed.hasText = true;
    parsed.textList = std::string(definition.substr(marker + kFilterTextMarker.size()));
    // Only whole 4-character chunks before the marker count: "01230456TEXT..." gives 123 and 456,
    // and a shorter remainder is ignored.
    for (size_t at = 0; at + kNumberWidth <= marker; at += kNumberWidth) {
        parsed.numbers.push_back(LeadingInt(definition.substr(at, kNumberWidth)));
    }
    return parsed;
}

std::string ComposeFilterDefinition(const std::vector<int32_t>& numbers, std::string_view list) {
    std::string definition;
    for (int32_t number : numbers) {
        definition += Format("%04d", number);
    }
    // Empty numbers and an empty list give an empty definition, which parses as "no filters".
    if (!definition.empty() || !list.empty()) {
        definition += kFilterTextMarker;
        definition += list;
    }
    return definition;
}

bool IsIndocItem(std::string_view item) {
    return item == "INDOC1" || item == "indoc1" || item == "Indoc1";
}

bool IndocMatches(const TPair& seat) {
    const std::string_view first = LineOf(seat.sourceText, 1);
    const std::string_view second = LineOf(seat.sourceText, 2);
    if (first.empty() || second.empty() || first.front() != kPrgLeg || second.front() != kPrgLeg) {
        return false;
    }
    // A leg line too short to fill the departure column fails the width test.
    const std::string_view departure = ColumnText(first, prg_leg::kDeparture);
    return departure.size() == prg_leg::kDeparture.width &&
           departure == ColumnText(second, prg_leg::kArrival);
}

void MatchTextFilter(TSchedule& schedule, const TextFilter& filter, bool indoc) {
    for (auto seat = schedule.pairings.begin(); seat != SeatsEnd(schedule); ++seat) {
        // Pinned seats keep their mark, so text matching never unpins them.
        if (seat->filterMatch == kFilterPinned) {
            continue;
        }
        const bool included = std::any_of(
            filter.inclusions.begin(), filter.inclusions.end(),
            [&](const std::string& item) { return InclusionMatches(*seat, item, indoc); });
        const bool excluded =
            std::any_of(filter.exclusions.begin(), filter.exclusions.end(),
                        [&](const std::string& item) { return Contains(seat->displayText, item); });
        // An exclusion wins over an inclusion, and a seat that matches no inclusion is hidden;
        // with no inclusions, every unpinned seat is hidden.
        seat->filterMatch = included && !excluded ? kFilterTextMatch : kFilterHidden;
    }
}

bool FilterForEmployee(TSchedule& schedule, int32_t employeeNumber, Desktop& desktop) {
    const auto end = schedule.employees.begin() + schedule.RowsInUse();
    const auto employee = std::find_if(schedule.employees.begin(), end, [&](const TPilot& e) {
        return e.employeeNumber == employeeNumber;
    });
    if (employee == end) {
        ShowInfo(desktop, "Unable to Find Employee to Filter", "Tallowbright");
        return false;
    }
    schedule.filterOwner = employee->name;
    // Clearing every seat first removes pins and matches left from an earlier filter. Without
    // "TEXT" all seats stay hidden, yet the filters are still switched on.
    for (auto seat = schedule.pairings.begin(); seat != SeatsEnd(schedule); ++seat) {
        seat->filterMatch = kFilterHidden;
    }
    const FilterDefinition definition = ParseFilterDefinition(employee->pairingFilterText);
    if (definition.hasText) {
        for (auto seat = schedule.pairings.begin(); seat != SeatsEnd(schedule); ++seat) {
            if (std::find(definition.numbers.begin(), definition.numbers.end(), seat->number) !=
                definition.numbers.end()) {
                seat->filterMatch = kFilterPinned;
            }
        }
        MatchTextFilter(schedule, SplitTextFilter(definition.textList, kFilterWordLimit), true);
    }
    schedule.filtersOn = 1;
    return true;
}

void FiltersOff(TSchedule& schedule) {
    for (auto seat = schedule.pairings.begin(); seat != SeatsEnd(schedule); ++seat) {
        seat->filterMatch = kFilterHidden;
    }
    schedule.filtersOn = 0;
    schedule.filterOwner.clear();
}

void RememberFilter(TSchedule& schedule, const std::string& text) {
    std::vector<std::string> list;
    list.push_back(text);
    // The new text comes first, then the older non-empty entries other than it, in order, until
    // the array is full. Re-applying "B;" to ["A;","B;"] gives ["B;","A;"], and at capacity the
    // last entry drops off.
    for (const std::string& kept : schedule.pairingFilters) {
        if (!kept.empty() && kept != text && list.size() < schedule.pairingFilters.size()) {
            list.push_back(kept);
        }
    }
    std::fill(schedule.pairingFilters.begin(), schedule.pairingFilters.end(), std::string());
    std::copy(list.begin(), list.end(), schedule.pairingFilters.begin());
}

bool ApplyTextFilter(TSchedule& schedule, std::string& text, Desktop& desktop) {
    // The cut comes before the ';' check, so an appended ';' can take the text one past
    // `kFilterTextLimit`.
    text.resize(std::min(text.size(), kFilterTextLimit));
    if (!text.empty() && text.find(';') == std::string::npos) {
        if (!AskYesNo(desktop,
                      "Text Filter List must end in semi-colon ;. Do you want to Add semi-colon",
                      "Tallowbright")) {
            return false;
        }
        text += ';';
    }
    for (auto seat = schedule.pairings.begin(); seat != SeatsEnd(schedule); ++seat) {
        // Only earlier text matches are cleared; pins stay. An empty text leaves just the pinned
        // seats shown and is not remembered.
        if (seat->filterMatch == kFilterTextMatch) {
            seat->filterMatch = kFilterHidden;
        }
    }
    if (!text.empty()) {
        RememberFilter(schedule, text);
        MatchTextFilter(schedule, SplitTextFilter(text, kCabinFilterWordLimit), false);
    }
    schedule.filtersOn = 1;
    return true;
}

std::string FilterBoxText(std::string_view definition) {
    std::string box = "--- Pairing Filters: ---\n";
    const FilterDefinition parsed = ParseFilterDefinition(definition);
    if (!parsed.hasText) {
        return box + "No Filters. Click to Edit\n";
    }
    if (!parsed.numbers.empty()) {
        box += "Always Show:\n";
        // The marker is found here because `hasText` is set. Numbers are shown as stored, leading
        // zeros kept, each followed by ", ".
        const size_t marker = definition.find(kFilterTextMarker);
        for (size_t at = 0; at + kNumberWidth <= marker; at += kNumberWidth) {
            box += std::string(definition.substr(at, kNumberWidth)) + ", ";
        }
        box += '\n';
    }
    const TextFilter filter = SplitTextFilter(parsed.textList, kFilterWordLimit);
    auto joined = [](const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : ",") + item;
        }
        return text;
    };
    if (!filter.inclusions.empty()) {
        box += "Also Show Pairings Containing:\n" + joined(filter.inclusions) + '\n';
    }
    if (!filter.exclusions.empty()) {
        box += "But Not Containing:\n" + joined(filter.exclusions);
    }
    return box;
}

}  // namespace tallow
