// The caption of a selected pairing: times, sums of the first six days, the
// legal time after the rest its crew group needs, the crew rest mark and
// the filter state.

#include "core/pairings/pair_window_caption.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pair_window_fixture.h"

namespace tallow::testing {
namespace {

// Uses the fixture's month and schedule as they are; each test adds its own seats.
class PairWindowCaptionTest : public PairWindowFixture {};

// Each case adds a seat numbered 8101, open on day 2, and checks the whole caption. In the first
// case the six summed days give 5 × 60 + 70 = 370 minutes, shown as Hard 06:10, with duty 740,
// shown as 12:20. Release at 780 plus 660 minutes of rest reaches 1440, shown as Legal 0:00.
TEST_F(PairWindowCaptionTest, SelectingAPairingSummarisesIt) {
    struct Case {
        const char* what;
        CrewGroup group;
        int32_t report;
        int32_t release;
        int32_t credit;
        int32_t minRestAfter;
        std::array<int32_t, 7> daily;  // hard time; the duty time is twice it
        const char* displayText;
        bool filtersOn;
        const char* caption;
    };
    // In the cabin case, 1230 + 720 = 1950 less one day gives 8:30 even though minRestAfter is
    // 600. In the first-officer case, 135 + 600 = 735 gives 12:15. The last two display texts
    // differ by one trailing character, and only the longer one yields the CRA=0% mark.
    const Case cases[] = {
        {"legal exactly at midnight, the seventh day not summed",
         CrewGroup::Captains,
         365,
         780,
         330,
         660,
         {60, 60, 60, 60, 60, 70, 600},
         "V8101 YVR YYC\n *** CRA>74% CRA>49% *** ",
         false,
         "Pair 8101   On 06:05   Off 13:00   Credit 5:30  Hard 06:10  Duty 12:20  Legal 0:00  "
         "CRA>74%  - Filters Off"},
        {"cabin crew rest is twelve hours whatever the seat says",
         CrewGroup::FlightAttendants,
         420,
         1230,
         1234,
         600,
         {},
         "V8101 YVR",
         true,
         "Pair 8101   On 07:00   Off 20:30   Credit 20:34  Hard 00:00  Duty 00:00  Legal 8:30  "
         "CRA?  Filters On"},
        {"the seat's own rest in pilot files",
         CrewGroup::FirstOfficers,
         1380,
         135,
         480,
         600,
         {300, 200},
         "LEG *** CRA=0%",
         true,
         "Pair 8101   On 23:00   Off 02:15   Credit 8:00  Hard 08:20  Duty 16:40  Legal 12:15  "
         "CRA?  - Filters On for HILL H"},
        {"a mark twelve characters past the fence is read",
         CrewGroup::Captains,
         0,
         0,
         0,
         660,
         {},
         "X *** CRA=0% *",
         false,
         "Pair 8101   On 00:00   Off 00:00   Credit 0:00  Hard 00:00  Duty 00:00  Legal 11:00  "
         "CRA=0%   - Filters Off"},
        {"one character short of it is not",
         CrewGroup::Captains,
         0,
         0,
         0,
         660,
         {},
         "X *** CRA=0% ",
         false,
         "Pair 8101   On 00:00   Off 00:00   Credit 0:00  Hard 00:00  Duty 00:00  Legal 11:00  "
         "CRA?  - Filters Off"},
    };
    // Set once for every case, but only the filtered first-officer caption is expected to show
    // this name.
    schedule.filterOwner = "HILL H";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        schedule.crewGroup = c.group;
        schedule.filtersOn = c.filtersOn ? 1 : 0;
        // lastPairing is not reset, so each case adds a new seat index. The caption shows the
        // credit as h:mm, so 1234 appears as 20:34.
        const int seat = AddSeat(8101, 1, c.report, c.release, {2}, c.credit);
        TPair& pairing = Seat(seat);
        pairing.minRestAfter = c.minRestAfter;
        pairing.displayText = c.displayText;
        // All seven days are written, so the first case's 600 on the seventh day is present and
        // must stay out of the sums.
        for (size_t d = 0; d < c.daily.size(); ++d) {
            pairing.dailyHard[d] = c.daily[d];
            pairing.dailyDuty[d] = 2 * c.daily[d];
        }
        EXPECT_EQ(SelectedPairingCaption(schedule, pairing), c.caption);
    }
}

// Day 3 of a period that starts on 17 April is the 20th. The seat is marked assigned directly
// rather than through Hold, so no row's dayPairing names it. The caption then leaves the name
// empty and shows (0).
TEST_F(PairWindowCaptionTest, AnAssignedSeatNobodyHoldsNamesNoOne) {
    const int seat = AddSeat(8102, 1, 600, 900, {});
    Seat(seat).operates[3] = kOperatesAssigned;
    AddEmployee("IVES I");
    EXPECT_EQ(AssignedPairingCaption(schedule, seat, 3),
              "Pair 8102 on the 20th assigned to  (0) - Filters Off");
}

}  // namespace
}  // namespace tallow::testing
