// The BAW and LIN files of a small hand-built month, record by record, and
// the failures of writing them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "baw_lin_fixture.h"
#include "core/platform/file_system.h"
#include "core/reports/baw_record.h"

namespace tallow::testing {
namespace {

// Three employees, an OPEN line and a placeholder row in April 2025.
class GoldenMonthTest : public ::testing::Test {
  protected:
    // Rows end up as OPEN 0, ADAMS 1, the placeholder 2, BAKER 3 and CLARK 4. The summary's "Blk"
    // numbers are these rows plus one.
    void SetUp() override {
        // Each list gives one hard time in minutes per day of the seat's pairing. 8101 sums to
        // 540, 8102 to 200 and 8103 to 600, the totals that appear in the LIN records.
        const int v8101 = month.AddSeat(8101, {300, 240});
        const int v8102 = month.AddSeat(8102, {200});
        const int v8103 = month.AddSeat(8103, {100, 200, 300});

        // Employee number 0 makes this the open-time line: kind O, line number 000 in the LIN
        // file.
        const int open = month.AddEmployee("OPEN", 0);
        month.Hold(open, v8102, 9);

        const int adams = month.AddEmployee("ADAMS A", 123456);
        month.Hold(adams, v8101, 2);
        for (int day = 9; day <= 15; ++day) {
            month.PlaceCode(adams, day, "VAC", "VA", 0, 0);
        }
        month.Hold(adams, v8103, 19);
        // Block time is written as minutes: 75 * 60 + 30 = 4530.
        month.Row(adams).blockHours = 75;
        month.Row(adams).blockMinutes = 30;
        // Slots 31 to 35 make up the carried-in time, here 120 + 60 = 180. Slot 36 lies outside
        // them, so its 999 must not show up in the 1320.
        month.Row(adams).history[31][kHistoryHard] = 120;
        month.Row(adams).history[33][kHistoryHard] = 60;
        month.Row(adams).history[36][kHistoryHard] = 999;  // after the five days counted

        // The placeholder number keeps this row out of both files and adds a "Not Exported" line
        // to the summary.
        const int placeholder = month.AddEmployee("CAPT LINES", kPlaceholderEmployee);
        month.Hold(placeholder, v8102, 4);

        const int baker = month.AddEmployee("BAKER B", 234567);
        month.Hold(baker, v8102, 0);
        // Starts at minute 1200 and lasts 720, so it runs to 1920, which is minute 480 of the next
        // day.
        month.PlaceCode(baker, 5, "RES", "RB", 1200, 720, true);
        // 1320 + 240 = 1560 passes midnight. A non-reserve code is cut at 1440 of its own day.
        month.PlaceCode(baker, 12, "OFC", "OF", 1320, 240);
        month.PlaceCode(baker, 20, "X1", "--", 0, 0);
        // Exported as a DC entry. The pairing is on day 0, day 1 follows it, so the entry lands on
        // day 2 (3 April).
        month.Row(baker).draftCredits = 300;
        month.Row(baker).blockHours = 40;
        month.Row(baker).blockMinutes = 5;

        const int clark = month.AddEmployee("CLARK C", 345678);
        // Reserve on day 29, the last day of April, so it ends on 1 May.
        month.PlaceCode(clark, 29, "RES", "RB", 1200, 720, true);
    }

