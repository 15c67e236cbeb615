/*
 * Tests TransactionHistory, a newest-first list of TAction entries capped at 201. Record and
 * RecordGroup push to the front and DropFront pops it; ToText and FromText convert to a four-digit
 * count followed by fourteen-character entries. An import is stored as one marker entry numbered
 * by its ChangeGroup, whose steps live only in memory and are found through GroupOf; RemapRows
 * moves the rows of plain entries and of steps alike. DisplayLines turns entries into
 * tab-separated lines, with placeholders for indexes outside the given tables.
 */
#include "core/files/transaction_history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/model/calendar.h"
#include "core/model/pair.h"
#include "core/model/pilot.h"

namespace tallow {
namespace {

TEST(TransactionHistoryTest, RecordPutsTheNewestFirst) {
    TransactionHistory history;
    history.Record(4, 17, 5, ActionKind::Assigned);
    history.Record(9, 3, 0, ActionKind::Removed);
    ASSERT_EQ(history.Size(), 2u);
    // Record takes row, pairing, day and kind, while TAction lists kind, day, row and pairing:
    // Record(9, 3, 0, Removed) becomes {0, 0, 9, 3}, with Removed as 0 and Assigned as 1.
    EXPECT_EQ(history.Front(), (TAction{0, 0, 9, 3}));
    EXPECT_EQ(history.Entries()[1], (TAction{1, 5, 4, 17}));
    history.DropFront();
    EXPECT_EQ(history.Front(), (TAction{1, 5, 4, 17}));
    history.DropFront();
    // Dropping from an empty list leaves it empty.
    history.DropFront();
    EXPECT_TRUE(history.Empty());
}

TEST(TransactionHistoryTest, KeepsTheNewest201Entries) {
    TransactionHistory history;
    for (int i = 0; i < 250; ++i) {
        history.Record(i, i, i % 31, ActionKind::Assigned);
    }
    ASSERT_EQ(history.Size(), 201u);
    EXPECT_EQ(history.Front().row, 249);
    // The oldest 49 (rows 0..48) are gone.
    EXPECT_EQ(history.Entries().back().row, 49);
}

TEST(TransactionHistoryTest, StoredFormHasACountAndFourteenCharactersPerEntry) {
    TransactionHistory history;
    // An empty history still writes its count.
    EXPECT_EQ(history.ToText(), "0000");
    history.Record(12, 345, 6, ActionKind::Assigned);
    history.Record(999, 2999, 30, ActionKind::Removed);
    history.Record(0, 0, 61, ActionKind::Assigned);
    std::string text = history.ToText();
    // Each entry is the kind in two digits, then day, row and pairing in four each, newest first:
    // Record(999, 2999, 30, Removed) gives 00 0030 0999 2999.
    EXPECT_EQ(text,
              "0003"
              "01006100000000"
              "00003009992999"
              "01000600120345");

    TransactionHistory reloaded;
    // FromText must replace this earlier entry, not add to it.
    reloaded.Record(1, 1, 1, ActionKind::Assigned);
    reloaded.FromText(text);
    EXPECT_EQ(reloaded.Entries(), history.Entries());
}

TEST(TransactionHistoryTest, ReadingStopsAtTheEndOfTheText) {
    struct Case {
        const char* text;
        std::vector<TAction> entries;
    };
    // FromText reads at most the stated count and stops at the first incomplete entry; a negative
    // count reads nothing and text after the counted entries is ignored. In "0001 1   2-003abcd"
    // the columns " 1", "   2", "-003" and "abcd" give 1, 2, -3 and 0.
    const Case cases[] = {
        {"", {}},
        {"00", {}},
        {"0002", {}},
        {"000201000200030004", {{1, 2, 3, 4}}},  // second entry missing
        {"00020100020003000400001", {{1, 2, 3, 4}}},
        {"-001", {}},
        {"0001 1   2-003abcd", {{1, 2, -3, 0}}},  // read as the column readers read
        {"000101000200030004trailing", {{1, 2, 3, 4}}},
    };
    for (const Case& c : cases) {
        TransactionHistory history;
        history.FromText(c.text);
        EXPECT_EQ(std::vector<TAction>(history.Entries().begin(), history.Entries().end()),
                  c.entries)
            << "\"" << c.text << "\"";
    }
}

TEST(TransactionHistoryTest, StoredTextWithMoreThanTheLimitKeepsTheNewest201) {
    std::string text = "0300";
    for (int i = 0; i < 300; ++i) {
        char entry[15];
        // Fifteen bytes hold the fourteen characters and the terminating null.
        std::snprintf(entry, sizeof entry, "01%04d%04d%04d", i % 31, i, i);
        text += entry;
    }
    TransactionHistory history;
    history.FromText(text);
    ASSERT_EQ(history.Size(), 201u);
    // Entries past the limit are cut from the end of the text, keeping the first 201, which are
    // the newest.
    EXPECT_EQ(history.Front().row, 0);
    EXPECT_EQ(history.Entries().back().row, 200);
}

// An import is one marker entry, numbered by its group; the group's steps
// are known only while the program runs.
TEST(TransactionHistoryTest, AnImportIsOneMarkerWithItsSteps) {
    const ChangeGroup first{"A.BAW and A.LIN", {{GroupStepKind::PairingAssigned, 2, 3, 7, {}}}};
    const ChangeGroup second{"B.BAW and B.LIN",
                             {{GroupStepKind::CodePlaced, 1, 0, -1, {"VAC", "VC", {}}}}};
    TransactionHistory history;
    history.Record(4, 17, 5, ActionKind::Assigned);
    history.RecordGroup(first);
    history.RecordGroup(second);
    ASSERT_EQ(history.Size(), 3u);
    // A marker has kind 2, zero day and row, and the group number in the pairing field: the first
    // group gets 1, the second 2.
    EXPECT_EQ(history.Front(), (TAction{2, 0, 0, 2}));
    EXPECT_EQ(history.Entries()[1], (TAction{2, 0, 0, 1}));
    ASSERT_NE(history.GroupOf(history.Entries()[1]), nullptr);
    EXPECT_EQ(*history.GroupOf(history.Entries()[1]), first);
    EXPECT_EQ(*history.GroupOf(history.Front()), second);
    EXPECT_EQ(history.GroupOf(history.Entries()[2]), nullptr) << "an assignment has no group";
    EXPECT_EQ(history.ToText(),
              "0003"
              "02000000000002"
              "02000000000001"
              "01000500040017");

    TransactionHistory reloaded;
    reloaded.FromText(history.ToText());
    EXPECT_EQ(reloaded.Entries(), history.Entries());
    EXPECT_EQ(reloaded.GroupOf(reloaded.Front()), nullptr) << "steps are not stored";

    // A new import takes a number that no marker uses, those read back
    // included, so an old marker never finds a new import's steps.
    reloaded.RecordGroup(first);
    // Markers 1 and 2 read back are still in use, so the new group gets 3.
    EXPECT_EQ(reloaded.Front().pairing, 3);
    EXPECT_EQ(reloaded.GroupOf(reloaded.Entries()[1]), nullptr);
    history.DropFront();
    history.RecordGroup(first);
    EXPECT_EQ(history.Front().pairing, 2) << "a dropped marker frees its number";
}

TEST(TransactionHistoryTest, MovedRowsMoveTheStepsOfAnImport) {
    TransactionHistory history;
    history.Record(4, 17, 5, ActionKind::Assigned);
    history.RecordGroup({"A.BAW and A.LIN",
                         {{GroupStepKind::PairingAssigned, 2, 3, 7, {}},
                          {GroupStepKind::CodeCleared, 4, 1, -1, {"OF", "OC", {}}}}});
    // Swaps rows 2 and 4 and leaves every other row as it is.
    history.RemapRows([](int32_t row) { return row == 4 ? 2 : row == 2 ? 4 : row; });
    EXPECT_EQ(history.Front(), (TAction{2, 0, 0, 1})) << "the marker names no row";
    EXPECT_EQ(history.Entries()[1].row, 2);
    const ChangeGroup* group = history.GroupOf(history.Front());
    ASSERT_NE(group, nullptr);
    // Step rows swap too: step 0 moves from row 2 to 4, step 1 from 4 to 2.
    EXPECT_EQ(group->steps[0].row, 4);
    EXPECT_EQ(group->steps[1].row, 2);
}

class HistoryDisplayTest : public ::testing::Test {
  protected:
    // One named row, one numbered pairing and one dated day, so each display column has a valid
    // index and invalid ones around it.
    HistoryDisplayTest() : pairings(3), employees(3) {
        calendar.dayCount = 10;
        calendar.days[4] = {5, 3, 2025};
        pairings[1].number = 8101;
        employees[2].name = "SMITH J";
    }

