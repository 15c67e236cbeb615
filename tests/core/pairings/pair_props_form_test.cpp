// "Set Pairing Properties": the day's type, and the excluded credit of the
// pilot pairings that allow it, which the block credit of the line follows.

#include "core/pairings/pair_props_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/block_credit.h"
#include "pair_detail_month.h"

namespace tallow::testing {
namespace {

constexpr int kDay = 4;  // 5 April 2025

// Row 0 holds seat 8301 (10:00 over two days) on kDay with 01:30 excluded.
class PairPropsFormTest : public ::testing::Test {
  protected:
    // Seat 8301 flies 300 + 300 = 600 minutes and operates on kDay and day 20. Only kDay is held,
    // by row 0, with type 1 and 90 minutes excluded.
    PairPropsFormTest() {
        seat = month.AddSeat(8301, {300, 300}, {kDay, 20});
        month.Seat(seat).excludedCredit[kDay] = 90;
        month.Seat(seat).dayType[kDay] = 1;
        row = month.AddEmployee("SMITH J");
        month.Hold(row, seat, kDay);
    }

    // Fails the test if Load refuses, and returns the form by value so each case starts from the
    // seat as stored.
    PairPropsForm LoadedForm(int day = kDay) {
        PairPropsForm form(month.schedule, month.desktop, seat, day);
        EXPECT_TRUE(form.Load());
        return form;
    }

    DetailMonth month;
    int seat = 0;
    int row = 0;
};

// The caption shows the zero-based day plus one. The exclusion reads as hours and minutes, so 90
// shows as 01:30; day 20 has none, so it shows 00:00.
TEST_F(PairPropsFormTest, ShowsTheDaysTypeAndExcludedCredit) {
    const PairPropsForm form = LoadedForm();
    EXPECT_EQ(form.caption, "Properties for V8301 on April 05");
    EXPECT_EQ(form.dayType, 1);
    EXPECT_TRUE(form.excludeEnabled);
    EXPECT_EQ(form.excludedCredit, "01:30");

    const PairPropsForm otherDay = LoadedForm(20);
    EXPECT_EQ(otherDay.caption, "Properties for V8301 on April 21");
    EXPECT_EQ(otherDay.dayType, 0);
    EXPECT_EQ(otherDay.excludedCredit, "00:00");
}

// Seat 1 is past the one seat added, and days 30 and 31 fall past April. Load refuses each case;
// Ok then closes without a message, stores nothing and leaves modified at 0.
TEST_F(PairPropsFormTest, OpensOnlyOnASeatAndADayOfThePeriod) {
    const struct {
        int seat;
        int day;
    } cases[] = {{-1, kDay}, {1, kDay}, {kPairingSlots, kDay}, {0, -1}, {0, 30}, {0, 31}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << test.seat << " day " << test.day);
        PairPropsForm form(month.schedule, month.desktop, test.seat, test.day);
        EXPECT_FALSE(form.Load());
        form.dayType = 2;
        form.excludedCredit = "05:00";
        EXPECT_TRUE(form.Ok()) << "nothing to store, the dialog closes";
        EXPECT_TRUE(month.desktop.messages.empty());
        EXPECT_EQ(month.schedule.modified, 0);
    }
}

// The hundreds digit decides: 3 or 4, as in 8301, 8401 and 301, enables the box, while 8101, 8031,
// 3101 and 8501 do not. Cabin crew never get the box, and a disabled box loads empty.
TEST(PairPropsExcludeTest, OnlyPilotPairingsNumberedX3OrX4MayExcludeCredit) {
    const struct {
        CrewGroup group;
        int32_t number;
        bool enabled;
    } cases[] = {
        {CrewGroup::Captains, 8301, true},          {CrewGroup::Captains, 8401, true},
        {CrewGroup::FirstOfficers, 8399, true},     {CrewGroup::Captains, 301, true},
        {CrewGroup::Captains, 8101, false},         {CrewGroup::Captains, 8031, false},
        {CrewGroup::Captains, 3101, false},         {CrewGroup::Captains, 8501, false},
        {CrewGroup::FlightAttendants, 8301, false}, {CrewGroup::FlightAttendants, 8401, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(test.group) << " " << test.number);
        DetailMonth month(test.group);
        const int seat = month.AddSeat(test.number, {600}, {kDay});
        month.Seat(seat).excludedCredit[kDay] = 60;
        PairPropsForm form(month.schedule, month.desktop, seat, kDay);
        ASSERT_TRUE(form.Load());
        EXPECT_EQ(form.excludeEnabled, test.enabled);
        EXPECT_EQ(form.excludedCredit, test.enabled ? "01:00" : "");

        // Without the box, whatever it holds is ignored and only the type is stored.
        form.excludedCredit = "99:99";
        form.dayType = 2;
        // With the box enabled, 99:99 is refused and the type is not stored. Without the box the
        // type is stored and the 60 minutes are kept.
        if (test.enabled) {
            EXPECT_FALSE(form.Ok());
            EXPECT_EQ(month.Seat(seat).dayType[kDay], 0);
        } else {
            EXPECT_TRUE(form.Ok());
            EXPECT_TRUE(month.desktop.messages.empty());
            EXPECT_EQ(month.Seat(seat).dayType[kDay], 2);
            EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 60);
        }
    }
}

