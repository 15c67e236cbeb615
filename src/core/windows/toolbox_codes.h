#pragma once
// The toolbox's buttons as label and template: the twelve requests, and the
// codes of the schedule's catalogue or, without one, of the default table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/toolbox_template.h"

namespace tallow {

class TSchedule;

struct ToolboxCode {
    std::string label;
    ToolboxTemplate value;

    friend bool operator==(const ToolboxCode&, const ToolboxCode&) = default;
};

// X1..X9, XA, XP, XM in that order, request types 1..12.
std::vector<ToolboxCode> RequestCodes();

// One catalogue entry as a button, for a schedule of `group`.
ToolboxCode CatalogueCode(const TAbsence& entry, CrewGroup group);

// One row of the default table as a button; empty when the row has no
// crew-tracking code.
std::optional<ToolboxCode> DefaultRowCode(std::string_view row);

// The code buttons of the schedule in order: the catalogue's entries marked
// for the toolbox when a catalogue is loaded, otherwise the default rows of
// the schedule's crew kind.
std::vector<ToolboxCode> ScheduleCodes(const TSchedule& schedule);

}  // namespace tallow