    std::vector<std::string> Lines(const TransactionHistory& history) const {
        // 1 is the last pairing index shown and 3 the employee count, so seat 2 shows a
        // placeholder although the pairing table has three entries.
        return history.DisplayLines(calendar, pairings, 1, employees, 3);
    }

    ScheduleCalendar calendar;
    std::vector<TPair> pairings;
    std::vector<TPilot> employees;
};

TEST_F(HistoryDisplayTest, ShowsKindNumberDateAndNameSeparatedByTabs) {
    TransactionHistory history;
    history.Record(2, 1, 4, ActionKind::Assigned);
    history.Record(2, 1, 4, ActionKind::Removed);
    // Lines come newest first; day 4 shows as 05/03/2025 from the fixture's calendar.
    EXPECT_EQ(Lines(history), (std::vector<std::string>{"Remove\t8101\t05/03/2025\tSMITH J",
                                                        "Assign\t8101\t05/03/2025\tSMITH J"}));
}

// Entries from a file may name rows, seats and days outside the tables.
TEST_F(HistoryDisplayTest, IndexesOutsideTheTablesShowPlaceholders) {
    TransactionHistory history;
    history.FromText(
        "0006"
        "01000400029999"    // seat past the table
        "01000400020002"    // seat past lastPairing
        "01009900020001"    // day past the calendar
        "01001000020001"    // day past the period
        "01000409990001"    // row past employeeCount
        "00-001-001-001");  // negative indexes
    std::vector<std::string> lines = Lines(history);
    // Each bad index replaces only its own column: ? for the number and name, --/--/---- for the
    // date; day 10 is already past the ten-day period.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Assign\t?\t05/03/2025\tSMITH J", "Assign\t?\t05/03/2025\tSMITH J",
                         "Assign\t8101\t--/--/----\tSMITH J", "Assign\t8101\t--/--/----\tSMITH J",
                         "Assign\t8101\t05/03/2025\t?", "Remove\t?\t--/--/----\t?"}));
}

TEST_F(HistoryDisplayTest, AnImportShowsTheFilesItRead) {
    TransactionHistory history;
    history.FromText("000102000000000001");
    history.RecordGroup({"AP25V8CA.BAW and AP25V8CA.LIN", {}});
    // The marker read from text has no group, so its name shows as ?; only the group recorded in
    // this run shows its file names.
    EXPECT_EQ(Lines(history), (std::vector<std::string>{"Import\t\t\tAP25V8CA.BAW and AP25V8CA.LIN",
                                                        "Import\t\t\t?"}));
}

}  // namespace
}  // namespace tallow