TEST_F(PairPropsFormTest, OkStoresTheChosenType) {
    const struct {
        int chosen;
        int32_t stored;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.chosen);
        PairPropsForm form = LoadedForm();
        form.dayType = test.chosen;
        EXPECT_TRUE(form.Ok());
        EXPECT_EQ(month.Seat(seat).dayType[kDay], test.stored);
        EXPECT_EQ(month.Seat(seat).dayType[20], 0) << "only the day it was opened for";
        EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 90);
    }
    EXPECT_TRUE(month.desktop.messages.empty()) << "an unchanged exclusion asks nothing";
    // modified ends at 1 after six stores.
    EXPECT_EQ(month.schedule.modified, 1);
}

// BlockCredit first takes the 90 excluded minutes off the 600, giving 510. Clearing the exclusion
// to 00:00 asks a Yes/No question showing total, excluded and included credit. On Yes, 0 is stored
// and the row's block credit goes back to 600.
TEST_F(PairPropsFormTest, ClearingTheExclusionAsksAndRestoresTheFullCredit) {
    BlockCredit(month.schedule, month.desktop, row, false);
    ASSERT_EQ(month.BlockMinutes(row), 600 - 90);

    PairPropsForm form = LoadedForm();
    form.excludedCredit = "00:00";
    month.desktop.Answer(Answer::Yes);
    EXPECT_TRUE(form.Ok());

    ASSERT_EQ(month.desktop.messages.size(), 1u);
    const Message& question = month.desktop.messages[0];
    EXPECT_EQ(question.text,
              "Confirm - Total Pairing Credit 10:00.  Excluded 00:00.  Included 10:00");
    EXPECT_EQ(question.caption, "Tallowbright");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 0);
    EXPECT_EQ(month.BlockMinutes(row), 600);
    EXPECT_EQ(month.schedule.modified, 1);
}

// 02:15 is 135 minutes, so 600 - 135 = 465 minutes, shown as 07:45, are included and row 0 drops
// to 465. The other row's seat has no exclusion and stays at 240.
TEST_F(PairPropsFormTest, ANewExclusionIsTakenFromEveryLineThatFliesTheDay) {
    const int other = month.AddEmployee("JONES K");
    const int otherSeat = month.AddSeat(8302, {240}, {kDay});
    month.Hold(other, otherSeat, kDay);

    PairPropsForm form = LoadedForm();
    form.excludedCredit = "02:15";
    month.desktop.Answer(Answer::Yes);
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(month.desktop.MessageTexts(),
              std::vector<std::string>{
                  "Confirm - Total Pairing Credit 10:00.  Excluded 02:15.  Included 07:45"});
    EXPECT_EQ(month.BlockMinutes(row), 600 - 135);
    EXPECT_EQ(month.BlockMinutes(other), 240) << "every line's credit is recomputed";
}

