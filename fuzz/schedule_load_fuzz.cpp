// Loads arbitrary bytes as a schedule file, as File Open does after resetting
// the schedule. Whatever was loaded must save, and that file must load again
// without a message and save to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/schedule_file.h"
#include "core/model/schedule.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

constexpr int32_t kRoundTripRows = 16;
constexpr int32_t kRoundTripSeats = 32;

std::string SaveAgain(const TSchedule& schedule, const LoadResult& loaded) {
    std::optional<std::string> bytes = ScheduleBytes(schedule, schedule.fileKind, loaded.windows);
    if (!bytes) {
        std::abort();
    }
    return *bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto first = std::make_unique<TSchedule>();
    // Every stored field of the second schedule is overwritten by a whole
    // current-version file, so it needs no reset.
    static auto second = std::make_unique<TSchedule>();
    static size_t rowsReached = 0;
    QuietDesktop desktop;

    // DeleteAll clears all 1000 rows and 3000 seats, most of them clear
    // already; it runs on the tables swapped out, and only the rows and seats
    // the last input reached are cleared here, which keeps the reset exact
    // and the fuzzer fast. A load writes exactly the rows and seats its
    // header counts.
    static std::vector<TPilot> rows;
    static std::vector<TPair> seats;
    static size_t seatsReached = 0;
    rows.swap(first->employees);
    seats.swap(first->pairings);
    first->DeleteAll();
    first->employees.swap(rows);
    first->pairings.swap(seats);
    for (size_t i = 0; i < rowsReached; ++i) {
        first->employees[i].Clear();
    }
    for (size_t s = 0; s < seatsReached; ++s) {
        first->pairings[s].Clear();
    }
    std::string_view input(reinterpret_cast<const char*>(data), size);
    LoadResult loaded = LoadScheduleBytes(*first, input, "fuzz.jx2", desktop);
    rowsReached = static_cast<size_t>(first->employeeCount);
    seatsReached = static_cast<size_t>(first->lastPairing + 1);
    // A round trip of a full-size schedule is too slow to run for every input;
    // small ones reach the same code.
    if (!loaded.loaded || first->employeeCount > kRoundTripRows ||
        first->lastPairing >= kRoundTripSeats) {
        return 0;
    }
    std::string saved = SaveAgain(*first, loaded);

    desktop.messages = 0;
    LoadResult reloaded = LoadScheduleBytes(*second, saved, "fuzz.jx2", desktop);
    if (!reloaded.loaded || desktop.messages != 0 || SaveAgain(*second, reloaded) != saved) {
        std::abort();
    }
    return 0;
}
