// Every way a pairing load can fail or stop, what it says and what it leaves;
// the event log and the progress of a load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/import/pairing_import.h"
#include "core/import/segment_summary.h"
#include "prg_fixture.h"
#include "support/temp_folder.h"

namespace tallow::testing {
namespace {

// The first of the two messages a failed read shows; the second lists the pairing numbers reached
// so far, as the short-line test checks with "8100 8101 ".
constexpr const char* kReadFailure =
    "File Error - Unable to Load Pairings from this file. See Next Message Box for Progress";

// A schedule whose table holds one seat from an earlier load.
std::unique_ptr<TSchedule> LoadedSchedule() {
    auto schedule = MonthSchedule();
    // Index 0 as the last entry means one stored seat. The tests read lastPairing 0 and number
    // 4242 afterwards to tell an untouched table from one the load cleared, which reads -1 and 0.
    schedule->lastPairing = 0;
    schedule->lastImportedPairing = 0;
    schedule->pairings[0].number = 4242;
    return schedule;
}

TEST(PairingImportFailures, AFileThatDoesNotStartWithAHeaderChangesNothing) {
    // Each content lacks a leading '1': it is empty, has its first character dropped, starts with
    // a space or a newline, or is raw bytes.
    const std::string contents[] = {
        "",
        Join(TwoDayPairing()).substr(1),
        " " + Join(TwoDayPairing()),
        std::string("\0\x01\x02\xff", 4),
        "\n" + Join(TwoDayPairing()),
    };
    for (const std::string& content : contents) {
        auto schedule = LoadedSchedule();
        ScriptedDesktop desktop;
        const PairingImportResult result =
            ImportPairingText(*schedule, content, "V8", false, desktop);
        // The file is rejected before any reading starts, so no progress window opens, no caption
        // is returned and the earlier seat stays in place.
        EXPECT_FALSE(result.loaded);
        ASSERT_EQ(desktop.messages.size(), 1U);
        EXPECT_EQ(desktop.messages[0].text,
                  "This does not appear to be a valid PRG file. The first char should be 1");
        EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(schedule->lastPairing, 0);
        EXPECT_EQ(schedule->pairings[0].number, 4242);
        EXPECT_TRUE(desktop.progress.empty());
        EXPECT_TRUE(result.caption.empty());
    }
}

// MemoryFiles holds no such path, so opening fails. The message text is the path itself, and the
// folder is still saved in the settings.
TEST(PairingImportFailures, AFileThatCannotBeOpenedIsNamedAndItsFolderRemembered) {
    auto schedule = LoadedSchedule();
    ScriptedDesktop desktop;
    MemoryFiles files;
    // The settings are backed by the same MemoryFiles, so the ini it writes can be inspected in
    // files.files, as the next test does.
    Settings settings("/config/tallow.ini", files, "/home/user");
    const PairingImportResult result =
        LoadPairingFile(*schedule, "/data/prg/JAN24.PRG", "V8", false, desktop, files, settings);
    EXPECT_FALSE(result.loaded);
    ASSERT_EQ(desktop.messages.size(), 1U);
    EXPECT_EQ(desktop.messages[0].text, "/data/prg/JAN24.PRG");
    EXPECT_EQ(desktop.messages[0].caption, "Unable to Open File");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
    // The folder is the path with its file name removed: "/data/prg/JAN24.PRG" gives "/data/prg".
    EXPECT_EQ(settings.Text(keys::LastPRGPath), "/data/prg");
    EXPECT_EQ(schedule->pairings[0].number, 4242);
}

TEST(PairingImportFailures, AFileThatOpensIsLoadedAndItsFolderRemembered) {
    auto schedule = LoadedSchedule();
    ScriptedDesktop desktop;
    MemoryFiles files;
    files.files["/data/prg/JAN24.PRG"] = Join(TwoDayPairing());
    Settings settings("/config/tallow.ini", files, "/home/user");
    const PairingImportResult result =
        LoadPairingFile(*schedule, "/data/prg/JAN24.PRG", "V8", false, desktop, files, settings);
    EXPECT_TRUE(result.loaded);
    // The earlier table already held one seat and still counts one afterwards, so the loaded
    // pairing replaces that seat rather than adding to it.
    EXPECT_EQ(schedule->SeatCount(), 1);
    EXPECT_EQ(settings.Text(keys::LastPRGPath), "/data/prg");
    // The setting reaches the ini text under the key LastPrgPath, not only the in-memory value.
    EXPECT_NE(files.files["/config/tallow.ini"].find("LastPrgPath=/data/prg"), std::string::npos);
}

// Each case cuts one record type to shortest - 1 and to shortest characters. seats is what the
// whole file stores when the cut line is read at the full shortest length.
struct ShortLineCase {
    std::string name;
    std::string line;
    size_t shortest;  // the length from which the line is read
    int32_t seats;    // stored from a line of that length
};

// A complete pairing V8100, then V8101 with one record cut short.
std::vector<std::string> WithCutRecord(const std::string& line, size_t length) {
    std::vector<std::string> lines = TwoDayPairing("20240105", "V8100");
    PrgHeader header;
    // Only a header line starts a pairing by itself. Any other record gets a default header in
    // front, and the progress text shows that pairing as 8101.
    if (line[0] != '1') {
        lines.push_back(header.Line());
    }
    lines.push_back(line.substr(0, length));
    return lines;
}

TEST(PairingImportFailures, ATextFieldBeyondTheEndOfItsLineFailsTheLoad) {
    PrgDuty duty;
    // A cut header read at its shortest length stores no seat, so only V8100 counts. Each other
    // record type adds V8101's seat, giving 2.
    const ShortLineCase cases[] = {
        {"header", PrgHeader{}.Line(), 113, 1},  // no complement, no seat
        {"leg", PrgLeg{}.Line(), 43, 2},         {"deadhead", PrgDeadhead{}.Line(), 83, 2},
        {"surface", PrgSurface{}.Line(), 44, 2}, {"duty", duty.Line(), 59, 2},
    };
    for (const ShortLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto schedule = LoadedSchedule();
            // The employee holds seat 0 on day index 4, so the test can show that a failed load
            // also frees that day.
            schedule->employeeCount = 1;
            schedule->employees[0].dayPairing[4] = 0;
            ScriptedDesktop desktop;
            const PairingImportResult result = ImportPairingText(
                *schedule, Join(WithCutRecord(c.line, c.shortest - 1)), "V8", false, desktop);
            EXPECT_FALSE(result.loaded);
            ASSERT_EQ(desktop.messages.size(), 2U);
            EXPECT_EQ(desktop.messages[0].text, kReadFailure);
            EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
            EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
            // Each pairing number begun is followed by one space, up to and including the one
            // whose record could not be read.
            EXPECT_EQ(desktop.messages[1].text, "8100 8101 ");
            EXPECT_EQ(desktop.messages[1].caption, "Pair Loading Progress");
            EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Stop);
            // The table is left empty, and nobody holds a seat of it.
            EXPECT_EQ(schedule->lastPairing, -1);
            EXPECT_EQ(schedule->lastImportedPairing, -1);
            EXPECT_EQ(schedule->pairings[0].number, 0);
            EXPECT_TRUE(schedule->pairings[0].displayText.empty());
            EXPECT_EQ(schedule->employees[0].dayPairing[4], kDayFree);
            EXPECT_TRUE(result.caption.empty());
            EXPECT_TRUE(result.pairingReport.empty());
            // Only the loading window was opened, and it is closed on failure. The USA scan window
            // seen in the progress test never appears.
            ASSERT_EQ(desktop.progress.size(), 1U);
            EXPECT_TRUE(desktop.progress[0].closed);
        }
        // At exactly shortest characters the same record loads silently, which pins the boundary
        // to one character.
        auto schedule = LoadedSchedule();
        ScriptedDesktop desktop;
        const PairingImportResult result = ImportPairingText(
            *schedule, Join(WithCutRecord(c.line, c.shortest)), "V8", false, desktop);
        EXPECT_TRUE(result.loaded);
        EXPECT_EQ(desktop.MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(schedule->SeatCount(), c.seats);
    }
}

// These records are cut before any text field, or are unknown, and they load without a message: a
// duty with no start time, a duty with blanks where its time would be, a header cut to 72, the
// two-character "2V" and a type-7 record.
TEST(PairingImportFailures, ShortRecordsThatNeedNoTextAreRead) {
    auto schedule = MonthSchedule();
    ScriptedDesktop desktop;
    PrgHeader later;
    later.date = "20240112";
    const std::vector<std::string> lines = {
        TwoDayPairing()[0],
        PrgDuty{}.Line().substr(0, 30),  // no start time
        PrgDuty{}.Line().substr(0, 32).replace(30, 2, "  "),
        later.Line().substr(0, 72),
        "2V",  // too short for an equipment digit
        "7V8101 a record of an unknown type",
    };
    const PairingImportResult result =
        ImportPairingText(*schedule, Join(lines), "V8", false, desktop);
    EXPECT_TRUE(result.loaded);
    EXPECT_TRUE(desktop.messages.empty());
    ASSERT_EQ(schedule->SeatCount(), 1);
    // The cut header's date reads as 0 and marks no day.
    int operating = 0;
    // Only the first header's day is marked. The cut later header's date adds nothing, so one
    // operating day is expected.
    for (int32_t value : schedule->pairings[0].operates) {
        operating += value != 0 ? 1 : 0;
    }
    EXPECT_EQ(operating, 1);
}

TEST(PairingImportFailures, ALineLongerThan998CharactersFailsTheLoad) {
    // A 998-character line still loads. At 999 or more the read fails with the two-message failure
    // and no seat is stored.
    for (const size_t length : {998U, 999U, 5000U}) {
        SCOPED_TRACE(length);
        auto schedule = MonthSchedule();
        ScriptedDesktop desktop;
        std::vector<std::string> lines = TwoDayPairing();
        // The padded line goes in right after the header, so it is read inside the pairing rather
        // than after it.
        lines.insert(lines.begin() + 1, "9" + std::string(length - 1, 'x'));
        const PairingImportResult result =
            ImportPairingText(*schedule, Join(lines), "V8", false, desktop);
        EXPECT_EQ(result.loaded, length <= 998);
        EXPECT_EQ(desktop.messages.size(), length <= 998 ? 0U : 2U);
        EXPECT_EQ(schedule->SeatCount(), length <= 998 ? 1 : 0);
    }
}

// The stored sourceText equals the LF-joined text, so each CR is dropped along with its LF.
TEST(PairingImportFailures, WindowsLineEndsAreReadAsLineEnds) {
    auto schedule = MonthSchedule();
    ScriptedDesktop desktop;
    std::string content;
    for (const std::string& line : TwoDayPairing()) {
        content += line + "\r\n";
    }
    ImportPairingText(*schedule, content, "V8", false, desktop);
    ASSERT_EQ(schedule->SeatCount(), 1);
    EXPECT_EQ(schedule->pairings[0].sourceText, Join(TwoDayPairing()));
}

// The only pairing is C8101, while the selection is "V8". The load still reports loaded, but it
// shows a Stop message and leaves the table cleared.
TEST(PairingImportFailures, NoPairingOfTheSelectionLeavesAnEmptyTable) {
    auto schedule = LoadedSchedule();
    ScriptedDesktop desktop;
    const PairingImportResult result = ImportPairingText(
        *schedule, Join(TwoDayPairing("20240105", "C8101")), "V8", false, desktop);
    EXPECT_TRUE(result.loaded);
    ASSERT_EQ(desktop.messages.size(), 1U);
    EXPECT_EQ(desktop.messages[0].text, "Unable to load pairings from this file");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(schedule->lastPairing, -1);
    EXPECT_EQ(schedule->lastImportedPairing, -1);
    EXPECT_EQ(schedule->pairings[0].number, 0);
    // A caption is returned even though no seat was stored, while the pairing report stays empty.
    EXPECT_EQ(result.caption, "Tallowbright - JAN24.jx2");
    EXPECT_TRUE(result.pairingReport.empty());
    // The segment summary is built from the whole file all the same.
    EXPECT_NE(schedule->segmentSummary.find("YVR-YYC"), std::string::npos);
}

// `count` one-header pairings of two captains each.
std::string TwoCaptainPairings(int count) {
    std::string content;
    PrgHeader header;
    header.complement = "CA02";
    // Each header with complement CA02 yields two seats, so count pairings make 2 * count seats.
    for (int k = 0; k < count; ++k) {
        // k % 1000 keeps the number three digits wide, so from k = 1000 the designators repeat
        // from V8000.
        header.designator = "V8" + Digits(k % 1000, 3);
        content += header.Line() + "\n";
    }
    return content;
}

// The table takes kMaxPairings (3000) seats. 1500 pairings fill it exactly and load cleanly, and a
// 1501st header then stops the load with a message.
TEST(PairingImportTableFull, StopsAtTheNextHeaderOnce3000SeatsAreStored) {
    struct FullCase {
        std::string content;
        bool loaded;
        int32_t seats;
    };
    PrgHeader single;
    single.designator = "V8999";
    single.complement = "CA01";
    // The last two cases start from 2999 seats: a further one-seat pairing fits, but a two-seat
    // pairing stores only its first seat before the load stops.
    const FullCase cases[] = {
        {TwoCaptainPairings(1500), true, 3000},
        {TwoCaptainPairings(1501), false, 3000},
        {TwoCaptainPairings(1499) + single.Line() + "\n", true, 2999},
        // The last pairing's second seat has no room left.
        {TwoCaptainPairings(1499) + single.Line() + "\n" + TwoCaptainPairings(1), false, 3000},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.seats);
        auto schedule = MonthSchedule();
        ScriptedDesktop desktop;
        const PairingImportResult result =
            ImportPairingText(*schedule, c.content, "V8", false, desktop);
        EXPECT_EQ(result.loaded, c.loaded);
        EXPECT_EQ(schedule->SeatCount(), c.seats);
        // lastImportedPairing is the index of the last stored seat, so it is always one less than
        // the seat count.
        EXPECT_EQ(schedule->lastImportedPairing, c.seats - 1);
        EXPECT_EQ(schedule->pairings[kMaxPairings].number, 0) << "the spare entry stays unused";
        if (c.loaded) {
            EXPECT_TRUE(desktop.messages.empty());
        } else {
            ASSERT_EQ(desktop.messages.size(), 1U);
            EXPECT_EQ(desktop.messages[0].text,
                      "Maximum Number of Pairings Reached. Not all Pairings Loaded");
            EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
        }
        // The seats that were stored are finished like a whole file.
        EXPECT_FALSE(result.pairingReport.empty());
        // The last stored seat is entry 2999, or 2998 when only 2999 were stored. Its computed
        // length shows the finishing steps also ran after a stopped load.
        EXPECT_EQ(schedule->pairings[2999 - (c.seats == 2999 ? 1 : 0)].lengthDays, 2);
    }
}

