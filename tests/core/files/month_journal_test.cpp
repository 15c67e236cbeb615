/*
 * Tests the journal that records each edit of an open month, so edits can be recovered after a
 * crash. It covers the journal's record format, how a month is split into parts that a record
 * replaces, and recovery and cleanup through the file commands. Session wraps a FileCommands with
 * journalling on; the month and journal files are on real disk in a temporary folder, while
 * settings are kept in memory. RunRandomEdits applies random edits through a Session and returns
 * the journal bytes, the byte offset where each record ends, and the month's bytes after each
 * record. The crash test cuts the journal at those offsets and replays what remains. The recovery
 * tests write a saved month and a cut journal, then open them with a scripted Yes or No.
 */
#include "core/files/month_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/files/file_commands.h"
#include "core/files/journal_format.h"
#include "core/files/journal_recovery.h"
#include "core/files/schedule_file.h"
#include "core/pairings/pairing_selection.h"
#include "fake_document_window.h"
#include "support/memory_files.h"
#include "support/quiet_desktop.h"
#include "support/random_edits.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::FakeDocumentWindow;
using testing::MemoryFiles;
using testing::ScriptedDesktop;
using testing::TempFolder;

// The fixed moment also names the file a set-aside journal is moved to.
DateTime ThirdOfJulyAt1405() {
    DateTime now;
    now.date = Date::FromDmy(3, 7, 2025);
    now.hour = 14;
    now.minute = 5;
    return now;
}

// Months are compared as working-file bytes with no window flags.
std::string BytesOf(const TSchedule& schedule) {
    return ScheduleBytes(schedule, FileKind::Working, {}).value();
}

// The bytes a month comes back as after its bytes are loaded: what a
// recovered month must equal.
std::string Reloaded(const std::string& bytes) {
    QuietDesktop quiet;
    auto month = std::make_unique<TSchedule>();
    month->DeleteAll();
    // Loading can normalise bytes, so a month opened through the commands is compared with this
    // round trip rather than with raw bytes.
    EXPECT_TRUE(LoadScheduleBytes(*month, bytes, "expected", quiet).loaded);
    return BytesOf(*month);
}

// The program as the file commands see it: a month file on disk, opened
// with its journal.
class Session {
  public:
    // Journalling is turned on before any open, so the open looks for an existing journal and
    // starts a new one.
    explicit Session(const std::string& path) : path_(path) { commands.KeepJournal(true); }

    // Opening through FileCommands runs the same recovery question a user would see.
    bool Open() { return commands.OpenNamedFile(path_); }
    // Edits answer No to their questions, as no one is there to ask.
    EditContext Edit() { return {schedule, quiet, selection}; }

    // The scripted desktop answers the file commands' questions, while edits use the quiet one.
    ScriptedDesktop desktop;
    QuietDesktop quiet;
    // Only settings are kept in memory; the month and its journal go through LocalFiles.
    MemoryFiles settingsFiles;
    Settings settings{"/config/tallow.ini", settingsFiles, "/home/scheduler"};
    RecentFiles recent{settings};
    FixedClock clock{ThirdOfJulyAt1405()};
    FakeDocumentWindow window;
    // The lambda empties the month before `commands`, declared later, takes a reference to it.
    std::unique_ptr<TSchedule> owned = [] {
        auto month = std::make_unique<TSchedule>();
        month->DeleteAll();
        return month;
    }();
    TSchedule& schedule = *owned;
    PairingSelection selection;
    FileServices services{desktop, LocalFiles(), settings, recent, clock};
    FileCommands commands{schedule, window, services};

  private:
    std::string path_;
};

// A generated month saved at `path`.
void WriteSampleMonth(const std::string& path, const sample::SampleOptions& options) {
    QuietDesktop quiet;
    std::unique_ptr<TSchedule> month = testing::BuildSampleSchedule(options, quiet);
    ASSERT_NE(month, nullptr);
    ASSERT_TRUE(SaveSchedule(*month, path, FileKind::Working, LocalFiles(), quiet));
}

