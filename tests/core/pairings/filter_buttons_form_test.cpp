// The filter buttons window of pilot files: cells, Shift-clicks and "OK".

#include "core/pairings/filter_buttons_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/schedule.h"

namespace tallow::testing {
namespace {

// The fixture names the one pilot row and fills thirteen seats numbered 1000 to 1011, with 1000 on
// two seats, so the form should show twelve distinct cells.
class FilterButtonsFormTest : public ::testing::Test {
  protected:
    FilterButtonsFormTest() {
        schedule.employeeCount = 1;
        schedule.employees[0].name = "ADAMS A";
        // Twelve pairings, the first one with two seats.
        for (int32_t number :
             {1000, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}) {
            // The pre-increment puts each number in the slot after the current lastPairing, which
            // ends on the last seat filled.
            schedule.pairings[static_cast<size_t>(++schedule.lastPairing)].number = number;
        }
    }
    // Builds an expected twelve-cell selection with only the given indices on; with the fixture's
    // numbers, index k stands for pairing 1000 + k.
    std::vector<bool> Cells(std::initializer_list<size_t> on) {
        std::vector<bool> cells(12, false);
        for (size_t k : on) {
            cells[k] = true;
        }
        return cells;
    }
    TSchedule schedule;
};

TEST_F(FilterButtonsFormTest, CellsListEachNumberOnceAndShowTheStoredOnes) {
    // The stored definition is four-digit numbers, then TEXT and the free text: 1002 and 1011 turn
    // on cells 2 and 11, and what follows TEXT becomes the text.
    schedule.employees[0].pairingFilterText = "10021011TEXTZ,!YTZ;";
    schedule.pairingFilters[0] = "HOTEL;";
    FilterButtonsForm form(schedule, 0);
    EXPECT_EQ(form.Caption(), "Filters for ADAMS A");
    ASSERT_EQ(form.numbers.size(), 12u);
    EXPECT_EQ(form.numbers.front(), 1000);
    EXPECT_EQ(form.selected, Cells({2, 11}));
    EXPECT_EQ(form.text, "Z,!YTZ;");
    EXPECT_EQ(form.recentFilters, (std::vector<std::string>{"HOTEL;"}));
}

TEST_F(FilterButtonsFormTest, ShiftClickFillsBackToTheFirstCellInThatState) {
    FilterButtonsForm form(schedule, 0);
    // A Shift-click flips the clicked cell, then walks back flipping each earlier cell until it
    // meets one already in the new state or passes cell 0. From 10 with all off, that turns on
    // cells 0 to 10; from 8, it turns off cells 8, 7 and 6.
    form.Click(10, true);
    EXPECT_EQ(form.selected, Cells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    form.Click(5, false);
    form.Click(8, true);  // back to cell 5, which is off already
    EXPECT_EQ(form.selected, Cells({0, 1, 2, 3, 4, 9, 10}));
    form.Invert();
    EXPECT_EQ(form.selected, Cells({5, 6, 7, 8, 11}));
    form.Click(99, true);  // past the cells: nothing
    EXPECT_EQ(form.selected, Cells({5, 6, 7, 8, 11}));
}

TEST_F(FilterButtonsFormTest, OkStoresTheDefinitionAndRemembersTheText) {
    FilterButtonsForm form(schedule, 0);
    form.Click(0, false);
    form.Click(3, false);
    form.text = "Z,!YTZ";
    // Ok writes the numbers of the cells that are on, then TEXT and the text with a closing
    // semicolon. It also keeps the text and its semicolon as the first recent filter.
    form.Ok();
    EXPECT_EQ(schedule.employees[0].pairingFilterText, "10001003TEXTZ,!YTZ;");
    EXPECT_EQ(schedule.pairingFilters[0], "Z,!YTZ;");

    form.Clear();
    // After Clear no cell is on and the text is empty, so the stored definition is empty; text
    // alone stores only the TEXT part.
    form.Ok();
    EXPECT_EQ(schedule.employees[0].pairingFilterText, "");
    form.text = "YUL";
    form.Ok();
    EXPECT_EQ(schedule.employees[0].pairingFilterText, "TEXTYUL;");
}

}  // namespace
}  // namespace tallow::testing