TEST(PairingImportTableFull, SegmentSummaryCoversTheLinesAfterTheTableFilled) {
    auto schedule = MonthSchedule();
    ScriptedDesktop desktop;
    // The 1500 two-seat pairings fill the table, so V8102 is read after it is full and is never
    // stored.
    const std::string content = TwoCaptainPairings(1500) + Join(TwoDayPairing("20240106", "V8102"));
    ImportPairingText(*schedule, content, "V8", false, desktop);
    ASSERT_EQ(schedule->SeatCount(), kMaxPairings);
    // The summary matches one built from the whole content, V8102's lines included.
    EXPECT_EQ(schedule->segmentSummary, BuildSegmentSummary(content));
    EXPECT_NE(schedule->segmentSummary.find("YVR-YYC"), std::string::npos);
}

TEST(PairingImportLog, WritesTheLoadAndEveryHeader) {
    TempFolder folder;
    auto schedule = MonthSchedule();
    ASSERT_TRUE(schedule->logFile.Open(folder / "log.txt"));
    ScriptedDesktop desktop;
    PrgHeader cut;
    // The header is cut to 74 characters, giving a pairing whose integer fields past the cut
    // cannot be read.
    cut.date = "20240112";
    ImportPairingText(*schedule,
                      Join(TwoDayPairing()) + cut.Line().substr(0, 74) + "\n" +
                          Join(TwoDayPairing("20240106", "V8102")),
                      "V8", false, desktop);
    schedule->logFile.Close();
    // The cut header logs two failed integer reads without failing the load. The index logged for
    // 8102 is still 0, the same as for the cut header, so it added no entry.
    EXPECT_EQ(TempFolder::Read(folder / "log.txt"),
              "BeginLoadPRGPairs\n"
              "ZeroDataBegin\n"
              "ZeroDataEnd\n"
              "Loading Pair 8101  Index is -1\n"
              "Loading Pair 8101  Index is 0\n"
              "Cannot GetInt. String too Short\n"
              "Cannot GetInt. String too Short\n"
              "Loading Pair 8102  Index is 0\n");
}