// Minutes above 59 and a negative sign are invalid, and 10:01 is 601 minutes, above the seat's
// 600. Each refusal is a plain message, and neither type 3 nor the exclusion is stored.
TEST_F(PairPropsFormTest, RefusalsKeepTheDialogOpenAndStoreNothing) {
    const char* invalid = "Invalid Excluded Credits Entry. Please Correct";
    const char* tooMuch =
        "Excluded Credits is More Than Total Pairing Credits in this Month. Please Correct Entry";
    const struct {
        const char* name;
        const char* typed;
        const char* message;
    } cases[] = {
        {"minutes above 59", "01:75", invalid},
        {"negative hours", "-1:00", invalid},
        {"more than the pairing's credit", "10:01", tooMuch},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        month.desktop.messages.clear();
        PairPropsForm form = LoadedForm();
        form.dayType = 3;
        form.excludedCredit = test.typed;
        EXPECT_FALSE(form.Ok());
        EXPECT_EQ(month.desktop.MessageTexts(), std::vector<std::string>{test.message});
        EXPECT_EQ(month.desktop.messages[0].caption, "Tallowbright");
        EXPECT_FALSE(month.desktop.messages[0].IsQuestion());
        EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 90);
        EXPECT_EQ(month.Seat(seat).dayType[kDay], 1);
        EXPECT_EQ(month.schedule.modified, 0);
    }
}

// From day 29 only the first 300 minutes fall in April. So 05:00 may be excluded and asks first,
// while 05:01 is refused with a message and nothing is stored. Day 29's exclusion is reset on each
// pass.
TEST_F(PairPropsFormTest, OnlyTheCreditInsideTheMonthMayBeExcluded) {
    // Starting on the 30th, the two-day seat flies 05:00 of its 10:00 in April.
    month.Seat(seat).operates[29] = kOperatesOpen;
    const struct {
        const char* typed;
        bool asks;
    } cases[] = {{"05:00", true}, {"05:01", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        month.desktop.messages.clear();
        month.Seat(seat).excludedCredit[29] = 0;
        PairPropsForm form = LoadedForm(29);
        form.excludedCredit = test.typed;
        if (test.asks) {
            month.desktop.Answer(Answer::Yes);
        }
        EXPECT_EQ(form.Ok(), test.asks);
        ASSERT_EQ(month.desktop.messages.size(), 1u);
        EXPECT_EQ(month.desktop.messages[0].IsQuestion(), test.asks);
        EXPECT_EQ(month.Seat(seat).excludedCredit[29], test.asks ? 300 : 0);
    }
}

// On No, Ok returns false and stores neither the exclusion nor the type. A second Ok answered Yes
// stores 180 minutes and type 2, for two questions in all.
TEST_F(PairPropsFormTest, NoKeepsTheDialogOpenUntilTheEntryIsConfirmed) {
    PairPropsForm form = LoadedForm();
    form.excludedCredit = "03:00";
    form.dayType = 2;
    month.desktop.Answer(Answer::No);
    EXPECT_FALSE(form.Ok());
    EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 90);
    EXPECT_EQ(month.Seat(seat).dayType[kDay], 1);

    month.desktop.Answer(Answer::Yes);
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 180);
    EXPECT_EQ(month.Seat(seat).dayType[kDay], 2);
    EXPECT_EQ(month.desktop.messages.size(), 2u);
}

// Only the 01:30 of 01:309 is read, which equals the stored 90, so Ok stores without asking.
TEST_F(PairPropsFormTest, OnlyTheFirstFiveCharactersAreRead) {
    PairPropsForm form = LoadedForm();
    form.excludedCredit = "01:309";
    EXPECT_TRUE(form.Ok()) << "01:30 is the exclusion already stored: nothing to confirm";
    EXPECT_TRUE(month.desktop.messages.empty());
    EXPECT_EQ(month.Seat(seat).excludedCredit[kDay], 90);
}

}  // namespace
}  // namespace tallow::testing
