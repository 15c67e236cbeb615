// The "Import BAW and LIN Blocks" form on a small month: what it lists, what
// "Import" places and leaves out, the question before an occupied day, the
// one undo step, and the files it refuses with a message and nothing placed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/import/baw_lin_files.h"
#include "core/import/import_baw_lin_form.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/undo.h"

namespace tallow::testing {
namespace {

// The words the form uses to name the file pair at the start of its summary lines.
const std::string kSource = "AP25V8CA.BAW and AP25V8CA.LIN";
// The first LIN record; the damaged-file cases build LIN text as this header followed by block
// records.
const std::string kHeader = LinHeader();

// The days of every line and the state of every seat: what an import changes.
std::string Lines(const TSchedule& schedule) {
    // Each day that is not free is recorded as its raw dayPairing value plus its code; raw indices
    // are enough because only states of the same schedule are compared.
    std::string text;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        text += employee.name + ":";
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            const auto day = static_cast<size_t>(d);
            if (employee.dayPairing[day] != kDayFree) {
                text +=
                    Format(" %d=%d%s", d, employee.dayPairing[day], employee.dayCode[day].c_str());
            }
        }
        text += "\n";
    }
    // Seat states are included so that a seat marked assigned or open without any day changing
    // still shows up as a difference.
    for (int seat = 0; seat < schedule.SeatCount(); ++seat) {
        for (int32_t state : schedule.pairings[static_cast<size_t>(seat)].operates) {
            text += std::to_string(state);
        }
        text += "\n";
    }
    return text;
}

class ImportBawLinFormTest : public ::testing::Test {
  protected:
    void WriteFiles() { month.WriteFiles(); }

    // Queues the file, then loads; the BAW path is the default, and TheLinFileFindsItsBaw passes
    // the LIN path instead.
    ImportBawLinForm& Opened(const std::string& chosen = kBawPath) {
        month.desktop.ChooseFile(chosen);
        form.Load();
        return form;
    }

    // month is declared first because context, settings and form are built from it, and members
    // are initialised in declaration order.
    BawLinImportMonth month;
    PairingSelection selection;
    EditContext context{month.schedule, month.desktop, selection};
    Settings settings{"/config/tallow.ini", month.files, "/home/crew"};
    ImportBawLinForm form{context, month.files, settings};
    // Row and seat indices copied from month, for use with Row and Seat.
    const int v8101 = month.v8101;
    const int adams = month.adams;
    const int baker = month.baker;
};

// The header's counts add up to the nine assignments listed: the VAC range counts as three code
// days, so "to place" is the V8101 pairing plus three VAC days, which is 4; ZZ, the unknown
// employee's V8102, V8199 and Baker's V8102 make 4 that cannot be placed; and Baker's V8101 is the
// 1 on a taken day.
TEST_F(ImportBawLinFormTest, ListsEachBlockAndWhatCannotBePlaced) {
    WriteFiles();
    const std::string before = Lines(month.schedule);
    Opened();
    EXPECT_EQ(form.lines,
              (std::vector<std::string>{
                  kSource + ": 3 blocks; 4 assignments to place, 0 already there, 1 on days "
                            "taken, 4 cannot be placed",
                  "000123456 ADAMS A, line 001 L: V8101 01/04, VAC 05/04-07/04, crew code ZZ "
                  "10/04",
                  "    cannot be placed: crew code ZZ 10/04 - no toolbox code has the "
                  "crew-tracking code ZZ",
                  "000999999 (not on the roster), line 002 L: V8102 04/04",
                  "    cannot be placed: no employee of the roster has this number",
                  "000234567 BAKER B, line 003 L: V8199 02/04, V8102 05/04, V8101 08/04",
                  "    cannot be placed: V8199 02/04 - this month has no pairing V8199",
                  "    cannot be placed: V8102 05/04 - V8102 does not start that day",
                  "    day taken: V8101 08/04 - another assignment holds the day or the seat",
              }));
    EXPECT_TRUE(month.desktop.messages.empty());
    // Loading remembers the directory of the chosen file, not the file itself.
    EXPECT_EQ(settings.Text(keys::LastBAWPath), "/months/Export");
    EXPECT_EQ(Lines(month.schedule), before) << "listing changes nothing";
    EXPECT_EQ(month.schedule.modified, 0);
}