TEST(PairingImportProgress, ShowsTheReadPositionAndTheUsaScan) {
    auto schedule = MonthSchedule();
    ScriptedDesktop desktop;
    std::string content;
    // Twenty pairings give the gauge enough lines to show several distinct percentages.
    for (int k = 0; k < 20; ++k) {
        content += Join(TwoDayPairing("20240105", "V8" + Digits(k, 3)));
    }
    ImportPairingText(*schedule, content, "V8", false, desktop);
    // Two windows open in order: loading first, then the USA segment scan. Each is closed when its
    // step ends.
    ASSERT_EQ(desktop.progress.size(), 2U);
    const ProgressRecord& loading = desktop.progress[0];
    EXPECT_EQ(loading.title, "Loading PRG Pairings");
    EXPECT_TRUE(loading.closed);
    ASSERT_FALSE(loading.updates.empty());
    EXPECT_EQ(loading.updates.back(), (std::pair<std::string, int>{"Completed 100 of 100", 100}));
    // Strictly increasing: no percentage is shown twice and none goes backwards.
    for (size_t k = 1; k < loading.updates.size(); ++k) {
        EXPECT_LT(loading.updates[k - 1].second, loading.updates[k].second);
    }
    EXPECT_EQ(desktop.progress[1].title, "Scanning for USA Segments");
    EXPECT_TRUE(desktop.progress[1].closed);
    ASSERT_FALSE(desktop.progress[1].updates.empty());
    EXPECT_EQ(desktop.progress[1].updates.front().first, "Completed 0 of 1440");
}

