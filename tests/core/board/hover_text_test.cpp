/*
 * Checks BoardHoverText, which turns a client point into an area (names, a day cell or none), a
 * board day, a displayed row and a text. A day cell shows a pairing's times, credit and position
 * on its start day, a toolbox code's detail values, or, in last-month view, the history entry. Any
 * of these is followed by a duty block once that day's duty totals are set. The expected strings
 * fix exact spacing, so padded hour fields and trailing spaces are part of what is tested.
 */
#include "core/board/hover_text.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace tallow::testing {
namespace {

class HoverTextTest : public BoardFixture {
  protected:
    // The middle of day `column`'s cell on displayed row `row`, in client coordinates.
    Point Cell(int column, int row) const {
        // Subtracts the scroll offsets, so a test names a board day and a displayed row and still
        // hits the right cell after firstColumn or firstRow change. The +10 lands inside the cell,
        // away from its edges.
        return {Left(column - view.firstColumn) + 10, Top(row - view.firstRow) + 10};
    }
    // Always passes the fixture's current view, so view changes made between calls take effect.
    HoverText At(Point client) const { return BoardHoverText(schedule, view, client); }
};

TEST_F(HoverTextTest, PairingStartDayShowsItsTimesAndDuty) {
    // Start 415 and end 1330 are minutes, shown as On 06:55 and Off 22:10. The 812 is printed
    // padded as 0812.
    TPair& pairing = AddPairing(1, 4, 812, 2, 415, 1330);
    // 665 minutes, shown as Credit 11:05.
    pairing.totalCredit = 11 * 60 + 5;
    pairing.position = "FO";
    HoverText hover = At(Cell(4, 1));
    EXPECT_EQ(hover.area, HoverArea::Day);
    EXPECT_EQ(hover.day, 4);
    EXPECT_EQ(hover.row, 1);
    EXPECT_EQ(hover.text, "Pair 0812  On 06:55  Off 22:10  Credit 11:05  Type FO ");

    // Duty totals are indexed 31 + day, so day 4 is entry 35. The minutes 545, 2400 and 9000 show
    // as 9:05, 40:00 and 150:00, with the hour field padded to keep the columns aligned.
    Employee(1).dutyTotals[31 + 4] = {545, 2400, 9000};
    hover = At(Cell(4, 1));
    EXPECT_EQ(hover.text,
              "Pair 0812  On 06:55  Off 22:10  Credit 11:05  Type FO  Duty  9:05 40:00 150:00");
}

TEST_F(HoverTextTest, ToolboxDayShowsItsValues) {
    PlaceCode(0, 2, "SIM");
    DayValues& detail = Employee(0).dayDetail[2];
    // Minutes: 480 shows as 08:00, 240 as 04:00 and 270 as 04:30.
    detail[kDetailStart] = 480;
    detail[kDetailTimeAtWork] = 240;
    detail[kDetailCredit] = 270;
    detail[kDetailHard] = 0;
    EXPECT_EQ(At(Cell(2, 0)).text, "SIM  On 08:00  TAFB 04:00  Credit 04:30  Hard 00:00 ");

    // A value of -1 keeps the label but leaves its value empty, hence "On   TAFB".
    detail[kDetailStart] = -1;
    detail[kDetailTimeAtWork] = -1;
    Employee(0).dutyTotals[31 + 2] = {60, 0, 0};
    // The duty block appears even with two of its three totals at zero.
    EXPECT_EQ(At(Cell(2, 0)).text,
              "SIM  On   TAFB   Credit 04:30  Hard 00:00  Duty  1:00  0:00  0:00");
}

TEST_F(HoverTextTest, OtherDaysShowOnlyTheirDuty) {
    // A day with no pairing, no code and no duty gives empty text but is still a day cell.
    EXPECT_EQ(At(Cell(6, 2)).text, "");
    EXPECT_EQ(At(Cell(6, 2)).area, HoverArea::Day);
    Employee(2).dutyTotals[31 + 6] = {0, 600, 0};
    EXPECT_EQ(At(Cell(6, 2)).text, " Duty  0:00 10:00  0:00");
}

TEST_F(HoverTextTest, DaysAfterTheMonthShowDutyOnlyUpToTheLastColumn) {
    AddPairing(0, 33, 555, 1, 300, 900);  // a start after the month shows no pairing text
    Employee(0).dutyTotals[31 + 33] = {300, 300, 300};
    Employee(0).dutyTotals[31 + 60] = {60, 60, 60};
    Employee(0).dutyTotals[31 + 61] = {60, 60, 60};
    // Scrolling to column 20 puts days 33, 60 and 61 on screen for Cell.
    view.firstColumn = 20;
    EXPECT_EQ(At(Cell(33, 0)).text, " Duty  5:00  5:00  5:00");
    EXPECT_EQ(At(Cell(60, 0)).text, " Duty  1:00  1:00  1:00");
    // Day 61 lies past the last column: its duty entry is ignored and the text is empty, yet the
    // day is still reported.
    EXPECT_EQ(At(Cell(61, 0)).text, "");
    EXPECT_EQ(At(Cell(61, 0)).day, 61);
}

TEST_F(HoverTextTest, NamesAreaShowsExceptionsAndWarnings) {
    // x 50 lies in the names area on displayed row 2.
    const Point names{50, Top(2) + 5};
    HoverText hover = At(names);
    EXPECT_EQ(hover.area, HoverArea::Names);
    EXPECT_EQ(hover.row, 2);
    EXPECT_EQ(hover.text, "CLARK C");
    // Both texts are appended as stored after the name, and the warnings get a " WARN " prefix;
    // each part drops out when its text is empty.
    Employee(2).illegalitiesText = " REST 10:00+";
    Employee(2).warningsText = "60/7+";
    EXPECT_EQ(At(names).text, "CLARK C REST 10:00+ WARN 60/7+");
    Employee(2).illegalitiesText.clear();
    EXPECT_EQ(At(names).text, "CLARK C WARN 60/7+");
    // The names area ends at column 0's left edge.
    EXPECT_EQ(At({203, Top(2) + 5}).area, HoverArea::Names);
    // Column 0 starts at x 204, so 203 is still the names area.
    EXPECT_EQ(At({204, Top(2) + 5}).area, HoverArea::Day);
}

TEST_F(HoverTextTest, LastMonthViewShowsHistory) {
    view.lastMonthView = true;
    TPilot& employee = Employee(1);
    // History values are minutes: 400 shows as On 06:40 and 3000 as TAFB 50:00. A worked value of
    // 1 reads Yes, 2 reads Res, and the unset 0 on day 7 reads No.
    employee.historyCode[5] = "V8101";
    employee.history[5][kHistoryPairingStart] = 400;
    employee.history[5][kHistoryTafb] = 3000;
    employee.history[5][kHistoryWorked] = 1;
    employee.historyCode[6] = "RES";
    employee.history[6][kHistoryWorked] = 2;
    employee.historyCode[7] = "OFF";
    EXPECT_EQ(At(Cell(5, 1)).text, "V8101  On 06:40  TAFB 50:00  Duty Yes");
    EXPECT_EQ(At(Cell(6, 1)).text, "RES  On 00:00  TAFB 00:00  Duty Res");
    EXPECT_EQ(At(Cell(7, 1)).text, "OFF  On 00:00  TAFB 00:00  Duty No");
    // A day with no history code gives empty text.
    EXPECT_EQ(At(Cell(8, 1)).text, "");
}

TEST_F(HoverTextTest, NothingOutsideTheRowsOrBeforeTheBoardIsBuilt) {
    AddPairing(0, 3, 1234, 1, 600, 900);
    // y 20 is above the first row, in the header.
    EXPECT_EQ(At({Left(3) + 5, 20}).area, HoverArea::None);  // the header
    EXPECT_EQ(At(Cell(3, 3)).area, HoverArea::None);         // below the displayed rows
    // A row order entry past the employees yields no area instead of reading that entry's data.
    schedule.rowOrder[0] = 999;
    EXPECT_EQ(At(Cell(3, 0)).area, HoverArea::None);  // a damaged row order entry
    schedule.rowOrder[0] = 0;
    EXPECT_NE(At(Cell(3, 0)).text, "");
    // Before the board is built, even a valid cell with a pairing gives no area.
    view.boardBuilt = false;
    EXPECT_EQ(At(Cell(3, 0)).area, HoverArea::None);
}

TEST_F(HoverTextTest, ScrolledBoardCountsFromTheFirstVisibleCell) {
    AddPairing(2, 12, 4321, 1, 600, 900);
    view.firstColumn = 10;
    view.firstRow = 1;
    // Screen column 2 and screen row 1 become day 12 and row 2 once the offsets of 10 and 1 are
    // added.
    const HoverText hover = At({Left(2) + 3, Top(1) + 3});
    EXPECT_EQ(hover.day, 12);
    EXPECT_EQ(hover.row, 2);
    // rfind at position 0 checks only that the text starts with the pairing.
    EXPECT_EQ(hover.text.rfind("Pair 4321", 0), 0u);
}

}  // namespace
}  // namespace tallow::testing