// The same seed and status always generate the same twelve-employee, fourteen-pairing month.
sample::SampleOptions SmallMonth(uint64_t seed, const char* status) {
    sample::SampleOptions options;
    options.employees = 12;
    options.pairings = 14;
    options.status = status;
    options.seed = seed;
    return options;
}

// A journal written by random edits: the journal's bytes, where each record
// ends, and the month after each record (entry 0: the saved month).
struct JournalRun {
    // The journal and month bytes line up so that months[k] is the month after the first k
    // records, and months has one more entry than recordEnds.
    std::string saved;
    std::string journal;
    std::vector<size_t> recordEnds;
    std::vector<std::string> months;
};

JournalRun RunRandomEdits(const TempFolder& folder, uint64_t seed, const char* status, int edits) {
    JournalRun run;
    const std::string path = folder / "M.jx2";
    WriteSampleMonth(path, SmallMonth(seed, status));
    Session session(path);
    EXPECT_TRUE(session.Open());
    // A journal must already be running straight after the open, or no edit would be recorded.
    EXPECT_TRUE(session.commands.Journal().Active());
    run.saved = TempFolder::Read(path);
    // Entry 0 is taken from the opened schedule, so every entry comes from the same encoding path.
    run.months.push_back(BytesOf(session.schedule));
    std::mt19937 rng(static_cast<uint32_t>(seed));
    EditContext edit = session.Edit();
    for (int i = 0; i < edits; ++i) {
        const JournalHint hint = testing::RandomEdit(edit, rng);
        // Edits that change nothing append no record, so offsets and months are kept only when the
        // Appended count moves.
        const int before = session.commands.Journal().Appended();
        session.commands.JournalEdits(hint);
        if (session.commands.Journal().Appended() != before) {
            // Length is the journal's byte length after this record, which is the offset where the
            // record ends.
            run.recordEnds.push_back(session.commands.Journal().Length());
            run.months.push_back(BytesOf(session.schedule));
        }
    }
    // The run ends with two assignments as a board click records them, the
    // records the crash test cuts at every byte.
    const int appended = session.commands.Journal().Appended();
    // Seats are tried in order until two more records are appended or no seats remain.
    for (int seat = 0; session.commands.Journal().Appended() < appended + 2 &&
                       seat <= session.schedule.lastPairing;
         ++seat) {
        // A negative day means the seat has no open day, and the row loop is skipped.
        const int day = testing::OpenDayOf(session.schedule, seat, 0);
        for (int row = 0; day >= 0 && row < session.schedule.RowsInUse(); ++row) {
            // The first row that accepts the pairing is used, and the break keeps it to one record
            // per seat.
            if (AssignPairing(edit, row, seat, day, true) == AssignResult::Placed) {
                // The hint names only the changed row and seat, as a board click does.
                session.commands.JournalEdits(testing::Rows({row}, {seat}));
                run.recordEnds.push_back(session.commands.Journal().Length());
                run.months.push_back(BytesOf(session.schedule));
                break;
            }
        }
    }
    EXPECT_EQ(session.commands.Journal().Appended(), appended + 2);
    // The journal holds every change: nothing is left to record.
    session.commands.JournalEdits(EverythingChanged());
    EXPECT_EQ(run.months.back(), BytesOf(session.schedule));
    // The file keeps zeros ahead of the records.
    const std::string file = TempFolder::Read(JournalName(path));
    // Cutting at Length drops the zero padding that follows the records.
    run.journal = file.substr(0, session.commands.Journal().Length());
    // A result of npos proves that only zeros follow the last record.
    EXPECT_EQ(file.find_first_not_of('\0', run.journal.size()), std::string::npos);
    return run;
}