TEST_F(ImportBawLinFormTest, NoKeepsTheOccupiedDayAndPlacesTheRest) {
    WriteFiles();
    Opened();
    // Queued before Import because Import asks its question only when some entries land on
    // occupied days.
    month.desktop.Answer(Answer::No);
    EXPECT_TRUE(form.Import());
    // Exactly one message, and it is the question: nothing else is reported on success.
    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text,
              "1 of the pairings and codes to import go where other assignments are. Do you "
              "want to replace those assignments? No imports only the others.");

    const TPilot& line = month.Row(adams);
    EXPECT_EQ(line.dayPairing[0], v8101);
    EXPECT_EQ(month.Seat(v8101).operates[0], kOperatesAssigned);
    // The VAC range lands on zero-based day indices 4 to 6, each with the toolbox marker, the code
    // and its crew-tracking code.
    for (size_t day : {4u, 5u, 6u}) {
        EXPECT_EQ(line.dayPairing[day], kDayToolbox) << day;
        EXPECT_EQ(line.dayCode[day], "VAC") << day;
        EXPECT_EQ(line.dayCrewCode[day], "VC") << day;
    }
    // Day index 9 stays free because ZZ matched no toolbox code.
    EXPECT_EQ(line.dayPairing[9], kDayFree) << "the unknown code";
    // With No, Baker's OF day is kept, and the V8101 seat for that day stays open.
    EXPECT_EQ(month.Row(baker).dayCode[7], "OF") << "kept";
    EXPECT_EQ(month.Seat(v8101).operates[7], kOperatesOpen);
    EXPECT_GT(line.blockHours * 60 + line.blockMinutes, 0) << "the credit is counted again";
    EXPECT_EQ(month.schedule.modified, 1);

    // "Not placed: 5" is the four that could not be placed plus the one kept on a taken day; the
    // unknown employee's block is reported as a whole.
    EXPECT_EQ(form.lines,
              (std::vector<std::string>{
                  "Imported from " + kSource +
                      ": 1 pairings and 3 code days placed, 0 already there, 0 assignments "
                      "taken off to make room",
                  "Not placed: 5",
                  "    000123456 ADAMS A: crew code ZZ 10/04 - no toolbox code has the "
                  "crew-tracking code ZZ",
                  "    000999999: the whole block - no employee of the roster has its number",
                  "    000234567 BAKER B: V8199 02/04 - this month has no pairing V8199",
                  "    000234567 BAKER B: V8102 05/04 - V8102 does not start that day",
                  "    000234567 BAKER B: V8101 08/04 - the day holds another assignment, "
                  "which was kept",
              }));
}

// With Yes, Baker's OF day gives way to V8101, so the summary shows 2 pairings placed and 1
// assignment taken off.
TEST_F(ImportBawLinFormTest, YesReplacesAndOneUndoPutsEverythingBack) {
    WriteFiles();
    const std::string before = Lines(month.schedule);
    Opened();
    month.desktop.Answer(Answer::Yes);
    EXPECT_TRUE(form.Import());
    EXPECT_EQ(month.Row(baker).dayPairing[7], v8101);
    EXPECT_EQ(month.Seat(v8101).operates[7], kOperatesAssigned);
    EXPECT_EQ(form.lines.front(), "Imported from " + kSource +
                                      ": 2 pairings and 3 code days placed, 0 already there, 1 "
                                      "assignments taken off to make room");
    // The undo list shows a single Import entry that names the source after three tab stops.
    ASSERT_EQ(month.schedule.undoHistory.Size(), 1u);
    EXPECT_EQ(month.schedule.undoHistory.DisplayLines(
                  month.schedule, month.schedule.pairings, month.schedule.lastPairing,
                  month.schedule.employees, month.schedule.employeeCount),
              (std::vector<std::string>{"Import\t\t\t" + kSource}));

    EXPECT_EQ(Undo(context), UndoResult::Undone);
    EXPECT_EQ(Lines(month.schedule), before);
    // Undo also restores the removed code's crew code and detail values, which Lines does not
    // show.
    EXPECT_EQ(month.Row(baker).dayCrewCode[7], "OC");
    EXPECT_EQ(month.Row(baker).dayDetail[7][kDetailTimeAtWork], 540);
    EXPECT_TRUE(month.schedule.undoHistory.Empty());
    EXPECT_EQ(month.desktop.messages.size(), 1u) << "only the question, no undo failure";
}

