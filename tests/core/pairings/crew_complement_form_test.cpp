// The crew complement dialogs' form: the list of operating days, the extra
// seats of a second captain or an additional flight attendant that Done
// creates and the next set-up takes out again (with whoever held them), the
// "CAPT PAIRINGS" rows of first-officer files, and the table's 3000 seats.

#include "core/pairings/crew_complement_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "core/pairings/pairing_selection.h"
#include "pair_detail_month.h"

namespace tallow::testing {
namespace {

// V8101 on 3 and 6 April, V8102 on 10 April; row 0 free.
struct CrewMonth {
    explicit CrewMonth(CrewGroup group) : month(group) {
        first = month.AddSeat(8101, {300}, {2, 5});
        second = month.AddSeat(8102, {300}, {9});
        for (const int seat : {first, second}) {
            month.Seat(seat).seriesCode = "V";
            month.Seat(seat).position = group == CrewGroup::FlightAttendants ? "PU" : "CA";
            month.Seat(seat).lengthDays = 1;
            month.Seat(seat).reportTime = 480;
            month.Seat(seat).tafb = 600;
            month.Seat(seat).displayText = Format("V%d", month.Seat(seat).number);
        }
        month.schedule.lastImportedPairing = month.schedule.lastPairing;
        row = month.AddEmployee("SMITH J");
    }

    CrewComplementForm Loaded() {
        CrewComplementForm form({month.schedule, month.desktop, selection});
        form.Load();
        return form;
    }

    // Selects the entries of these lines and presses Done.
    bool Done(std::initializer_list<int> entries) {
        CrewComplementForm form = Loaded();
        form.selected.assign(form.lines.size(), false);
        for (const int entry : entries) {
            form.selected[static_cast<size_t>(entry)] = true;
        }
        return form.Done();
    }

