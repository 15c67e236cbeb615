#include "core/board/board_status.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace tallow::testing {
namespace {

TEST(CreditStatusTextTest, HoursAndMinutes) {
    EXPECT_EQ(CreditStatusText(0), " TB 0:00");
    EXPECT_EQ(CreditStatusText(61), " TB 1:01");
    EXPECT_EQ(CreditStatusText(125 * 60 + 9), " TB 125:09");
    // A negative total keeps one sign in front.
    EXPECT_EQ(CreditStatusText(-90), " TB -1:30");
    EXPECT_EQ(CreditStatusText(-30), " TB -0:30");
}

class BoardStatusTest : public BoardFixture {};

TEST_F(BoardStatusTest, TimeBankSumsBankAndUsedOverEveryEmployee) {
    EXPECT_EQ(UpdateCreditStatus(schedule), " TB 0:00");
    Employee(0).timeBank = 600;
    Employee(1).timeBankUsed = 270;
    Employee(2).timeBank = 30;
    Employee(2).timeBankUsed = -15;
    Employee(3).timeBank = 6000;  // beyond the employees in use
    EXPECT_EQ(UpdateCreditStatus(schedule), " TB 14:45");
}

TEST_F(BoardStatusTest, PairingProgressShowsTheCreditStillOpen) {
    // Seat 0: three starts, one assigned, one open, one open as an extra seat.
    TPair& a = schedule.pairings[0];
    a.totalCredit = 600;
    a.lengthDays = 1;
    a.operates[2] = kOperatesAssigned;
    a.operates[3] = kOperatesOpen;
    a.operates[4] = -kOperatesOpen;
    // Seat 1: a three-day trip starting on the month's second-to-last day,
    // open: only its first two days' credit lies in the month.
    TPair& b = schedule.pairings[1];
    b.totalCredit = 900;
    b.lengthDays = 3;
    b.dailyCredit = {};
    b.dailyCredit[0] = 300;
    b.dailyCredit[1] = 250;
    b.dailyCredit[2] = 350;
    b.operates[29] = kOperatesOpen;
    b.operates[0] = -kOperatesAssigned;
    // Seat 2 lies beyond the seats in use.
    schedule.pairings[2].totalCredit = 5000;
    schedule.pairings[2].operates[0] = kOperatesOpen;
    schedule.lastPairing = 1;

    const PairingProgress progress = UpdatePairingProgress(schedule);
    EXPECT_EQ(progress.totalCredit, 3 * 600 + 2 * 900);
    EXPECT_EQ(progress.openCredit, 600 + 600 + 550);
    EXPECT_EQ(progress.range, 3);
    EXPECT_EQ(progress.value, 1);
    EXPECT_EQ(progress.caption, "0029:10");
}

TEST_F(BoardStatusTest, NoPairingsNoProgress) {
    const PairingProgress progress = UpdatePairingProgress(schedule);
    EXPECT_EQ(progress.range, 0);
    EXPECT_EQ(progress.value, 0);
    EXPECT_EQ(progress.caption, "0000:00");
}

}  // namespace
}  // namespace tallow::testing