// Cancel makes Import return false and leaves the listing, the schedule, the undo history and the
// form's changed flag untouched.
TEST_F(ImportBawLinFormTest, CancelImportsNothing) {
    WriteFiles();
    const std::string before = Lines(month.schedule);
    Opened();
    const std::vector<std::string> listed = form.lines;
    month.desktop.Answer(Answer::Cancel);
    EXPECT_FALSE(form.Import());
    EXPECT_EQ(Lines(month.schedule), before);
    EXPECT_TRUE(month.schedule.undoHistory.Empty());
    EXPECT_EQ(form.lines, listed);
    EXPECT_FALSE(form.Changed());
}

// After the Yes import, its 2 pairings and 3 code days all count as already there, so the second
// Import returns false and pushes no empty undo step.
TEST_F(ImportBawLinFormTest, ASecondImportFindsEverythingThere) {
    WriteFiles();
    Opened();
    month.desktop.Answer(Answer::Yes);
    ASSERT_TRUE(form.Import());
    const std::string after = Lines(month.schedule);
    EXPECT_FALSE(form.Import()) << "nothing left to place";
    EXPECT_EQ(Lines(month.schedule), after);
    EXPECT_EQ(month.schedule.undoHistory.Size(), 1u) << "no empty step";
    EXPECT_EQ(form.lines.front(), "Imported from " + kSource +
                                      ": 0 pairings and 0 code days placed, 5 already there, 0 "
                                      "assignments taken off to make room");
    // Changed reports whether any import through this form changed the month, not just the last
    // one.
    EXPECT_TRUE(form.Changed()) << "the first import changed the month";
}

// Choosing the LIN file reads it together with the BAW file of the same name, and gives the same
// nine-line listing with the same source name.
TEST_F(ImportBawLinFormTest, TheLinFileFindsItsBaw) {
    WriteFiles();
    Opened(kLinPath);
    EXPECT_TRUE(month.desktop.messages.empty());
    EXPECT_EQ(form.lines.size(), 9u);
    EXPECT_EQ(form.lines.front().substr(0, kSource.size()), kSource);
}

// A cancelled chooser (nullopt) beeps once, lists nothing and stores no path.
TEST_F(ImportBawLinFormTest, CancelledChooserListsNothing) {
    month.desktop.ChooseFile(std::nullopt);
    form.Load();
    EXPECT_TRUE(form.lines.empty());
    EXPECT_FALSE(form.Import());
    EXPECT_EQ(month.desktop.beeps, 1);
    EXPECT_EQ(settings.Text(keys::LastBAWPath), "");
}