    DetailMonth month;
    PairingSelection selection;
    int first = 0;
    int second = 0;
    int row = 0;
};

std::string Line(const char* pairing, const char* date, int seat, int day) {
    return Format(" %s   %-30s%03d%02d", pairing, date, seat, day);
}

TEST(CrewComplementFormTest, ListsEveryOperatingDayOfTheImportedSeats) {
    CrewMonth crew(CrewGroup::Captains);
    const CrewComplementForm form = crew.Loaded();
    EXPECT_EQ(form.Title(), "Change Crew Required for Pairings");
    EXPECT_EQ(form.Hint(), "Select All Pairings that have 2 Captains");
    EXPECT_EQ(form.lines, (std::vector<std::string>{Line("V8101", "April 03 2025", 0, 2),
                                                    Line("V8101", "April 06 2025", 0, 5),
                                                    Line("V8102", "April 10 2025", 1, 9)}));
    EXPECT_EQ(form.lines[0].substr(39, 3), "000");
    EXPECT_EQ(form.lines[1].substr(42, 2), "05");
    EXPECT_EQ(form.selected, (std::vector<bool>{false, false, false}));
}

TEST(CrewComplementFormTest, DoneAddsASecondCaptainSeatForTheDay) {
    CrewMonth crew(CrewGroup::Captains);
    ASSERT_TRUE(crew.Done({1}));
    TSchedule& schedule = crew.month.schedule;
    ASSERT_EQ(schedule.lastPairing, 2);
    const TPair& extra = crew.month.Seat(2);
    EXPECT_EQ(extra.number, 8101);
    EXPECT_EQ(extra.operates[5], -kOperatesOpen);
    EXPECT_EQ(extra.operates[2], kOperatesNot);
    const TPair& imported = crew.month.Seat(crew.first);
    EXPECT_EQ(imported.operates[5], -kOperatesOpen);
    EXPECT_EQ(imported.operates[2], kOperatesOpen);
    EXPECT_EQ(imported.displayText, "V8101 TWO CAPTS ON 6");
    EXPECT_EQ(extra.displayText, imported.displayText);
    EXPECT_EQ(schedule.modified, 1);

    // A second day of the same pairing adds its day to the one mark.
    ASSERT_TRUE(crew.Done({0, 1}));
    EXPECT_EQ(schedule.lastPairing, 3);
    EXPECT_EQ(crew.month.Seat(crew.first).displayText, "V8101 TWO CAPTS ON 3 6");
}

TEST(CrewComplementFormTest, ReopeningSelectsTheDaysAndTakesTheExtraSeatsOut) {
    CrewMonth crew(CrewGroup::Captains);
    ASSERT_TRUE(crew.Done({1}));
    crew.month.Hold(crew.row, 2, 5);  // someone flies the second captain's seat
    crew.month.Seat(2).operates[5] = -kOperatesAssigned;

    CrewComplementForm form = crew.Loaded();
    EXPECT_EQ(form.selected, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(form.lines[1], Line("V8101", "April 06 2025", 0, 5) + "000");
    EXPECT_EQ(crew.month.schedule.lastPairing, crew.second);
    EXPECT_EQ(crew.month.Row(crew.row).dayPairing[5], kDayFree);
    EXPECT_EQ(crew.month.Seat(crew.first).operates[5], kOperatesOpen);
    EXPECT_EQ(crew.month.Seat(crew.first).displayText, "V8101");

    // Done with the day still selected gives the new seat back to its holder.
    ASSERT_TRUE(form.Done());
    ASSERT_EQ(crew.month.schedule.lastPairing, 2);
    EXPECT_EQ(crew.month.Row(crew.row).dayPairing[5], 2);
    EXPECT_EQ(crew.month.Seat(2).operates[5], -kOperatesAssigned);

    // Cleared again: no extra seat, and nobody left on a dropped one.
    ASSERT_TRUE(crew.Done({}));
    EXPECT_EQ(crew.month.schedule.lastPairing, crew.second);
    EXPECT_EQ(crew.month.Row(crew.row).dayPairing[5], kDayFree);
    EXPECT_EQ(crew.month.Seat(crew.first).displayText, "V8101");
}

TEST(CrewComplementFormTest, CabinFilesAddAFlightAttendantToPurserPairings) {
    CrewMonth crew(CrewGroup::FlightAttendants);
    crew.month.Seat(crew.second).position = "FA";  // not a purser seat: not listed
    CrewComplementForm form = crew.Loaded();
    EXPECT_EQ(form.Title(), "Change FA Crew Required for Pairings");
    EXPECT_EQ(form.Hint(), "Select All PU Pairings that have an additional Flight Attendant");
    ASSERT_EQ(form.lines.size(), 2u);
    form.selected = {true, false};
    ASSERT_TRUE(form.Done());
    ASSERT_EQ(crew.month.schedule.lastPairing, 2);
    EXPECT_EQ(crew.month.Seat(2).position, "FA");
    EXPECT_EQ(crew.month.Seat(2).operates[2], -kOperatesOpen);
    EXPECT_EQ(crew.month.Seat(crew.first).displayText, "V8101 EXTRA FA ON 3");
}

TEST(CrewComplementFormTest, FirstOfficerFilesGiveTheDayToACaptPairingsRow) {
    CrewMonth crew(CrewGroup::FirstOfficers);
    TSchedule& schedule = crew.month.schedule;
    crew.month.Hold(crew.row, crew.first, 2);  // a first officer holds the day
    ASSERT_TRUE(crew.Done({0}));
    ASSERT_EQ(schedule.employeeCount, 2);
    const TPilot& placeholder = crew.month.Row(1);
    EXPECT_EQ(placeholder.name, "CAPT PAIRINGS");
    EXPECT_TRUE(placeholder.IsPlaceholder());
    EXPECT_EQ(placeholder.dayPairing[2], crew.first);
    EXPECT_EQ(crew.month.Row(crew.row).dayPairing[2], kDayFree);
    EXPECT_EQ(crew.month.Seat(crew.first).operates[2], -kOperatesAssigned);
    EXPECT_EQ(crew.month.Seat(crew.first).displayText, "V8101 TWO CAPTS ON 3");
    EXPECT_EQ(schedule.lastPairing, crew.second);  // no seat is added

    // The next day of the same pairing fits the same row.
    ASSERT_TRUE(crew.Done({0, 1}));
    EXPECT_EQ(schedule.employeeCount, 2);
    EXPECT_EQ(crew.month.Row(1).dayPairing[5], crew.first);

    // Reopened: both days selected, the row gone, the days open again.
    CrewComplementForm form = crew.Loaded();
    EXPECT_EQ(form.selected, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(schedule.employeeCount, 1);
    EXPECT_EQ(crew.month.Seat(crew.first).operates[2], kOperatesOpen);
    EXPECT_EQ(crew.month.Seat(crew.first).operates[5], kOperatesOpen);
}

TEST(CrewComplementFormTest, NeverTakesTheTableBeyond3000Seats) {
    CrewMonth crew(CrewGroup::Captains);
    TSchedule& schedule = crew.month.schedule;
    // Filler seats that never operate, so the list stays three lines long.
    schedule.lastPairing = kMaxPairings - 2;
    schedule.lastImportedPairing = schedule.lastPairing;

    EXPECT_FALSE(crew.Done({0, 1}));
    ASSERT_EQ(crew.month.desktop.messages.size(), 1u);
    EXPECT_EQ(crew.month.desktop.messages[0].text,
              "The 2 days selected need 2 more pairing seats, but a month holds at most 3000. "
              "Select fewer days.");
    EXPECT_EQ(schedule.lastPairing, kMaxPairings - 2);
    EXPECT_EQ(crew.month.Seat(crew.first).displayText, "V8101");
    EXPECT_EQ(schedule.modified, 0);

    ASSERT_TRUE(crew.Done({1}));
    EXPECT_EQ(schedule.lastPairing, kMaxPairings - 1);
    EXPECT_EQ(crew.month.Seat(kMaxPairings - 1).number, 8101);
}

}  // namespace
}  // namespace tallow::testing