    ExportMonth month;
};

// One BAW line per exported row, with sequences 001 to 004 in row order. OPEN takes 001 with
// number 0, and the placeholder takes none.
TEST_F(GoldenMonthTest, WritesTheBawFile) {
    month.Export(ExportMonth::Choice());

    EXPECT_EQ(month.File(kBawPath),
              "000000000 PV8001CA\n"
              "000123456 PV8002CA\n"
              "000234567 PV8003CA\n"
              "000345678 PV8004CA\n");
}

TEST_F(GoldenMonthTest, WritesTheLinFile) {
    month.Export(ExportMonth::Choice());

    // Each block record holds: 1, the prefix, a three-digit line number, the kind letter,
    // four-digit hard minutes, four-digit block minutes, the crew type and 01. Then come 48
    // blanks, and from column 68 the 38-character entries.
    const std::string expected =
        Record("0XJ 2504PV8") +
        // OPEN: number 000, kind O, the hard time of its one pairing.
        Record("1PV8000O02000000CA01" + Blanks(48) + "10XJ  V8102 250410" + Blanks(20)) +
        // ADAMS: the next real line is 002; carried-in 180 + pairings 540 + 600 hard;
        // the seven VAC days are one entry.
        Record("1PV8002L13204530CA01" + Blanks(48) + "10XJ  V8101 250403" + Blanks(20) + "99VA" +
               Blanks(14) + "2504100000" + "2504160000" + "10XJ  V8103 250420" + Blanks(20)) +
        // BAKER: reserve makes it P; DFC on the first day after the pairing's
        // following day; RB ends the next morning, OFC at 1440 of its day; X1
        // ("--") is left out.
        Record("1PV8003P02002405CA01" + Blanks(48) + "10XJ  V8102 250401" + Blanks(20) + "99DC" +
               Blanks(14) + "2504030720" + "2504030721" + "R2XJ" + Blanks(14) + "2504061200" +
               "2504070480" + "99OF" + Blanks(14) + "2504131320" + "2504131440") +
        // CLARK: an RB on the last day ends on 1 May.
        Record("1PV8004P00000000CA01" + Blanks(48) + "R2XJ" + Blanks(14) + "2504301200" +
               "2505010480");
    EXPECT_EQ(month.File(kLinPath), expected);
}

TEST_F(GoldenMonthTest, ReportsEachLeftOutRowAndTheEnd) {
    month.Export(ExportMonth::Choice());

    EXPECT_EQ(month.summary, (std::vector<std::string>{
                                 "Blk 1 is Exported as OpenTime. Emp Num is 0",
                                 "Blk 3 Capt Pairings-LineIndoc. Not Exported",
                                 "Export Completed",
                             }));
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    const Message& done = month.desktop.messages[0];
    EXPECT_EQ(done.text, "Finished Exporting to Vellumix format");
    EXPECT_EQ(done.caption, "Tallowbright");
    EXPECT_EQ(done.icon, MessageIcon::Information);
}

// Copies the five rows so the day tables can be compared after the export.
TEST_F(GoldenMonthTest, ChangesOnlyTheExportMarks) {
    const std::vector<TPilot> before(month.schedule.employees.begin(),
                                     month.schedule.employees.begin() + 5);
    month.Export(ExportMonth::Choice());

    for (int row = 0; row < 5; ++row) {
        const TPilot& after = month.Row(row);
        const TPilot& was = before[static_cast<size_t>(row)];
        EXPECT_EQ(after.dayPairing, was.dayPairing) << row;
        EXPECT_EQ(after.dayCode, was.dayCode) << row;
        EXPECT_EQ(after.dayCrewCode, was.dayCrewCode) << row;
        EXPECT_EQ(after.dayDetail, was.dayDetail) << row;
        // Only the placeholder row loses its export mark. The schedule is still not flagged as
        // modified.
        EXPECT_EQ(after.exportSelected, row == 2 ? 0 : 1) << row;
    }
    EXPECT_EQ(month.schedule.modified, 0);
}

// The number is zero-padded to nine digits and the sequence to three. Pilot crew types take prefix
// PV8, cabin takes FV8.
TEST(BawLineTest, KeepsEveryFieldInItsColumns) {
    struct Case {
        int32_t number;
        ExportCrewType crewType;
        int sequence;
        const char* expected;
    };
    const Case cases[] = {
        {999999999, ExportCrewType::Captain, 1, "999999999 PV8001CA\n"},
        {7, ExportCrewType::FirstOfficer, 42, "000000007 PV8042FO\n"},
        {0, ExportCrewType::Cabin, 999, "000000000 FV8999PU\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BawLine(c.number, ExportMonth::Choice(c.crewType), c.sequence), c.expected);
    }
}

// Flight attendants: a reserve day ends at midnight, and draft credits are ignored.
TEST(CabinExportTest, WritesFaSeatsAndEndsReserveAtMidnight) {
    ExportMonth month(CrewGroup::FlightAttendants);
    // The FA seat writes its position into the pairing entry ("10XJFAV1201"). The PU seat leaves
    // two blanks there.
    const int fa = month.AddSeat(1201, {100}, "FA", "V1");
    const int pu = month.AddSeat(1201, {100}, "PU", "V1");
    const int anne = month.AddEmployee("ANNE", 111);
    month.Hold(anne, fa, 3);
    const int beth = month.AddEmployee("BETH", 222);
    month.Hold(beth, pu, 3);
    month.PlaceCode(beth, 7, "RES", "RB", 1200, 720, true);
    month.Row(beth).draftCredits = 100;  // no draft credit in cabin exports
    // Answering No to the reserve-only question exports every line.
    month.desktop.Answer(Answer::No);

    month.Export(ExportMonth::Choice(ExportCrewType::Cabin));

    ASSERT_EQ(month.desktop.messages.size(), 2u);
    EXPECT_EQ(month.desktop.messages[0].text,
              "Do you want to Export ONLY Reserve and Partial Blocks");
    EXPECT_EQ(month.desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(month.desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(month.File(kBawPath), "000000111 FV8001PU\n000000222 FV8002PU\n");
    EXPECT_EQ(month.File(kLinPath),
              Record("0XJ 2504FV8") +
                  Record("1FV8001L01000000PU01" + Blanks(48) + "10XJFAV1201 250404" + Blanks(20)) +
                  Record("1FV8002P01000000PU01" + Blanks(48) + "10XJ  V1201 250404" + Blanks(20) +
                         "R2XJ" + Blanks(14) + "2504081200" + "2504081440"));
}

// The BAW prefix and crew type follow the chosen crew type. The LIN record of a cabin month still
// says PU.
TEST(CabinExportTest, LinCrewTypeIsPurserWhateverTheRadio) {
    ExportMonth month(CrewGroup::FlightAttendants);
    month.AddEmployee("ANNE", 111);
    month.desktop.Answer(Answer::No);

    month.Export(ExportMonth::Choice(ExportCrewType::Captain));

    EXPECT_EQ(month.File(kBawPath), "000000111 PV8001CA\n");
    ASSERT_EQ(month.BlockRecords().size(), 1u);
    EXPECT_EQ(month.BlockRecords()[0].substr(0, 20), "1PV8001L00000000PU01");
}

// Answering Yes keeps only lines that have a reserve day, a reserve bid, a below-line flag or
// qualification codes.
TEST(CabinExportTest, ReserveOnlyExportsReserveAndPartialLines) {
    ExportMonth month(CrewGroup::FlightAttendants);
    month.AddEmployee("LINE HOLDER", 101);
    const int reserveDay = month.AddEmployee("RESERVE DAY", 102);
    month.PlaceCode(reserveDay, 4, "RES", "RA", 360, 600, true);
    month.Row(month.AddEmployee("BIDDER", 103)).reserveBidder = 1;
    month.Row(month.AddEmployee("BELOW", 104)).belowLine = 1;
    month.Row(month.AddEmployee("QUALIFIED", 105)).qualificationCodes = "FARB";
    month.AddEmployee("OPEN", 0);
    month.AddEmployee("CAPT LINES", kPlaceholderEmployee);
    // OPEN and the plain line holder are reported by name; the placeholder is reported by its
    // 1-based row, 7.
    month.desktop.Answer(Answer::Yes);

    month.Export(ExportMonth::Choice(ExportCrewType::Cabin));

    // Sequences count only the exported lines, so RESERVE DAY gets 001.
    EXPECT_EQ(month.File(kBawPath),
              "000000102 FV8001PU\n"
              "000000103 FV8002PU\n"
              "000000104 FV8003PU\n"
              "000000105 FV8004PU\n");
    const std::vector<std::string> records = month.BlockRecords();
    ASSERT_EQ(records.size(), 4u);
    const char* heads[] = {"1FV8001P", "1FV8002L", "1FV8003L", "1FV8004L"};
    for (size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(records[k].substr(0, 8), heads[k]);
    }
    EXPECT_EQ(month.summary, (std::vector<std::string>{
                                 "LINE HOLDER. Not Exported",
                                 "OPEN. Not Exported",
                                 "Blk 7 Capt Pairings-LineIndoc. Not Exported",
                                 "Export Completed",
                             }));
    // The plain line holder is unmarked, and the exported reserve line keeps its mark.
    EXPECT_EQ(month.Row(0).exportSelected, 0);
    EXPECT_EQ(month.Row(1).exportSelected, 1);
}

// One toolbox day on an otherwise empty line, and the entry it becomes.
struct ToolboxCase {
    const char* name;
    CrewGroup group;
    const char* crewCode;
    int day;
    int32_t start;
    int32_t atWork;
    std::string entry;
};

class ToolboxEntryTest : public ::testing::TestWithParam<ToolboxCase> {};

// One toolbox code on a bare line must become a single entry at column 68, with blanks to the end
// of the record.
TEST_P(ToolboxEntryTest, WritesStartAndEnd) {
    const ToolboxCase& c = GetParam();
    ExportMonth month(c.group);
    const int row = month.AddEmployee("SMITH", 500);
    month.PlaceCode(row, c.day, "OFC", c.crewCode, c.start, c.atWork);
    if (c.group == CrewGroup::FlightAttendants) {
        month.desktop.Answer(Answer::No);
    }

    month.Export(ExportMonth::Choice());

    ASSERT_EQ(month.BlockRecords().size(), 1u);
    const std::string record = month.BlockRecords()[0];
    EXPECT_EQ(record.substr(68, c.entry.size()), c.entry);
    EXPECT_EQ(record.find_first_not_of(' ', 68 + c.entry.size()), std::string::npos);
}

// The gap of fourteen blanks between an entry's code and its start time.
const std::string kB14 = Blanks(14);

// The times are minutes of the day. For example, 1200 + 720 = 1920 becomes 0480 on the next day
// only for pilot RB codes; RA, other codes and cabin RB stop at 1440. RE at 360 + 480 ends at 840
// on the same day.
INSTANTIATE_TEST_SUITE_P(
    Days, ToolboxEntryTest,
    ::testing::Values(ToolboxCase{"PilotRbOvernightEndsNextMorning", CrewGroup::Captains, "RB", 5,
                                  1200, 720, "R2XJ" + kB14 + "2504061200" + "2504070480"},
                      ToolboxCase{"FirstOfficerRbOvernightEndsNextMorning",
                                  CrewGroup::FirstOfficers, "RB", 5, 1200, 720,
                                  "R2XJ" + kB14 + "2504061200" + "2504070480"},
                      ToolboxCase{"RaOvernightEndsAtMidnight", CrewGroup::Captains, "RA", 5, 1200,
                                  720, "R1XJ" + kB14 + "2504061200" + "2504061440"},
                      ToolboxCase{"ReWithinTheDay", CrewGroup::Captains, "RE", 5, 360, 480,
                                  "R3XJ" + kB14 + "2504060360" + "2504060840"},
                      ToolboxCase{"OtherCodeOvernightEndsAtMidnight", CrewGroup::Captains, "OF", 5,
                                  1320, 240, "99OF" + kB14 + "2504061320" + "2504061440"},
                      ToolboxCase{"CabinRbOvernightEndsAtMidnight", CrewGroup::FlightAttendants,
                                  "RB", 5, 1200, 720, "R2XJ" + kB14 + "2504061200" + "2504061440"},
                      ToolboxCase{"RbOvernightOnTheLastDayEndsAfterTheMonth", CrewGroup::Captains,
                                  "RB", 29, 1200, 720, "R2XJ" + kB14 + "2504301200" + "2505010480"},
                      ToolboxCase{"OtherOvernightOnTheLastDayEndsThatDay", CrewGroup::Captains,
                                  "OF", 29, 1320, 240, "99OF" + kB14 + "2504301320" + "2504301440"},
                      ToolboxCase{"EndingAtMidnightIsNotOvernight", CrewGroup::Captains, "OF", 5,
                                  720, 720, "99OF" + kB14 + "2504060720" + "2504061440"},
                      ToolboxCase{"NegativeStartCoversTheDay", CrewGroup::Captains, "OF", 5, -30,
                                  120, "99OF" + kB14 + "2504060001" + "2504061440"},
                      ToolboxCase{"OneLetterCodeIsPadded", CrewGroup::Captains, "S", 5, 480, 60,
                                  "99S " + kB14 + "2504060480" + "2504060540"},
                      ToolboxCase{"LongCodeIsWrittenWhole", CrewGroup::Captains, "ABC", 5, 480, 60,
                                  "99ABC" + kB14 + "2504060480" + "2504060540"}),
    [](const ::testing::TestParamInfo<ToolboxCase>& tested) { return tested.param.name; });

// In December an overnight reserve on the 31st has to roll the date into January of the next year.
TEST(YearEndTest, RbOvernightOnNewYearsEveEndsInTheNewYear) {
    ExportMonth month(CrewGroup::Captains, Date::FromDmy(1, 12, 2025), Date::FromDmy(31, 12, 2025));
    const int row = month.AddEmployee("SMITH", 500);
    month.PlaceCode(row, 30, "RES", "RB", 1200, 720, true);
    ExportChoice choice = ExportMonth::Choice();
    // The chosen file name sets the LIN path under the months' Export folder.
    choice.fileName = "DE25V8CA";

    month.Export(choice);

    const std::string lin = month.File("/months/Export/DE25V8CA.LIN");
    // Header plus one block record, each followed by a newline.
    ASSERT_EQ(lin.size(), 2 * (kLinRecordLength + 1));
    EXPECT_EQ(lin.substr(kLinRecordLength + 1 + 68, 38),
              "R2XJ" + kB14 + "2512311200" + "2601010480");
}

// Toolbox days of one line and the entries they become.
struct RunCase {
    const char* name;
    std::vector<std::pair<int, const char*>> days;  // day, code
    std::string entries;
};

class LeaveRunTest : public ::testing::TestWithParam<RunCase> {};

// Consecutive days with one leave code make up one run. Each run becomes a single entry whose
// start and end dates are whole days at 0000.
TEST_P(LeaveRunTest, WritesOneEntryPerRun) {
    ExportMonth month;
    const int row = month.AddEmployee("SMITH", 500);
    for (const auto& [day, code] : GetParam().days) {
        month.PlaceCode(row, day, code, std::string(code).substr(0, 2), 0, 0);
    }

    month.Export(ExportMonth::Choice());

    ASSERT_EQ(month.BlockRecords().size(), 1u);
    const std::string& entries = GetParam().entries;
    const std::string record = month.BlockRecords()[0];
    EXPECT_EQ(record.substr(68, entries.size()), entries);
    EXPECT_EQ(record.find_first_not_of(' ', 68 + entries.size()), std::string::npos);
}

// Builds a leave entry: 99, the two-letter code, fourteen blanks, then start and end dates with
// 0000 times.
std::string Leave(const char* code, const char* from, const char* to) {
    return std::string("99") + code + Blanks(14) + from + "0000" + to + "0000";
}

// Day indexes are 0-based, so days 25 to 29 are 26 to 30 April. A change of code or a free day
// closes a run, and OFC is never joined.
INSTANTIATE_TEST_SUITE_P(
    Runs, LeaveRunTest,
    ::testing::Values(RunCase{"RunStopsAtTheMonthsEnd",
                              {{25, "VAC"}, {26, "VAC"}, {27, "VAC"}, {28, "VAC"}, {29, "VAC"}},
                              Leave("VA", "250426", "250430")},
                      RunCase{"AnotherLeaveCodeStartsItsOwnRun",
                              {{3, "VAC"}, {4, "VAC"}, {5, "MED"}, {6, "MED"}},
                              Leave("VA", "250404", "250405") + Leave("ME", "250406", "250407")},
                      RunCase{"AFreeDayEndsTheRun",
                              {{3, "VAC"}, {4, "VAC"}, {6, "VAC"}},
                              Leave("VA", "250404", "250405") + Leave("VA", "250407", "250407")},
                      RunCase{"OtherCodesAreWrittenDayByDay",
                              {{3, "OFC"}, {4, "OFC"}},
                              Leave("OF", "250404", "250404") + Leave("OF", "250405", "250405")}),
    [](const ::testing::TestParamInfo<RunCase>& tested) { return tested.param.name; });

TEST(LeaveRunPairingTest, APairingIsNeverSwallowedByARun) {
    ExportMonth month;
    const int seat = month.AddSeat(8101, {100});
    const int row = month.AddEmployee("SMITH", 500);
    month.PlaceCode(row, 3, "VAC", "VA", 0, 0);
    month.Hold(row, seat, 4);
    // Day 4 holds both a pairing and a VAC code. The pairing is exported and the run stops at day
    // 3.
    month.Row(row).dayCode[4] = "VAC";  // left behind by an earlier placement

    month.Export(ExportMonth::Choice());

    ASSERT_EQ(month.BlockRecords().size(), 1u);
    EXPECT_EQ(month.BlockRecords()[0].substr(68, 76),
              Leave("VA", "250404", "250404") + "10XJ  V8101 250405" + Blanks(20));
}

TEST(DateErrorTest, AnEndDayWithoutADateIsReported) {
    ExportMonth month;
    const int seat = month.AddSeat(8101, {100});
    month.AddEmployee("FIRST", 400);
    const int row = month.AddEmployee("SMITH", 500);
    month.Hold(row, seat, 2);
    month.PlaceCode(row, 3, "OFC", "OF", 480, 60);
    month.PlaceCode(row, 8, "OFC", "OF", 480, 60);
    month.schedule.days.fill(CalendarDate{});

    month.Export(ExportMonth::Choice());

    EXPECT_EQ(month.summary, (std::vector<std::string>{
                                 "Date Error in Line 2",
                                 "Date Error in Line 2",
                                 "Export Completed",
                             }));
}

TEST(DraftCreditExportTest, ReportsALineWithNoRoomForIt) {
    ExportMonth month(CrewGroup::FirstOfficers);
    const int row = month.AddEmployee("SMITH", 500);
    // Fills every day with X1, which is left out of the records. The draft credit therefore has no
    // free day, and the row is named in the summary.
    for (int day = 0; day < month.schedule.dayCount; ++day) {
        month.PlaceCode(row, day, "X1", "--", 0, 0);
    }
    month.Row(row).draftCredits = 120;

    month.Export(ExportMonth::Choice(ExportCrewType::FirstOfficer));

    EXPECT_EQ(month.summary, (std::vector<std::string>{
                                 "SMITH No Draft Credit Code Inserted",
                                 "Export Completed",
                             }));
}

// Writes go to memory; chosen steps fail.
class FailingFiles final : public FileSystem {
  public:
    bool ReadFile(const std::string& path, std::string& contents) override {
        return memory.ReadFile(path, contents);
    }
    WriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes) override {
        // The key is everything from the last dot, so ".BAW" and ".LIN" select which file fails.
        const std::string extension = path.substr(path.rfind('.'));
        auto failure = failures.find(extension);
        if (failure != failures.end()) {
            return failure->second;
        }
        return memory.WriteFileAtomically(path, bytes);
    }
    bool Exists(const std::string& path) override { return memory.Exists(path); }
    bool MakeDirectories(const std::string&) override { return foldersWork; }
    bool Rename(const std::string& from, const std::string& to) override {
        return memory.Rename(from, to);
    }

    MemoryFiles memory;
    std::map<std::string, WriteStatus> failures;  // by extension
    bool foldersWork = true;
};

struct FailureCase {
    const char* name;
    bool foldersWork;
    std::map<std::string, WriteStatus> failures;
    const char* message;
    bool bawKept;
};

class ExportFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Every failure shows one Stop message with caption "File Error" and writes no summary. The LIN
// file never remains, and the BAW file remains only when the LIN step is the one that failed.
TEST_P(ExportFailureTest, ShowsTheFailureAndStops) {
    const FailureCase& c = GetParam();
    ExportMonth month;
    month.AddEmployee("SMITH", 500);
    FailingFiles files;
    files.foldersWork = c.foldersWork;
    files.failures = c.failures;

    // Calls the writer directly so the failing file system can be passed in.
    WriteExportFiles(month.schedule, ExportMonth::Choice(), month.desktop, files, month.summary);

    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text, c.message);
    EXPECT_EQ(month.desktop.messages[0].caption, "File Error");
    EXPECT_EQ(month.desktop.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(files.memory.Exists(kBawPath), c.bawKept);
    EXPECT_FALSE(files.memory.Exists(kLinPath));
    EXPECT_TRUE(month.summary.empty());
}

// A failed export folder gives the same message as a failed BAW create, so both cases share it.
INSTANTIATE_TEST_SUITE_P(
    Failures, ExportFailureTest,
    ::testing::Values(
        FailureCase{"ExportFolder", false, {}, "Cant create BAW file for Exporting Blocks", false},
        FailureCase{"CreateBaw",
                    true,
                    {{".BAW", WriteStatus::CannotCreate}},
                    "Cant create BAW file for Exporting Blocks",
                    false},
        FailureCase{"WriteBaw",
                    true,
                    {{".BAW", WriteStatus::WriteFailed}},
                    "Cannot Save BAW File to specified disk. Disk may be full",
                    false},
        FailureCase{"CreateLin",
                    true,
                    {{".LIN", WriteStatus::CannotCreate}},
                    "Cant create LIN file for Exporting Blocks",
                    true},
        FailureCase{"WriteLin",
                    true,
                    {{".LIN", WriteStatus::WriteFailed}},
                    "Cannot Save LIN file to specified disk. Disk may be full",
                    true}),
    [](const ::testing::TestParamInfo<FailureCase>& tested) { return tested.param.name; });

TEST(UnsavedScheduleTest, MustBeSavedIntoAFolderFirst) {
    // An empty name and a bare name with no folder are both refused before anything is written or
    // unmarked.
    for (const char* name : {"", "APR25.jx2"}) {
        ExportMonth month(CrewGroup::FlightAttendants);
        month.AddEmployee("SMITH", 500);
        month.schedule.fileName = name;

        month.Export(ExportMonth::Choice());

        ASSERT_EQ(month.desktop.messages.size(), 1u) << name;
        EXPECT_EQ(month.desktop.messages[0].text, "File Must be Named First, Select Save As");
        EXPECT_EQ(month.desktop.messages[0].caption, "File Error");
        EXPECT_TRUE(month.files.files.empty());
        EXPECT_EQ(month.Row(0).exportSelected, 1);
    }
}

// A 40-character crew code, pairing indexes outside the seats and the table, and a day count past
// the table must all still yield fixed-length records.
TEST(DamagedScheduleTest, EveryRecordKeepsItsLength) {
    ExportMonth month;
    month.AddSeat(8101, {100});
    const int row = month.AddEmployee("SMITH", 500);
    for (int day = 0; day < 31; ++day) {
        month.PlaceCode(row, day, "OFC", std::string(40, 'Z'), 60, 60);
    }
    const int stray = month.AddEmployee("JONES", 600);
    month.Row(stray).dayPairing[1] = 7;      // beyond the seats in use
    month.Row(stray).dayPairing[2] = 99999;  // beyond the table
    month.Row(stray).dayPairing[3] = -7;
    month.Row(stray).draftCredits = 60;
    // 45 days is more than the tables hold.
    month.schedule.dayCount = 45;

    month.Export(ExportMonth::Choice());

    const std::string lin = month.File(kLinPath);
    // Header plus SMITH and JONES: three records of fixed length, each with a newline.
    ASSERT_EQ(lin.size(), 3 * (kLinRecordLength + 1));
    // Steps from one newline to the next; every record must end exactly at its length.
    for (size_t at = kLinRecordLength; at < lin.size(); at += kLinRecordLength + 1) {
        EXPECT_EQ(lin[at], '\n');
    }
    // The long code is written whole after 99, and the blanks follow it.
    EXPECT_EQ(month.BlockRecords()[0].substr(68, 4 + 40), "99" + std::string(40, 'Z') + "  ");
}

}  // namespace
}  // namespace tallow::testing