// The gauge shows each percentage of the file that the read position reaches
// after a line, once, in order: with many lines to a percent, with lines that
// jump several percents, with CR LF ends and a last line without an end.
TEST(PairingImportProgress, ShowsEachPercentTheReadPositionReachesOnce) {
    std::string many;
    for (int k = 0; k < 60; ++k) {
        many += Join(TwoDayPairing("20240105", "V8" + Digits(k, 3)));
    }
    std::string windows;
    for (const char c : Join(TwoDayPairing())) {
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const std::string unended = Join(TwoDayPairing()) + "9 trailing record";
    for (const std::string& content : {many, windows, unended}) {
        std::vector<int> expected;
        // Each step advances end past the next newline, or to the end of the content for a last
        // line with no newline.
        for (size_t end = 0; end < content.size();) {
            const size_t newline = content.find('\n', end);
            end = newline == std::string::npos ? content.size() : newline + 1;
            // Integer percent of the file read so far. In a 200-byte file a line ending at byte
            // 150 gives 75, and the last line always gives 100.
            const auto value = static_cast<int>(end * 100 / content.size());
            // A percentage is added only when it differs from the previous one, so many short
            // lines within one percent appear once.
            if (expected.empty() || expected.back() != value) {
                expected.push_back(value);
            }
        }
        auto schedule = MonthSchedule();
        ScriptedDesktop desktop;
        // The CR LF content shows that the CR bytes count toward the read position, since expected
        // is computed over the raw bytes.
        ImportPairingText(*schedule, content, "V8", false, desktop);
        ASSERT_FALSE(desktop.progress.empty());
        std::vector<int> shown;
        for (const auto& update : desktop.progress[0].updates) {
            shown.push_back(update.second);
        }
        EXPECT_EQ(shown, expected) << content.size() << " bytes";
    }
}

}  // namespace
}  // namespace tallow::testing