TEST(JournalFormatTest, RecordsReadBackAsWritten) {
    // A record holds a seat count, a row count and a list of changes, each a part, an index and
    // its bytes.
    JournalRecord first{3, 2, {{MonthPart::Head, 0, "head"}, {MonthPart::Row, 1, "row one"}}};
    // The leading NUL shows that payload bytes are carried by length, not ended by a terminator.
    JournalRecord second{4, 2, {{MonthPart::Seat, 3, std::string("\0seat", 5)}}};
    // The header carries the base fingerprint, which must read back as 77.
    const std::string bytes = JournalHeader(77) + EncodeRecord(first) + EncodeRecord(second);

    const JournalContents contents = ReadJournal(bytes);
    EXPECT_TRUE(contents.headerGood);
    EXPECT_EQ(contents.baseFingerprint, 77u);
    EXPECT_EQ(contents.records, (std::vector<JournalRecord>{first, second}));
    EXPECT_EQ(contents.goodLength, bytes.size());
    EXPECT_FALSE(contents.damagedTail);
}

TEST(JournalFormatTest, DamageEndsTheReadableJournal) {
    const JournalRecord good{1, 1, {{MonthPart::Tail, 0, "tail"}}};
    const std::string header = JournalHeader(5);
    const std::string record = EncodeRecord(good);
    const size_t end = header.size() + record.size();
    // XOR with 0x40 changes one bit at the given offset.
    auto flip = [](std::string bytes, size_t at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
        return bytes;
    };
    // The damage in each frame case falls in the second record, so the first still reads back
    // whole.
    const std::string twice = header + record + record;
    struct Case {
        const char* what;
        std::string bytes;
        size_t records;
        bool headerGood;
    };
    // The offsets past `end` fall inside the second record, at the field each name gives; the last
    // three cases have intact frames but contents the reader rejects, so no record is kept while
    // the header stays good.
    const Case cases[] = {
        {"a bad magic", flip(twice, 0), 0, false},
        {"a header cut short", header.substr(0, 10), 0, false},
        {"a flipped payload byte", flip(twice, end + 12), 1, true},
        {"a flipped checksum", flip(twice, end + 5), 1, true},
        {"a length past the end", flip(twice, end + 3), 1, true},

        {"an index past the count", header + EncodeRecord({1, 1, {{MonthPart::Row, 1, "row"}}}), 0,
         true},
        {"a count past the tables", header + EncodeRecord({kMaxPairings + 1, 1, {}}), 0, true},
        {"an unknown part", header + EncodeRecord({1, 1, {{static_cast<MonthPart>(9), 0, "x"}}}), 0,
         true},
    };
    // Zeros after the records are room kept for more, not damage.
    const JournalContents padded = ReadJournal(header + record + std::string(4096, '\0'));
    EXPECT_EQ(padded.records.size(), 1u);
    EXPECT_EQ(padded.goodLength, end);
    EXPECT_FALSE(padded.damagedTail);
    // A partial frame ahead of the zeros counts as damage, unlike zeros alone.
    const JournalContents tornInZeros =
        ReadJournal(header + record + record.substr(0, 9) + std::string(4096, '\0'));
    EXPECT_EQ(tornInZeros.records.size(), 1u);
    EXPECT_TRUE(tornInZeros.damagedTail);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JournalContents contents = ReadJournal(c.bytes);
        EXPECT_EQ(contents.headerGood, c.headerGood);
        EXPECT_EQ(contents.records.size(), c.records);
        if (c.headerGood) {
            EXPECT_TRUE(contents.damagedTail);
            // Every record in these cases has the same size, so the good length is the header plus
            // whole records.
            EXPECT_EQ(contents.goodLength, header.size() + c.records * record.size());
        }
    }
}

