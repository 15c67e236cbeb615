// The bids window's model: tabs, saving a bid, and the guess turned into
// pairing filters and requested days off.

#include "core/windows/bids_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

// April 2027 with three employees (the board shows rows 2 and 0) and
// pairings V8101 (two seats), V8102 and V8200.
class BidsFormTest : public ::testing::Test {
  protected:
    BidsFormTest() {
        SetPeriod(Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027));
        schedule.employeeCount = 3;
        const char* names[] = {"ADAMS A", "BAKER B", "CLARK C"};
        for (int r = 0; r < 3; ++r) {
            Row(r).name = names[r];
            Row(r).employeeNumber = 100 + r;
        }
        schedule.rowOrder[0] = 2;
        schedule.rowOrder[1] = 0;
        schedule.displayedRows = 2;
        for (int32_t number : {8101, 8101, 8102, 8200}) {
            TPair& seat = schedule.pairings[static_cast<size_t>(++schedule.lastPairing)];
            seat.number = number;
            seat.seriesCode = "V81";
            seat.displayText = "V" + std::to_string(number);
        }
    }
    void SetPeriod(Date first, Date last) { ASSERT_TRUE(schedule.SetPeriod(first, last, desktop)); }
    TPilot& Row(int row) { return schedule.employees[static_cast<size_t>(row)]; }
    // The requests on the first `days` period days of row `row`.
    std::vector<int> Requests(int row, int days = 31) {
        return std::vector<int>(Row(row).dayOffRequest.begin(),
                                Row(row).dayOffRequest.begin() + days);
    }
    // Shows row 0's tab with `bid` typed into its box.
    void ShowBid(const std::string& bid) {
        Row(0).bidText = bid;
        form.RefreshTabs();
        form.ShowBidOf(0);
        ASSERT_EQ(form.SelectedRow(), 0);
    }

    ScriptedDesktop desktop;
    TSchedule schedule;
    BidsForm form{schedule, desktop};
};

TEST_F(BidsFormTest, TabsFollowTheDisplayedRowsAndKeepTheShownEmployee) {
    Row(2).bidText = "(1). OFF 5";
    Row(2).pairingFilterText = "8101TEXT";
    form.RefreshTabs();
    EXPECT_EQ(form.tabs, (std::vector<std::string>{"3. CLARK C", "1. ADAMS A"}));
    EXPECT_EQ(form.selectedTab, 0);
    EXPECT_EQ(form.bidEmployee, 102);
    EXPECT_EQ(form.bidBox, "(1). OFF 5");
    EXPECT_EQ(form.filtersBox, "--- Pairing Filters: ---\nAlways Show:\n8101, \n");
    EXPECT_EQ(form.guessBox, "--- Requested Days Off ---\n05, \n\n--- Requested Pairings ---\n");

    form.SelectTab(1);
    schedule.rowOrder[0] = 1;
    schedule.rowOrder[1] = 2;
    schedule.rowOrder[2] = 0;
    schedule.displayedRows = 3;
    form.RefreshTabs();
    EXPECT_EQ(form.selectedTab, 2);
    EXPECT_EQ(form.bidEmployee, 100);

    schedule.displayedRows = 0;
    form.RefreshTabs();
    EXPECT_TRUE(form.tabs.empty());
    EXPECT_EQ(form.SelectedRow(), -1);
    EXPECT_TRUE(form.SetFilters().repaintRow < 0);
    EXPECT_EQ(form.SetDayOffRequests().repaintRow, -1);
}

TEST_F(BidsFormTest, ABidOfAnotherLengthIsSavedOnlyWhenTheUserSaysSo) {
    ShowBid("(1). OFF 5");
    form.bidBox = "(1). off 6";  // same length: stored without asking
    ASSERT_TRUE(form.SaveShownBid());
    EXPECT_EQ(Row(0).bidText, "(1). OFF 6");
    EXPECT_EQ(schedule.modified, 0);
    EXPECT_TRUE(desktop.messages.empty());

    form.bidBox = "(1). off 6 7";
    desktop.Answer(Answer::No);
    EXPECT_FALSE(form.SaveShownBid());
    EXPECT_EQ(Row(0).bidText, "(1). OFF 6");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Save Changes to Bid for ADAMS A");

    desktop.Answer(Answer::Yes);
    // Changing tabs saves first.
    form.SelectTab(0);
    EXPECT_EQ(Row(0).bidText, "(1). OFF 6 7");
    EXPECT_EQ(schedule.modified, 1);
    EXPECT_EQ(form.bidEmployee, 102);
}

