// Feeds arbitrary bytes to the edit journal's reader, replays what it read
// onto a small month and loads the result. Checks that what was read is a
// prefix of the bytes, that it encodes back to exactly that prefix, and that
// a replay never reaches past the month's tables.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/files/journal_format.h"
#include "core/files/journal_recovery.h"
#include "core/files/schedule_file.h"
#include "core/model/schedule.h"
#include "fuzz_check.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

std::unique_ptr<TSchedule> MakeSchedule() {
    auto schedule = std::make_unique<TSchedule>();
    QuietDesktop desktop;
    schedule->DeleteAll();
    schedule->SetPeriod(Date::FromDmy(1, 3, 2025), Date::FromDmy(31, 3, 2025), desktop);
    schedule->scheduleTitle = "YVRDH8CAV";
    schedule->InsertEmployee(1, "A PILOT", 1001, desktop);
    schedule->lastPairing = 0;
    schedule->pairings[0].number = 8101;
    return schedule;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<TSchedule> saved = MakeSchedule();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const JournalContents contents = ReadJournal(bytes);
    Check(contents.goodLength <= size);
    if (!contents.headerGood) {
        Check(contents.records.empty());
        return 0;
    }
    std::string again = JournalHeader(contents.baseFingerprint);
    for (const JournalRecord& record : contents.records) {
        again += EncodeRecord(record);
    }
    Check(again == bytes.substr(0, contents.goodLength));
    Check(contents.damagedTail ==
          (bytes.find_first_not_of('\0', contents.goodLength) != std::string_view::npos));

    const std::optional<std::string> replayed = ReplayedBytes(*saved, {}, contents.records);
    Check(replayed.has_value());
    QuietDesktop desktop;
    auto month = std::make_unique<TSchedule>();
    month->DeleteAll();
    LoadScheduleBytes(*month, *replayed, "fuzz.jx2", desktop);
    return 0;
}
