// Feeds arbitrary bytes to what the fill reads of a line: the first part as
// the pairing filter definition, the rest as the bid text. The requests are
// sorted and each once; those of the bid are pairings of the month, those
// of the filter four-character numbers; a second read gives the same.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/fill/bid_requests.h"
#include "core/model/schedule.h"
#include "core/windows/bid_guess.h"
#include "fuzz_check.h"

namespace {

using namespace tallow;

constexpr int32_t kNumbers[] = {8101, 8102, 1234, 9999};

std::unique_ptr<TSchedule> MakeSchedule() {
    auto schedule = std::make_unique<TSchedule>();
    for (int32_t number : kNumbers) {
        TPair& seat = schedule->pairings[static_cast<size_t>(++schedule->lastPairing)];
        seat.number = number;
        seat.seriesCode = "Z81";
    }
    schedule->employeeCount = 1;
    return schedule;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<TSchedule> schedule = MakeSchedule();
    static const std::vector<int32_t> known = PairingNumbers(*schedule);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = size == 0 ? 0 : data[0] % (size + 1);
    TPilot& line = schedule->employees[0];
    line.pairingFilterText = std::string(bytes.substr(0, split));
    line.bidText = std::string(bytes.substr(split));

    const std::vector<int32_t> requests = RequestedPairings(*schedule, known, line);
    Check(std::is_sorted(requests.begin(), requests.end()));
    Check(std::adjacent_find(requests.begin(), requests.end()) == requests.end());
    const std::vector<int32_t> filter = FilterPairingNumbers(line.pairingFilterText);
    for (int32_t number : requests) {
        const bool fromFilter = std::find(filter.begin(), filter.end(), number) != filter.end();
        Check(fromFilter || std::binary_search(known.begin(), known.end(), number));
        Check(number >= -999 && number <= 9999);
    }
    Check(RequestedPairings(*schedule, known, line) == requests);
    return 0;
}
