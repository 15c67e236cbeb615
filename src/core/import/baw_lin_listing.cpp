/*
 * Builds the text lines of the import list. PlanListing writes one line per planned block, adds
 * indented notes for items on taken days or that cannot be placed, and tallies each item by its
 * StandingOf state. The summary is written last into a first line reserved at the start.
 * PlacementListing reports the counts of a finished import, then each item not placed, indented.
 */
#include "core/import/baw_lin_listing.h"

#include "core/import/baw_lin_standing.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

constexpr char kIndent[] = "    ";

std::string BlockLine(const TSchedule& schedule, const PlannedBlock& block) {
    // A negative row means no roster employee has the block's number.
    const std::string who = block.row < 0 ? std::string("(not on the roster)")
                                          : schedule.employees[static_cast<size_t>(block.row)].name;
    std::string line = Format("%09d %s, line %03d %c:", block.employeeNumber, who.c_str(),
                              block.lineNumber, static_cast<char>(block.kind));
    for (size_t k = 0; k < block.entries.size(); ++k) {
        // The first entry follows a space and the rest follow commas, so entries A and B give
        // "...: A, B".
        line += (k == 0 ? " " : ", ") + block.entries[k];
    }
    return block.entries.empty() ? line + " no pairings or codes" : line;
}

}  // namespace

std::vector<std::string> PlanListing(const TSchedule& schedule,
                                     const std::vector<PlannedBlock>& plan,
                                     const std::string& source) {
    // Starts with one empty line, which the summary overwrites once the counts are known.
    std::vector<std::string> lines(1);
    int ready = 0;
    int held = 0;
    int occupied = 0;
    int unplaceable = 0;
    for (const PlannedBlock& block : plan) {
        lines.push_back(BlockLine(schedule, block));
        if (block.row < 0) {
            lines.push_back(std::string(kIndent) +
                            "cannot be placed: no employee of the roster has this number");
            // A block without a row counts every one of its items as unplaceable but writes a
            // single note for the block.
            unplaceable += static_cast<int>(block.items.size());
            continue;
        }
        for (const PlannedItem& item : block.items) {
            // Blocks with a row are tallied item by item; only Occupied and Unplaceable items get
            // a note.
            const ItemStanding standing = StandingOf(schedule, block.row, item);
            switch (standing.state) {
                case ItemState::Free:
                    ++ready;
                    break;
                case ItemState::Held:
                    ++held;
                    break;
                case ItemState::Occupied:
                    ++occupied;
                    lines.push_back(std::string(kIndent) + "day taken: " + item.label +
                                    " - another assignment holds the day or the seat");
                    break;
                case ItemState::Unplaceable:
                    ++unplaceable;
                    lines.push_back(std::string(kIndent) + "cannot be placed: " + item.label +
                                    " - " + standing.reason);
                    break;
            }
        }
    }
    // Blocks are counted from the plan, while the four tallies count items, so one block can add
    // to several tallies.
    lines.front() = Format(
        "%s: %zu blocks; %d assignments to place, %d already there, %d on days taken, %d "
        "cannot be placed",
        source.c_str(), plan.size(), ready, held, occupied, unplaceable);
    return lines;
}

std::vector<std::string> PlacementListing(const PlacementResult& result,
                                          const std::string& source) {
    std::vector<std::string> lines;
    lines.push_back(
        Format("Imported from %s: %d pairings and %d code days placed, %d already "
               "there, %d assignments taken off to make room",
               source.c_str(), result.pairings, result.codes, result.held, result.removed));
    if (!result.notPlaced.empty()) {
        lines.push_back(Format("Not placed: %zu", result.notPlaced.size()));
        for (const std::string& line : result.notPlaced) {
            lines.push_back(kIndent + line);
        }
    }
    return lines;
}

}  // namespace tallow