TEST(MonthPartsTest, JoinedPartsAreTheFileAndARecordMovesThemToTheEditedMonth) {
    QuietDesktop quiet;
    std::unique_ptr<TSchedule> month = testing::BuildSampleSchedule(SmallMonth(3, "CA"), quiet);
    ASSERT_NE(month, nullptr);
    // PartsOf splits a month into a head, one part per seat, one part per row and a tail;
    // JoinParts puts them back together into exactly the file bytes.
    const MonthParts before = PartsOf(*month, {}).value();
    EXPECT_EQ(JoinParts(before), BytesOf(*month));

    PairingSelection selection;
    EditContext edit{*month, quiet, selection};
    const int seat = 0;
    const int day = testing::OpenDayOf(*month, seat, 0);
    ASSERT_GE(day, 0);
    ASSERT_EQ(AssignPairing(edit, 2, seat, day, true), AssignResult::Placed);
    // Inserting an employee shifts the rows below it and adds one, so many row parts differ.
    ASSERT_EQ(month->InsertEmployee(1, "NEW N", 999999, quiet), RosterEditResult::Done);

    const MonthParts after = PartsOf(*month, {}).value();
    // The counts come first so ApplyRecord can resize the seat and row lists before it places the
    // changed parts.
    JournalRecord record{static_cast<uint32_t>(after.seats.size()),
                         static_cast<uint32_t>(after.rows.size()),
                         {{MonthPart::Head, 0, after.head}, {MonthPart::Tail, 0, after.tail}}};
    for (size_t i = 0; i < after.seats.size(); ++i) {
        // Indices past the old size are new parts and always go into the record.
        if (i >= before.seats.size() || before.seats[i] != after.seats[i]) {
            record.changes.push_back({MonthPart::Seat, static_cast<uint32_t>(i), after.seats[i]});
        }
    }
    for (size_t i = 0; i < after.rows.size(); ++i) {
        if (i >= before.rows.size() || before.rows[i] != after.rows[i]) {
            record.changes.push_back({MonthPart::Row, static_cast<uint32_t>(i), after.rows[i]});
        }
    }
    MonthParts replayed = before;
    ApplyRecord(replayed, record);
    EXPECT_EQ(JoinParts(replayed), BytesOf(*month));
}

// The crash test: a journal of random edits cut at every byte of its last
// records and at random points reads back as exactly the records before the
// cut, and replays to exactly the month after the last of them.
class JournalCrashTest : public ::testing::TestWithParam<std::pair<uint64_t, const char*>> {};