// Damaged or unmatched files: the message names the fault, the list shows
// it, and "Import" places nothing.
TEST_F(ImportBawLinFormTest, RefusesMalformedFilesWithAClearMessage) {
    struct Case {
        const char* name;
        std::string chosen;
        std::string baw;  // empty: no such file
        std::string lin;
        std::string message;
    };
    // A valid one-employee BAW file and a one-entry block record; most cases change one of them,
    // or leave one out.
    const std::string baw = BawLine(123456, 1);
    const std::string block = BlockRecord(1, PairingEntry("V8101", "250401"));
    const Case cases[] = {
        {"LinWithoutBaw", kLinPath, "", kHeader + block,
         "No BAW file lies beside /months/Export/AP25V8CA.LIN. A LIN file is read with its BAW "
         "file, which names the employees of its blocks: choose the BAW file."},
        {"BawWithoutLin", kBawPath, baw, "",
         "No LIN file lies beside /months/Export/AP25V8CA.BAW. The blocks are in the LIN file "
         "of the same name, which the export writes next to it."},
        {"ShortBawLine", kBawPath, "000123456 PV8001C\n", kHeader + block,
         "Line 1 of AP25V8CA.BAW has 17 characters; a BAW line has 18."},
        {"BadEmployeeNumber", kBawPath, "0001234X6 PV8001CA\n", kHeader + block,
         "Line 1 of AP25V8CA.BAW: the employee number \"0001234X6\" is not a number."},
        {"ShortLinRecord", kBawPath, baw, kHeader + block.substr(0, 500) + "\n",
         "Record 2 of AP25V8CA.LIN has 500 characters; a LIN record has 1320."},
        {"BadPairingNumber", kBawPath, baw,
         kHeader + BlockRecord(1, PairingEntry("V81O1", "250401")),
         "Record 2 of AP25V8CA.LIN: entry 1: the pairing number \"81O1\" is not a number."},
        {"BadDate", kBawPath, baw, kHeader + BlockRecord(1, PairingEntry("V8101", "250431")),
         "Record 2 of AP25V8CA.LIN: entry 1: the pairing date \"250431\" is not a date "
         "(yymmdd)."},
        {"EmptyLin", kBawPath, baw, "\n",
         "Record 1 of AP25V8CA.LIN has 0 characters; a LIN record has 1320."},
        {"BlocksAndEmployeesDiffer", kBawPath, baw + BawLine(234567, 2), kHeader + block,
         "AP25V8CA.LIN holds 1 block records but AP25V8CA.BAW lists 2 employees: they are not "
         "from the same export."},
        {"AnotherMonth", kBawPath, baw, Record("0XJ 2505PV8") + block,
         "AP25V8CA.LIN holds the blocks of May 2025; this schedule is for April 2025."},
        {"CabinCrewBlocks", kBawPath, "000123456 FV8001PU\n",
         Record("0XJ 2504FV8") + Record("1FV8001L00000000PU01" + Blanks(48)),
         "AP25V8CA.LIN holds the blocks of cabin crew; this schedule is for pilots."},
    };
    // Taken once: nothing may be placed in any case, so every case compares against the same
    // snapshot.
    const std::string before = Lines(month.schedule);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files are cleared for each case so that an earlier case's file cannot satisfy this
        // one; an empty baw or lin text means that file is missing.
        month.files.files.clear();
        if (!c.baw.empty()) {
            month.files.files[kBawPath] = c.baw;
        }
        if (!c.lin.empty()) {
            month.files.files[kLinPath] = c.lin;
        }
        month.desktop.messages.clear();
        // A fresh form for each case, so that an earlier case's listing cannot carry over.
        ImportBawLinForm opened(context, month.files, settings);
        month.desktop.ChooseFile(c.chosen);
        opened.Load();
        ASSERT_EQ(month.desktop.messages.size(), 1u);
        EXPECT_EQ(month.desktop.messages[0].text, c.message);
        EXPECT_EQ(month.desktop.messages[0].caption, "File Error");
        // On failure the listing holds exactly the message text and nothing else.
        EXPECT_EQ(opened.lines, std::vector<std::string>{c.message});
        EXPECT_FALSE(opened.Import());
        EXPECT_EQ(Lines(month.schedule), before);
        EXPECT_TRUE(month.schedule.undoHistory.Empty());
    }
}

}  // namespace
}  // namespace tallow::testing
