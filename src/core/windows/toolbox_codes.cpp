/*
 * Turns the twelve fixed requests, the schedule's absence catalogue, or the built-in default table
 * into labelled toolbox templates. ScheduleCodes picks the source: catalogue entries marked for
 * the toolbox when the schedule has a positive catalogue count, else default rows marked for the
 * schedule's crew kind. Catalogue entries go straight through TemplateOf; default rows are first
 * parsed into an entry by fixed columns, and rows without a crew-tracking code are dropped.
 * Requests carry no times, only a negative credit that encodes their type.
 */
#include "core/windows/toolbox_codes.h"

#include <algorithm>
#include <span>

#include "core/import/default_toolbox_table.h"
#include "core/model/schedule.h"
#include "core/model/time_text.h"

namespace tallow {
namespace {

struct Request {
    std::string_view code;
    std::string_view caption;
};

// Table order gives the request type: X1 is 1, XM is 12.
constexpr Request kRequests[] = {
    {"X1", "X1 First Request"},   {"X2", "X2 Second Request"},
    {"X3", "X3 Third Request"},   {"X4", "X4 Forth Request"},
    {"X5", "X5 Fifth Request"},   {"X6", "X6 Sixth Request"},
    {"X7", "X7 Seventh Request"}, {"X8", "X8 Eighth Request"},
    {"X9", "X9 Nineth Request"},  {"XA", "XA Off in the AM"},
    {"XP", "X2 Off in the PM"},   {"XM", "XM Off in the Middle of Day"},
};

// Reserve codes whose buttons show the crew code: the scheduler knows
// reserve days by the crew-tracking name.
constexpr std::string_view kCabinCrewCodeLabels[] = {"RA", "RB", "RC", "RE"};
constexpr std::string_view kPilotCrewCodeLabels[] = {"RA", "RB", "RC", "RE", "RK", "AT",
                                                     "ET", "CF", "FB", "FE", "OR"};

// The default table marks its reserve codes by crew code, and the check
// pilots' reserve by its own code.
constexpr std::string_view kDefaultReserveCrewCodes[] = {"RA", "RB", "RE"};
constexpr std::string_view kDefaultReserveCode = "RCK";

constexpr std::string_view kNoCrewCode = "--";

bool Contains(std::span<const std::string_view> list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// A start past the row's end gives an empty view rather than the exception substr would throw; a
// row ending inside the column gives a shorter view.
std::string_view Column(std::string_view row, size_t start, size_t width) {
    return start < row.size() ? row.substr(start, width) : std::string_view();
}

bool Marked(std::string_view row, size_t column, char mark) {
    return column < row.size() && row[column] == mark;
}

// Strips trailing spaces only; an all-space field gives an empty view.
std::string_view TrimmedRight(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// The catalogue's integer flags become bools: a nonzero containsDuty or isCarsDuty sets its flag,
// and a zero countsCredit sets excludeCredit.
ToolboxTemplate TemplateOf(const TAbsence& entry, bool reserve) {
    ToolboxTemplate value;
    value.code = entry.code;
    value.caption = entry.caption;
    value.crewCode = entry.trackingCode;
    value.credit = entry.credit;
    value.start = entry.startTime;
    value.timeAtWork = entry.TimeAtWork();
    value.hardTime = entry.hardTime;
    value.reserve = reserve;
    value.duty = entry.containsDuty != 0;
    value.excludeCredit = entry.countsCredit == 0;
    value.carsDuty = entry.isCarsDuty != 0;
    return value;
}

// The default row's values in catalogue form; it has no hard time.
TAbsence DefaultRowEntry(std::string_view row) {
    using namespace default_row;
    TAbsence entry;
    entry.code = std::string(TrimmedRight(Column(row, kCode, kCodeWidth)));
    entry.trackingCode = std::string(Column(row, kTrackingCode, kTrackingCodeWidth));
    entry.caption = std::string(TrimmedRight(Column(row, kCaption, kCaptionWidth)));
    entry.startTime = ParseTime(Column(row, kStart, kTimeWidth), true);
    entry.endTime = ParseTime(Column(row, kEnd, kTimeWidth), true);
    entry.credit = DefaultRowCredit(row);
    entry.containsDuty = Marked(row, kDuty, 'D') ? 1 : 0;
    entry.isCarsDuty = Marked(row, kCarsDuty, 'D') ? 1 : 0;
    // A row without the E mark counts credit, so its template's excludeCredit stays false.
    entry.countsCredit = Marked(row, kExcludeCredit, 'E') ? 0 : 1;
    return entry;
}

// A crew code counts only at the table's full tracking-code width and when it is neither
// kNoCrewCode nor all spaces; a code cut short by a short row fails the width test.
bool HasCrewCode(std::string_view crewCode) {
    return crewCode.size() == default_row::kTrackingCodeWidth && crewCode != kNoCrewCode &&
           !TrimmedRight(crewCode).empty();
}

}  // namespace

std::vector<ToolboxCode> RequestCodes() {
    std::vector<ToolboxCode> codes;
    int32_t type = 1;
    for (const Request& request : kRequests) {
        ToolboxCode button;
        button.label = std::string(request.code);
        button.value.code = button.label;
        button.value.caption = std::string(request.caption);
        // Credits run from -1 for X1 to -12 for XM; ToolboxTemplate reads a negative credit as
        // request type -credit.
        button.value.credit = -type++;
        codes.push_back(std::move(button));
    }
    return codes;
}

ToolboxCode CatalogueCode(const TAbsence& entry, CrewGroup group) {
    // Every crew group other than flight attendants uses the pilot list.
    const std::span<const std::string_view> crewCodeLabels =
        group == CrewGroup::FlightAttendants
            ? std::span<const std::string_view>(kCabinCrewCodeLabels)
            : std::span<const std::string_view>(kPilotCrewCodeLabels);
    ToolboxCode button;
    // Only an entry whose tracking code is in the group's list is labelled by that code; every
    // other entry shows its own code.
    button.label = Contains(crewCodeLabels, entry.trackingCode) ? entry.trackingCode : entry.code;
    button.value = TemplateOf(entry, entry.IsReserve(group));
    return button;
}

std::optional<ToolboxCode> DefaultRowCode(std::string_view row) {
    const TAbsence entry = DefaultRowEntry(row);
    if (!HasCrewCode(entry.trackingCode)) {
        return std::nullopt;
    }
    // The default table decides reserve itself rather than through IsReserve: by the listed crew
    // codes, or by the one code kDefaultReserveCode.
    const bool reserve =
        Contains(kDefaultReserveCrewCodes, entry.trackingCode) || entry.code == kDefaultReserveCode;
    ToolboxCode button;
    button.label = entry.code;
    button.value = TemplateOf(entry, reserve);
    return button;
}

std::vector<ToolboxCode> ScheduleCodes(const TSchedule& schedule) {
    std::vector<ToolboxCode> codes;
    // A zero or negative count means no catalogue; a loaded catalogue with no entries marked for
    // the toolbox gives no code buttons and does not fall back to the default table.
    if (schedule.toolboxCodeCount > 0) {
        // The count comes from files; never trust it beyond the table.
        const size_t count =
            std::min(static_cast<size_t>(schedule.toolboxCodeCount), schedule.toolboxCodes.size());
        for (size_t i = 0; i < count; ++i) {
            const TAbsence& entry = schedule.toolboxCodes[i];
            if (entry.inToolbox != 0) {
                codes.push_back(CatalogueCode(entry, schedule.crewGroup));
            }
        }
        return codes;
    }
    // Each default row carries a crew mark in one column: C rows serve flight attendants, P rows
    // every other crew group.
    const char crew = schedule.crewGroup == CrewGroup::FlightAttendants ? 'C' : 'P';
    for (std::string_view row : DefaultToolboxRows()) {
        if (!Marked(row, default_row::kCrew, crew)) {
            continue;
        }
        if (std::optional<ToolboxCode> button = DefaultRowCode(row)) {
            codes.push_back(std::move(*button));
        }
    }
    return codes;
}

}  // namespace tallow