TEST_P(JournalCrashTest, ACutJournalRecoversTheMonthAfterItsLastCompleteRecord) {
    TempFolder folder;
    const auto [seed, status] = GetParam();
    const JournalRun run = RunRandomEdits(folder, seed, status, 40);
    // At least ten records leaves enough for the last-two cuts below, which index three from the
    // end.
    ASSERT_GE(run.recordEnds.size(), 10u);
    const JournalContents whole = ReadJournal(run.journal);
    ASSERT_EQ(whole.records.size(), run.recordEnds.size());

    QuietDesktop quiet;
    auto saved = std::make_unique<TSchedule>();
    saved->DeleteAll();
    ASSERT_TRUE(LoadScheduleBytes(*saved, run.saved, "saved", quiet).loaded);
    // k runs from 0, where the empty prefix must replay to the saved month, up to the whole
    // journal.
    for (size_t k = 0; k <= whole.records.size(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<JournalRecord> prefix(whole.records.begin(),
                                                whole.records.begin() + static_cast<long>(k));
        EXPECT_EQ(ReplayedBytes(*saved, {}, prefix).value(), run.months[k]);
    }

    // Every byte of the last two records. The reader goes record by record,
    // so the journal from the third-last record's end on, behind the header,
    // reads as the end of the whole one does.
    const size_t from = run.recordEnds[run.recordEnds.size() - 3];
    const std::string lastTwo =
        run.journal.substr(0, kJournalHeaderBytes) + run.journal.substr(from);
    // These are the offsets in `lastTwo` where zero, one and two complete records end.
    const std::vector<size_t> lastEnds = {
        kJournalHeaderBytes, kJournalHeaderBytes + run.recordEnds.end()[-2] - from, lastTwo.size()};
    for (size_t cut = kJournalHeaderBytes; cut <= lastTwo.size(); ++cut) {
        const JournalContents contents = ReadJournal(std::string_view(lastTwo).substr(0, cut));
        // For example, a cut anywhere from lastEnds[1] to one byte before lastEnds[2] leaves
        // exactly one complete record.
        const size_t complete = cut < lastEnds[1] ? 0 : (cut < lastEnds[2] ? 1 : 2);
        ASSERT_EQ(contents.records.size(), complete) << "cut at " << cut;
        ASSERT_TRUE(
            std::equal(contents.records.begin(), contents.records.end(), whole.records.end() - 2))
            << "cut at " << cut;
        ASSERT_EQ(contents.goodLength, lastEnds[complete]) << "cut at " << cut;
        // Any bytes past the last complete record count as a damaged tail, and a cut exactly on an
        // end does not.
        ASSERT_EQ(contents.damagedTail, cut != lastEnds[complete]) << "cut at " << cut;
    }

    // Random cuts anywhere in the whole journal, the header included.
    std::mt19937 rng(static_cast<uint32_t>(seed) * 7u);
    for (int i = 0; i < 100; ++i) {
        const size_t cut = std::uniform_int_distribution<size_t>(0, run.journal.size())(rng);
        const JournalContents contents = ReadJournal(std::string_view(run.journal).substr(0, cut));
        // upper_bound counts the record ends at or before the cut; with ends at 100 and 180, a cut
        // at 180 gives 2 and a cut at 179 gives 1.
        const auto complete = static_cast<size_t>(
            std::upper_bound(run.recordEnds.begin(), run.recordEnds.end(), cut) -
            run.recordEnds.begin());
        // The header reads as good only once all of its bytes are present.
        ASSERT_EQ(contents.headerGood, cut >= kJournalHeaderBytes) << "cut at " << cut;
        ASSERT_EQ(contents.records.size(), complete) << "cut at " << cut;
        ASSERT_TRUE(
            std::equal(contents.records.begin(), contents.records.end(), whole.records.begin()))
            << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedMonths, JournalCrashTest,
                         ::testing::Values(std::make_pair(uint64_t{1}, "CA"),
                                           std::make_pair(uint64_t{2}, "FO"),
                                           std::make_pair(uint64_t{5}, "FA")));

// Opening the month after a crash: Yes recovers through the file commands,
// a cut tail is named, and the journal goes on where the good records end.
TEST(JournalRecoveryTest, OpeningAfterACrashRecoversTheEditsUpToTheCut) {
    TempFolder folder;
    const JournalRun run = RunRandomEdits(folder, 11, "CA", 30);
    // Four or more records keep the four cases distinct and keep the recordEnds[last - 2] index
    // valid.
    ASSERT_GE(run.recordEnds.size(), 4u);
    const std::string path = folder / "M.jx2";
    struct Case {
        const char* what;
        size_t cut;
        size_t records;
        bool damaged;
    };
    const size_t last = run.recordEnds.size();
    // The cases in order: the whole journal; three bytes into the last record; one byte short of
    // its end; twenty bytes past the header.
    const Case cases[] = {
        {"the whole journal", run.journal.size(), last, false},
        {"a record cut in its frame", run.recordEnds[last - 2] + 3, last - 1, true},
        {"a record cut in its payload", run.journal.size() - 1, last - 1, true},
        {"the first record cut", kJournalHeaderBytes + 20, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are rewritten for each case because the previous open changed the journal.
        TempFolder::Write(path, run.saved);
        TempFolder::Write(JournalName(path), run.journal.substr(0, c.cut));
        Session session(path);
        // The recovery question is asked only when there are records to recover, so a case with
        // none scripts no answer and expects no messages.
        if (c.records > 0) {
            session.desktop.Answer(Answer::Yes);
        }
        ASSERT_TRUE(session.Open());
        EXPECT_EQ(BytesOf(session.schedule), Reloaded(run.months[c.records]));
        // Recovered edits are not saved yet, so the month is marked modified.
        EXPECT_EQ(session.schedule.modified, c.records > 0 ? 1 : 0);
        if (c.records > 0) {
            ASSERT_FALSE(session.desktop.messages.empty());
            EXPECT_NE(session.desktop.messages[0].text.find(std::to_string(c.records) + " edits"),
                      std::string::npos);
            ASSERT_EQ(session.desktop.messages.size(), c.damaged ? 2u : 1u);
            if (c.damaged) {
                EXPECT_EQ(session.desktop.messages[1].text,
                          std::to_string(c.records) +
                              " edits were recovered. The journal's last record was incomplete "
                              "and was left out.");
            }
            // The damaged tail is cut off: the journal reads whole again.
            const JournalContents kept = ReadJournal(TempFolder::Read(JournalName(path)));
            EXPECT_EQ(kept.records.size(), c.records);
            EXPECT_FALSE(kept.damagedTail);
        } else {
            EXPECT_TRUE(session.desktop.messages.empty());
            EXPECT_EQ(BytesOf(session.schedule), Reloaded(run.saved));
        }
    }
}

// With No, the old journal is moved to a name built from the path and the clock's moment, a new
// empty journal takes its place, and the month opens as saved.
TEST(JournalRecoveryTest, NoKeepsTheJournalAsideAndOpensTheSavedMonth) {
    TempFolder folder;
    const JournalRun run = RunRandomEdits(folder, 4, "FO", 10);
    const std::string path = folder / "M.jx2";
    TempFolder::Write(JournalName(path), run.journal);
    Session session(path);
    session.desktop.Answer(Answer::No);

    ASSERT_TRUE(session.Open());
    EXPECT_EQ(BytesOf(session.schedule), Reloaded(run.saved));
    EXPECT_EQ(session.schedule.modified, 0);
    EXPECT_EQ(TempFolder::Read(path + " 2025-07-03 1405.journal"), run.journal);
    EXPECT_TRUE(ReadJournal(TempFolder::Read(JournalName(path))).records.empty());
}

// The saved file now differs from the one the journal started from, so its base fingerprint no
// longer matches and the journal is set aside without a question.
TEST(JournalRecoveryTest, AJournalOfAnotherVersionOfTheFileIsSetAsideUnasked) {
    TempFolder folder;
    const JournalRun run = RunRandomEdits(folder, 6, "CA", 10);
    const std::string path = folder / "M.jx2";
    // The month was saved again after the journal began (the program
    // stopped between the save and emptying the journal).
    TempFolder::Write(path, run.months.back());
    TempFolder::Write(JournalName(path), run.journal);
    Session session(path);

    ASSERT_TRUE(session.Open());
    EXPECT_TRUE(session.desktop.messages.empty());
    EXPECT_EQ(BytesOf(session.schedule), Reloaded(run.months.back()));
    EXPECT_TRUE(std::filesystem::exists(path + " 2025-07-03 1405.journal"));
}

TEST(JournalLifecycleTest, SaveEmptiesTheJournalAndClosingWithoutSavingDeletesIt) {
    TempFolder folder;
    const std::string path = folder / "M.jx2";
    WriteSampleMonth(path, SmallMonth(8, "CA"));
    Session session(path);
    ASSERT_TRUE(session.Open());
    std::mt19937 rng(8);
    EditContext edit = session.Edit();
    // Edits that change nothing append no record, so the loop runs until three records exist.
    while (session.commands.Journal().Appended() < 3) {
        session.commands.JournalEdits(testing::RandomEdit(edit, rng));
    }
    EXPECT_EQ(ReadJournal(TempFolder::Read(JournalName(path))).records.size(), 3u);

    // Save empties the journal and bases it on a fingerprint of the newly written file.
    ASSERT_TRUE(session.commands.Save());
    const JournalContents afterSave = ReadJournal(TempFolder::Read(JournalName(path)));
    EXPECT_TRUE(afterSave.headerGood);
    EXPECT_TRUE(afterSave.records.empty());
    EXPECT_EQ(afterSave.baseFingerprint, Fingerprint(TempFolder::Read(path)));

    while (session.commands.Journal().Appended() < 4) {
        session.commands.JournalEdits(testing::RandomEdit(edit, rng));
    }
    // Answering No lets CanClose proceed without saving, and the journal file is removed.
    session.desktop.Answer(Answer::No);
    ASSERT_TRUE(session.commands.CanClose());
    EXPECT_FALSE(std::filesystem::exists(JournalName(path)));
}

}  // namespace
}  // namespace tallow
