// The Fill Open Pairings dialog's form, driven the way the scheduler drives
// the dialog: days, Propose, check boxes and totals, Apply, Undo Fill.

#include "core/fill/fill_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fill_fixture.h"

namespace tallow::testing {
namespace {

// Two lines and two trips: 330 minutes on day 3 and 390 on day 12. JONES's filter asks for 8102,
// so the second proposal is a bid. The form member is built with the context before the
// constructor body runs, and Load is called only after Ready.
struct FormMonth : FillMonth {
    FormMonth() {
        AddEmployee("SMITH");
        AddEmployee("JONES");
        AddTrip(8101, 3, 330);
        AddTrip(8102, 12, 390);
        Row(1).pairingFilterText = "8102TEXT;";
        Ready();
        form.Load();
    }
    FillForm form{context};
};

// April has 30 days, so the choices run from index 0, "01 APR", to 29, "30 APR". The default range
// covers the whole period, and with no lines proposed, Apply is unavailable.
TEST(FillForm, LoadsTheDaysOfThePeriod) {
    FormMonth month;
    ASSERT_EQ(month.form.dayChoices.size(), 30u);
    EXPECT_EQ(month.form.dayChoices.front(), "01 APR");
    EXPECT_EQ(month.form.dayChoices.back(), "30 APR");
    EXPECT_EQ(month.form.fromDay, 0);
    EXPECT_EQ(month.form.toDay, 29);
    EXPECT_TRUE(month.form.lines.empty());
    EXPECT_FALSE(month.form.CanApply());
}

TEST(FillForm, ProposeListsEachProposalWithItsCreditAndBid) {
    FormMonth month;
    ASSERT_TRUE(month.form.Propose({}));
    ASSERT_EQ(month.form.lines.size(), 2u);
    const FillLineText& first = month.form.lines[0];
    EXPECT_EQ(first.employee, "001 SMITH");
    EXPECT_EQ(first.pairing, "V8101");
    // Day 3 shows as "04 APR" because day indices start at 0 on the first of the month. 330
    // minutes shows as " 5:30", with the hours padded to two places.
    EXPECT_EQ(first.day, "04 APR");
    EXPECT_EQ(first.creditBefore, " 0:00");
    EXPECT_EQ(first.creditAfter, " 5:30");
    EXPECT_EQ(first.bid, "");
    const FillLineText& second = month.form.lines[1];
    EXPECT_EQ(second.employee, "002 JONES");
    EXPECT_EQ(second.pairing, "V8102");
    EXPECT_EQ(second.bid, "Yes");
    // Every proposal starts checked.
    EXPECT_EQ(month.form.checked, (std::vector<bool>{true, true}));
    EXPECT_EQ(month.form.status, "2 proposals");
    // 330 + 390 = 720 minutes, so 12:00 is covered of 12:00 open. The one honoured bid is JONES's.
    EXPECT_EQ(month.form.TotalsText(),
              "Credit covered 12:00 of 12:00 open   Lines touched 2   Warnings added 0   Bids "
              "honoured 1");
}

// Unchecking JONES's line leaves 330 of 720 minutes, one line touched and no bid. With both lines
// unchecked, Apply is unavailable.
TEST(FillForm, TotalsFollowTheCheckBoxes) {
    FormMonth month;
    ASSERT_TRUE(month.form.Propose({}));
    month.form.checked[1] = false;
    EXPECT_EQ(month.form.TotalsText(),
              "Credit covered  5:30 of 12:00 open   Lines touched 1   Warnings added 0   Bids "
              "honoured 0");
    month.form.checked[0] = false;
    EXPECT_FALSE(month.form.CanApply());
}

// Three refusals, each with its own status: a from-day after the to-day, days 20 to 29 that hold
// no open trip, and a progress callback that returns false. The cancelled case also leaves no
// lines.
TEST(FillForm, AnEmptyRangeOrNothingToGiveSaysSo) {
    FormMonth month;
    month.form.fromDay = 20;
    month.form.toDay = 10;
    EXPECT_FALSE(month.form.Propose({}));
    EXPECT_EQ(month.form.status, FillForm::kBadRange);

    month.form.fromDay = 20;
    month.form.toDay = 29;
    EXPECT_FALSE(month.form.Propose({}));
    EXPECT_EQ(month.form.status, FillForm::kNothing);

    month.form.fromDay = 0;
    EXPECT_FALSE(month.form.Propose([](int) { return false; }));
    EXPECT_EQ(month.form.status, FillForm::kCancelled);
    EXPECT_TRUE(month.form.lines.empty());
}

TEST(FillForm, ApplyPlacesTheCheckedProposalsAndUndoFillTakesThemBack) {
    FormMonth month;
    const LineState before = Capture(month.schedule);
    ASSERT_TRUE(month.form.Propose({}));
    month.form.checked[0] = false;

    // Apply places only the checked lines and then clears the list, so Apply is unavailable
    // afterwards.
    const FillApplied applied = month.form.Apply();
    EXPECT_EQ(applied.placed, 1);
    EXPECT_EQ(month.form.status, "Applied 1 pairings");
    EXPECT_TRUE(month.form.lines.empty());
    EXPECT_EQ(month.Held(0, 3), kDayFree) << "the unchecked proposal stays open";
    // Seat 1 is the second trip, now held by row 1 on day 12.
    EXPECT_EQ(month.Held(1, 12), 1);
    EXPECT_FALSE(month.form.CanApply());
    ASSERT_TRUE(month.form.CanUndo());

    // Undo Fill restores both the line and the seat state captured before Propose, and is then
    // unavailable.
    EXPECT_TRUE(month.form.Undo());
    EXPECT_EQ(month.form.status, "Fill undone");
    EXPECT_EQ(Capture(month.schedule).lines, before.lines);
    EXPECT_EQ(Capture(month.schedule).seats, before.seats);
    EXPECT_FALSE(month.form.CanUndo());
}

}  // namespace
}  // namespace tallow::testing
