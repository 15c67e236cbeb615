// Feeds arbitrary bytes to the BAW and LIN readers as a pair of files: the
// first byte says whether occupied days are replaced, the bytes after it up
// to the first NUL are the BAW file, the rest the LIN file. What is read is
// planned, listed and placed on a small month, then undone: the month must
// be exactly as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/import/baw_lin_blocks.h"
#include "core/import/baw_lin_listing.h"
#include "core/import/baw_lin_placement.h"
#include "core/import/baw_lin_plan.h"
#include "core/model/date.h"
#include "core/model/schedule.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/undo.h"
#include "fuzz_check.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

struct SeatPlan {
    int32_t number;
    int days;
    std::vector<int> starts;
};

// April 2025, series V8: an open-time row, two pilots (one with a pairing
// and a code already on the line), and a few seats, one pairing with two.
std::unique_ptr<TSchedule> SmallMonth(Desktop& desktop) {
    auto schedule = std::make_unique<TSchedule>();
    schedule->DeleteAll();
    schedule->crewGroup = CrewGroup::Captains;
    schedule->SetPeriod(Date::FromDmy(1, 4, 2025), Date::FromDmy(30, 4, 2025), desktop);
    const SeatPlan seats[] = {
        {8101, 2, {0, 3, 6, 20}}, {8102, 1, {2, 9, 27}}, {8103, 3, {4, 12}}, {8103, 3, {4, 12}}};
    for (const SeatPlan& plan : seats) {
        TPair& seat = schedule->pairings[static_cast<size_t>(++schedule->lastPairing)];
        seat.Clear();
        seat.number = plan.number;
        seat.seriesCode = "V8";
        seat.position = "CA";
        seat.lengthDays = static_cast<uint8_t>(plan.days);
        seat.reportTime = 480;
        seat.tafb = (plan.days - 1) * 1440 + 540;
        seat.totalCredit = plan.days * 300;
        for (int day : plan.starts) {
            seat.operates[static_cast<size_t>(day)] = kOperatesOpen;
        }
    }
    for (const auto& [name, number] :
         {std::pair{"OPEN", 0}, std::pair{"ADAMS A", 123456}, std::pair{"BAKER B", 234567}}) {
        TPilot& employee = schedule->employees[static_cast<size_t>(schedule->employeeCount++)];
        employee.Clear();
        employee.name = name;
        employee.employeeNumber = number;
    }
    TPilot& baker = schedule->employees[2];
    baker.dayPairing[9] = 1;
    schedule->pairings[1].operates[9] = kOperatesAssigned;
    baker.dayPairing[15] = kDayToolbox;
    baker.dayCode[15] = "OFC";
    baker.dayCrewCode[15] = "OF";
    baker.dayDetail[15][kDetailStart] = 540;
    baker.dayDetail[15][kDetailTimeAtWork] = 480;
    return schedule;
}

// What an import may change: the lines' days and the seats' state.
std::string Lines(const TSchedule& schedule) {
    std::string text;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            const auto day = static_cast<size_t>(d);
            text += std::to_string(employee.dayPairing[day]) + employee.dayCode[day] + "/" +
                    employee.dayCrewCode[day];
            for (int32_t value : employee.dayDetail[day]) {
                text += "," + std::to_string(value);
            }
            text += ";";
        }
    }
    for (int seat = 0; seat < schedule.SeatCount(); ++seat) {
        for (int32_t state : schedule.pairings[static_cast<size_t>(seat)].operates) {
            text += std::to_string(state);
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietDesktop desktop;
    static const std::unique_ptr<TSchedule> schedule = SmallMonth(desktop);
    static const std::string before = Lines(*schedule);

    if (size == 0) {
        return 0;
    }
    const bool replace = (data[0] & 1) != 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = input.find('\0');
    const std::string_view baw = input.substr(0, split);
    const std::string_view lin =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const BawLinBlocks read = ReadBawLinBlocks(baw, "F.BAW", lin, "F.LIN");
    // A pair read lists someone; a damaged one gives nothing.
    Check(read.error.has_value() == read.blocks.empty());
    if (read.error || !ScheduleMismatch(*schedule, read.header, "F.LIN").empty()) {
        return 0;
    }
    const std::vector<PlannedBlock> plan = PlanBawLinImport(*schedule, read.blocks);
    Check(plan.size() == read.blocks.size());
    for (const PlannedBlock& block : plan) {
        Check(block.row >= -1 && block.row < schedule->RowsInUse());
        for (const PlannedItem& item : block.items) {
            Check(!item.reason.empty() || (item.day >= 0 && item.day < schedule->PeriodDays()));
        }
    }
    Check(!PlanListing(*schedule, plan, "F.BAW and F.LIN").empty());

    PairingSelection selection;
    EditContext context{*schedule, desktop, selection};
    const PlacementResult placed = PlaceBawLinBlocks(context, plan, replace, "F.BAW and F.LIN");
    Check(!PlacementListing(placed, "F.BAW and F.LIN").empty());
    Check(schedule->undoHistory.Size() == (placed.Changed() ? 1u : 0u));
    if (placed.Changed()) {
        const int shown = desktop.messages;
        Check(Undo(context) == UndoResult::Undone);
        Check(desktop.messages == shown);  // no step was left undone
    }
    Check(schedule->undoHistory.Empty());
    Check(Lines(*schedule) == before);
    return 0;
}