TEST_F(BidsFormTest, SetFiltersPinsTheGuessedPairingsAndKeepsTheTextList) {
    Row(0).pairingFilterText = "8200TEXTHOTEL;";
    ShowBid("(1). V8102 V8101\n(2). V8101");
    form.SetFilters();
    EXPECT_EQ(Row(0).pairingFilterText, "81028101TEXTHOTEL;");
    EXPECT_EQ(form.filtersBox,
              "--- Pairing Filters: ---\nAlways Show:\n8102, 8101, \n"
              "Also Show Pairings Containing:\nHOTEL\n");

    // A guessed pairing that left the month is named once and left out.
    form.guess = BidGuess{};
    form.guess.pairings[0][0] = 8999;
    form.guess.pairings[0][1] = 8200;
    form.SetFilters();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "The following Pair Numbers were Not Found in the Pairings. They Will Not be Added "
              "to the Filters. 8999, ");
    EXPECT_EQ(Row(0).pairingFilterText, "8200TEXTHOTEL;");
}

TEST_F(BidsFormTest, TheSwitchAndTheShownEmployeeApplyTheFilters) {
    Row(0).pairingFilterText = "8102TEXT";
    Row(2).pairingFilterText = "8200TEXT";
    ShowBid("");
    EXPECT_EQ(form.SwitchCaption(), "SET FILTERS ON");
    EXPECT_TRUE(form.SwitchFilters().pairingsChanged);
    EXPECT_EQ(schedule.filtersOn, 1);
    EXPECT_EQ(schedule.filterOwner, "ADAMS A");
    EXPECT_EQ(schedule.pairings[2].filterMatch, 1);
    EXPECT_EQ(schedule.pairings[3].filterMatch, 0);
    EXPECT_EQ(form.SwitchCaption(), "SET FILTERS OFF");

    // Another tab while the filters are on: they follow the employee.
    EXPECT_TRUE(form.SelectTab(0).pairingsChanged);
    EXPECT_EQ(schedule.filterOwner, "CLARK C");
    EXPECT_EQ(schedule.pairings[3].filterMatch, 1);

    EXPECT_TRUE(form.SwitchFilters().pairingsChanged);
    EXPECT_EQ(schedule.filtersOn, 0);
    EXPECT_EQ(form.SwitchCaption(), "SET FILTERS ON");
}

TEST_F(BidsFormTest, DayOffRequestsAreNumberedPerLineAndByOrder) {
    Row(0).dayOffRequest[19] = 21;  // an old request from a bid: cleared
    Row(0).dayOffRequest[20] = 3;   // requests of another kind: kept, not overwritten
    Row(0).dayOffRequest[21] = 4;
    ShowBid("(1). OFF 5 6\n(2). OFF 12 9\n(3). OFF 9 21 22\n(4). OFF 15");
    const BidsFormEffect effect = form.SetDayOffRequests();
    EXPECT_EQ(effect.repaintRow, 0);
    std::vector<int> expected(31, 0);
    expected[4] = 20;  // the 5th and 6th ascending: one request, X1
    expected[5] = 20;
    expected[11] = 21;  // the 12th then the 9th: two requests
    expected[8] = 22;
    expected[20] = 3;  // line 3 (21, 22; the 9th is line 2's) sets nothing...
    expected[21] = 4;
    expected[14] = 23;  // ...so line 4 takes the next number
    EXPECT_EQ(Requests(0), expected);
}

TEST_F(BidsFormTest, FebruaryAndMarchPeriodsShiftTheDays) {
    // February: January 31st to March 1st.
    SetPeriod(Date::FromDmy(31, 1, 2027), Date::FromDmy(1, 3, 2027));
    ASSERT_EQ(schedule.scheduleMonth, 2);
    ShowBid("(1). OFF 31 5\n(2). OFF 1");
    desktop.Answer(Answer::Yes);
    form.SetDayOffRequests();
    EXPECT_EQ(Requests(0)[0], 20);  // January 31st
    EXPECT_EQ(Requests(0)[5], 21);  // February 5th: 31 then 5 is no ascending line
    EXPECT_EQ(Requests(0)[1], 22);  // February 1st, as the user said
    EXPECT_EQ(desktop.messages.back().text, "Is this request Feb 1st Off");

    desktop.Answer(Answer::No);  // the 1st is March 1st, the period's last day
    form.SetDayOffRequests();
    EXPECT_EQ(Requests(0)[1], 0);
    EXPECT_EQ(Requests(0)[29], 22);

    // March: the 2nd to April 1st; a 1 is taken for March 1st, which is not
    // in the period.
    SetPeriod(Date::FromDmy(2, 3, 2027), Date::FromDmy(1, 4, 2027));
    ASSERT_EQ(schedule.scheduleMonth, 3);
    ShowBid("(1). OFF 1 5");
    form.SetDayOffRequests();
    EXPECT_EQ(desktop.messages.back().text,
              "March 1st Is Not in This Schedule Period. Ignoring request for March 1st");
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Stop);
    std::vector<int> expected(31, 0);
    expected[3] = 20;
    EXPECT_EQ(Requests(0), expected);
}

}  // namespace
}  // namespace tallow::testing
