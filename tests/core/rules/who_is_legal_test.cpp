// The who-is-legal search: legality of one line for one seat, worked out on a
// copy that leaves the roster as it was; the two lists of the dialog; and
// Assign with the messages of its refusals.

#include "core/rules/who_is_legal.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "assignment_fixture.h"
#include "core/rules/block_rules.h"

namespace tallow::testing {
namespace {

// Seats, codes and check-in times below are all placed relative to this board day.
constexpr int kDay = 5;  // 6 April 2025
// This is the target seat's number, and the number that bidders name in their filter text.
constexpr int32_t kNumber = 8101;

// Seat 8101 on day 5: reports 08:00, released 18:00 the same day.
int AddTarget(AssignmentMonth& month) {
    // Reports at minute 480, releases 600 minutes later, spans 1 day and carries 600 minutes of
    // hard time.
    return month.AddSeat(kNumber, 480, 600, 1, 600, {kDay});
}

// setUp runs on a fresh month after the target seat and the line exist; LegalFor is then compared
// with expected.
struct LegalCase {
    const char* name;
    CrewGroup group;
    std::function<void(AssignmentMonth&, int row)> setUp;
    Legality expected;
};

TEST(LegalForTest, RestAroundTheSeatAndTheDayItself) {
    // legalCheckIn counts minutes from board day 0: kDay * 1440 + 480 is 7680, the seat's own
    // report minute, which is allowed, while one minute later is not.
    const std::vector<LegalCase> cases = {
        {"free line", CrewGroup::Captains, [](AssignmentMonth&, int) {}, Legality::Yes},
        {"day holds a toolbox code", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.PlaceCode(row, kDay, 0, 0, false); }, Legality::No},
        {"reserve bidder", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.Row(row).reserveBidder = 1; }, Legality::No},
        {"legal check-in after the report", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.Row(row).legalCheckIn = kDay * 1440 + 481; },
         Legality::No},
        {"legal check-in at the report", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.Row(row).legalCheckIn = kDay * 1440 + 480; },
         Legality::Yes},
        {"night before releases 06:00, rest 2:00", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) {
             // Reporting at 20:00 (minute 1200) on day 4 and running 600 minutes ends at 06:00 on
             // kDay, two hours before the 08:00 report.
             m.Hold(row, m.AddSeat(8200, 1200, 600, 2, 600, {kDay - 1}), kDay - 1);
         },
         Legality::No},
        {"duty code next morning 00:00", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.PlaceCode(row, kDay + 1, 0, 480, true); },
         Legality::No},
        {"duty code next day 11:00 after release", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.PlaceCode(row, kDay + 1, 300, 480, true); },
         Legality::Yes},
        {"day off next day, released before midnight", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) { m.PlaceCode(row, kDay + 1, 0, 0, false, "X1"); },
         Legality::Yes},
        {"pairing 11:40 after release, pilots", CrewGroup::Captains,
         [](AssignmentMonth& m, int row) {
             // Reporting at 05:40 (minute 340) the next day leaves 11:40 after the 18:00 release,
             // which is enough for pilots.
             m.Hold(row, m.AddSeat(8300, 340, 600, 1, 600, {kDay + 1}), kDay + 1);
         },
         Legality::Yes},
        {"pairing 11:40 after release, cabin crew", CrewGroup::FlightAttendants,
         [](AssignmentMonth& m, int row) {
             // The same gap is too short for cabin crew.
             m.Hold(row, m.AddSeat(8300, 340, 600, 1, 600, {kDay + 1}), kDay + 1);
         },
         Legality::No},
        {"pairing 12:00 after release, cabin crew", CrewGroup::FlightAttendants,
         [](AssignmentMonth& m, int row) {
             // Reporting at 06:00 leaves exactly 12:00 and passes, so the cabin-crew minimum lies
             // above 11:40 and at most 12:00.
             m.Hold(row, m.AddSeat(8300, 360, 600, 1, 600, {kDay + 1}), kDay + 1);
         },
         Legality::Yes},
    };
    // Each case builds its own month, so no setUp carries over into the next case.
    for (const LegalCase& test : cases) {
        SCOPED_TRACE(test.name);
        AssignmentMonth month(test.group);
        const int seat = AddTarget(month);
        const int row = month.AddEmployee("SMITH J");
        test.setUp(month, row);
        EXPECT_EQ(LegalFor(month.schedule, row, seat, kDay), test.expected);
    }
}

TEST(LegalForTest, ToolboxDayWithoutDutyInsideTheReleaseIsNotLegal) {
    // Released at 12:00 on the day after it reports: a day off that day
    // begins more than the rest before the earliest next check-in.
    AssignmentMonth month;
    // 900 minutes from 20:00 carries the seat into kDay + 1, so that day is the one under test.
    const int seat = month.AddSeat(kNumber, 1200, 900, 2, 900, {kDay});
    const int row = month.AddEmployee("SMITH J");
    month.PlaceCode(row, kDay + 1, 0, 0, false, "X1");
    EXPECT_EQ(LegalFor(month.schedule, row, seat, kDay), Legality::No);
    // Marking the code as duty does not make the line legal either.
    month.PlaceCode(row, kDay + 1, 0, 0, true, "X1");
    EXPECT_EQ(LegalFor(month.schedule, row, seat, kDay), Legality::No);
    // The day is freed directly and the day off moves to kDay + 2, which shows that the day right
    // after the report was the obstacle.
    month.Row(row).dayPairing[kDay + 1] = kDayFree;
    month.PlaceCode(row, kDay + 2, 0, 0, false, "X1");
    EXPECT_EQ(LegalFor(month.schedule, row, seat, kDay), Legality::Yes);
}

TEST(LegalForTest, MoreExceptionDaysThanTheLineHasNow) {
    AssignmentMonth month;
    const int heavy = month.AddSeat(kNumber, 480, 600, 1, 600, {kDay});
    // 6800 minutes is more than the 6720 minutes in 112 hours, so one day of this seat breaks the
    // 28-day limit.
    month.Seat(heavy).dailyHard[0] = 6800;  // over 112 hours in 28 days by itself
    const int light = month.AddSeat(8102, 480, 600, 1, 600, {kDay});
    const int earlier = month.AddSeat(8103, 480, 600, 1, 600, {1});
    // The earlier heavy seat on day 1 gives the flagged line exception days of its own before any
    // search runs.
    month.Seat(earlier).dailyHard[0] = 6800;

    const int clean = month.AddEmployee("CLEAN");
    const int flagged = month.AddEmployee("FLAGGED");
    month.Hold(flagged, earlier, 1);
    CheckEmployee(month.schedule, flagged, false);
    ASSERT_NE(month.Row(flagged).illegalitiesText, "");

    // On a clean line, only the heavy seat adds exception days, which LegalFor reports as
    // WithExceptions.
    EXPECT_EQ(LegalFor(month.schedule, clean, heavy, kDay), Legality::WithExceptions);
    EXPECT_EQ(LegalFor(month.schedule, clean, light, kDay), Legality::Yes);
    // The flagged line keeps its exception days with the light seat: none is new.
    EXPECT_EQ(LegalFor(month.schedule, flagged, light, kDay), Legality::Yes);
    // The heavy seat still adds exception days that the flagged line does not have yet.
    EXPECT_EQ(LegalFor(month.schedule, flagged, heavy, kDay), Legality::WithExceptions);
}

TEST(LegalForTest, OutOfRangeArgumentsAreNotLegal) {
    AssignmentMonth month;
    const int seat = AddTarget(month);
    const int row = month.AddEmployee("SMITH J");
    // Each argument is pushed just past its range: row -1 and one past the roster, seat past
    // lastPairing, and day -1 and dayCount.
    EXPECT_EQ(LegalFor(month.schedule, -1, seat, kDay), Legality::No);
    EXPECT_EQ(LegalFor(month.schedule, row + 1, seat, kDay), Legality::No);
    EXPECT_EQ(LegalFor(month.schedule, row, seat + 1, kDay), Legality::No);
    EXPECT_EQ(LegalFor(month.schedule, row, seat, -1), Legality::No);
    EXPECT_EQ(LegalFor(month.schedule, row, seat, month.schedule.dayCount), Legality::No);
}

// Everything of a line that the rules or a placement could touch.
struct RowImage {
    std::string name;
    int32_t number;
    PerDay<int32_t> dayPairing;
    PerDay<uint8_t> dayIllegal;
    PerDay<uint8_t> dayWarning;
    PerDay<DayValues> dayDetail;
    PerDay<DayValues> history;
    std::string illegalities;
    std::string warnings;
    std::string cars;
    // Holds three totals for each timeline day.
    std::array<std::array<int32_t, 3>, kTimelineDays> dutyTotals;
    uint8_t rulesCurrent;
    uint8_t belowLine;
    int8_t blockHours;
    int8_t blockMinutes;
    friend bool operator==(const RowImage&, const RowImage&) = default;
};

// Adds the schedule-wide state to the rows: the line state from Capture, the modified flag and
// lastBlockHolder.
struct RosterImage {
    std::vector<RowImage> rows;
    LineState lines;
    uint8_t modified;
    int32_t lastBlockHolder;
    friend bool operator==(const RosterImage&, const RosterImage&) = default;
};

RosterImage Image(const TSchedule& schedule) {
    RosterImage image{{}, Capture(schedule), schedule.modified, schedule.lastBlockHolder};
    // Every slot of the table, not only the rows in use: a spare slot is no
    // place for a scratch line either.
    for (const TPilot& e : schedule.employees) {
        image.rows.push_back({e.name, e.employeeNumber, e.dayPairing, e.dayIllegal, e.dayWarning,
                              e.dayDetail, e.history, e.illegalitiesText, e.warningsText,
                              e.carsText, e.dutyTotals, e.rulesCurrent, e.belowLine, e.blockHours,
                              e.blockMinutes});
    }
    return image;
}

TEST(WhoIsLegalFormTest, TheSearchLeavesEveryRosterRowAsItWas) {
    // A fixed seed makes the random months repeatable.
    std::mt19937 rng(20250406);
    for (const CrewGroup group :
         {CrewGroup::Captains, CrewGroup::FirstOfficers, CrewGroup::FlightAttendants}) {
        for (int round = 0; round < 3; ++round) {
            AssignmentMonth month(group);
            FillRandomMonth(month, rng);
            // Seats of one number share a day, some marked French, and some
            // lines hold them, so the French check has crew to look at.
            for (int s = 0; s <= month.schedule.lastPairing; ++s) {
                // Every third seat gets the French text.
                if (s % 3 == 0) {
                    month.Seat(s).displayText = "FRENCH PAIRING";
                }
            }
            for (int r = 0; r < month.schedule.employeeCount; ++r) {
                for (int d = 0; d < month.schedule.dayCount; ++d) {
                    // Seats are drawn from 0 to 5 and held only on free days where the seat is
                    // open, about one draw in four.
                    const int seat = static_cast<int>(rng() % 6);
                    if (month.Held(r, d) == kDayFree && seat <= month.schedule.lastPairing &&
                        month.Operates(seat, d) == kOperatesOpen && rng() % 4 == 0) {
                        month.Hold(r, seat, d);
                    }
                }
                // Checking each row after filling makes the stored results current, so the image
                // captures a settled roster that the search must not change.
                CheckEmployee(month.schedule, r, false);
            }
            // Observer calls are cleared so that the count below sees only calls made during the
            // search.
            month.observer.calls.clear();
            const RosterImage before = Image(month.schedule);

            int searched = 0;
            // Every open seat and day is searched, and searched > 0 ensures the random month had
            // at least one.
            for (int s = 0; s <= month.schedule.lastPairing; ++s) {
                for (int d = 0; d < month.schedule.dayCount; ++d) {
                    if (month.Operates(s, d) != kOperatesOpen) {
                        continue;
                    }
                    WhoIsLegalForm form(month.context, s, d);
                    ASSERT_TRUE(form.Load());
                    ++searched;
                }
            }
            ASSERT_GT(searched, 0);
            EXPECT_TRUE(Image(month.schedule) == before) << "group " << static_cast<int>(group);
            // There are no row notifications and no messages: the search shows nothing and updates
            // nothing.
            EXPECT_EQ(month.observer.Count("row"), 0);
            EXPECT_TRUE(month.desktop.messages.empty());
        }
    }
}

TEST(WhoIsLegalFormTest, TheFrenchCheckOnTheCopyLeavesTheOtherCrewCurrent) {
    AssignmentMonth month(CrewGroup::FlightAttendants);
    const int open = month.AddSeat(kNumber, 480, 600, 1, 600, {kDay});
    const int held = month.AddSeat(kNumber, 480, 600, 1, 600, {kDay});
    month.Seat(open).displayText = "FRENCH PAIRING";
    month.Seat(held).displayText = "FRENCH PAIRING";
    // The later of two crew who are not French qualified is held to the rule.
    const int crew = month.AddEmployee("CREW");
    const int candidate = month.AddEmployee("CANDIDATE");
    month.Hold(crew, held, kDay);

    EXPECT_EQ(LegalFor(month.schedule, candidate, open, kDay), Legality::WithExceptions);
    // The crew row stays current and the candidate's own text stays empty, because the French
    // check ran on a copy.
    EXPECT_EQ(month.Row(crew).rulesCurrent, 1);
    EXPECT_EQ(month.Row(candidate).illegalitiesText, "");
}

TEST(WhoIsLegalFormTest, TitleAndBothLists) {
    AssignmentMonth month;
    const int seat = AddTarget(month);
    const int heavy = month.AddSeat(kNumber + 1, 480, 600, 1, 600, {kDay});
    month.Seat(heavy).dailyHard[0] = 6800;
    const int legal = month.AddEmployee("LEGAL BIDDER");
    const int busy = month.AddEmployee("BUSY BIDDER");
    const int below = month.AddEmployee("BELOW BIDDER");
    const int reserve = month.AddEmployee("RESERVE BIDDER");
    month.AddEmployee("NO BID");
    const int textOnly = month.AddEmployee("NUMBER AFTER TEXT");
    const int noMarker = month.AddEmployee("NO MARKER");
    // Bids are four-digit numbers before "TEXT": this text bids 8105 and 8101, "8105TEXT8101" bids
    // only 8105, and "8101" without TEXT bids nothing.
    month.Row(legal).pairingFilterText = "81058101TEXTNIGHT;";
    month.Row(busy).pairingFilterText = "8101TEXT";
    // A duty code on the seat's day keeps BUSY off the legal list but not off the bid list.
    month.PlaceCode(busy, kDay, 600, 480, true);
    month.Row(below).pairingFilterText = "81018101TEXT";
    // belowLine and, below, reserveBidder likewise keep a bidder off the legal list.
    month.Row(below).belowLine = 1;
    month.Row(reserve).pairingFilterText = "8101TEXT";
    month.Row(reserve).reserveBidder = 1;
    month.Row(textOnly).pairingFilterText = "8105TEXT8101";
    month.Row(noMarker).pairingFilterText = "8101";

    WhoIsLegalForm form(month.context, seat, kDay);
    ASSERT_TRUE(form.Load());
    EXPECT_EQ(form.title, "Tallowbright - 8101 on 06 APR");
    // Legal lines show a three-digit, zero-padded position and the name; rows that bid nothing
    // still appear, because legality does not depend on bids.
    EXPECT_EQ(form.legalLines,
              (std::vector<std::string>{"001 LEGAL BIDDER", "005 NO BID", "006 NUMBER AFTER TEXT",
                                        "007 NO MARKER"}));
    // Every row bidding 8101 is listed in row order, and legal ones are marked "<<< "; BELOW's
    // repeated bid still gives only one line.
    EXPECT_EQ(form.bidLines, (std::vector<std::string>{"001 <<< LEGAL BIDDER", "002 BUSY BIDDER",
                                                       "003 BELOW BIDDER", "004 RESERVE BIDDER"}));

    WhoIsLegalForm exceptions(month.context, heavy, kDay);
    ASSERT_TRUE(exceptions.Load());
    EXPECT_EQ(exceptions.title, "Tallowbright - 8102 on 06 APR");
    // On the heavy seat, LEGAL BIDDER is legal only with exceptions, shown by the "Exception-> "
    // prefix, and nobody bids 8102.
    EXPECT_EQ(exceptions.legalLines[0], "001 Exception-> LEGAL BIDDER");
    EXPECT_TRUE(exceptions.bidLines.empty());
}

TEST(WhoIsLegalFormTest, TheThousandthRowIsNotTakenForTheHundredth) {
    // Positions run to four digits on a full roster: lines are matched to
    // rows by the row itself, not by their first three characters.
    AssignmentMonth month;
    const int seat = AddTarget(month);
    for (int r = 0; r < kMaxEmployees; ++r) {
        // Names carry the 1-based position, so row kMaxEmployees - 1 is "ROW 1000".
        month.AddEmployee(Format("ROW %d", r + 1));
        month.Row(r).belowLine = 1;
    }
    const int hundredth = 99;
    const int thousandth = kMaxEmployees - 1;
    month.Row(hundredth).belowLine = 0;
    month.Row(thousandth).belowLine = 0;
    // A duty code on that day lets the hundredth row bid without being legal.
    month.PlaceCode(hundredth, kDay, 600, 480, true);
    month.Row(hundredth).pairingFilterText = "8101TEXT";
    month.Row(thousandth).pairingFilterText = "8101TEXT";

    WhoIsLegalForm form(month.context, seat, kDay);
    ASSERT_TRUE(form.Load());
    // "1000 ROW 1000" begins with "100", which is also row 100's position.
    EXPECT_EQ(form.legalLines, std::vector<std::string>{"1000 ROW 1000"});
    EXPECT_EQ(form.bidLines, (std::vector<std::string>{"100 ROW 100", "1000 <<< ROW 1000"}));
    // Selection 0 is the only legal line, so Assign must place the seat on row kMaxEmployees - 1,
    // not on row 99.
    form.selection = 0;
    EXPECT_TRUE(form.Assign());
    EXPECT_EQ(month.Held(thousandth, kDay), seat);
}

TEST(WhoIsLegalFormTest, SeatOrDayOutOfRangeLoadsNothing) {
    AssignmentMonth month;
    const int seat = AddTarget(month);
    month.AddEmployee("SMITH J");
    WhoIsLegalForm noSeat(month.context, seat + 1, kDay);
    EXPECT_FALSE(noSeat.Load());
    EXPECT_TRUE(noSeat.legalLines.empty());
    // Day 40 lies past the end of the month.
    WhoIsLegalForm noDay(month.context, seat, 40);
    EXPECT_FALSE(noDay.Load());
    EXPECT_TRUE(noDay.legalLines.empty());
}

TEST(WhoIsLegalFormTest, AssignPlacesTheSeatOnTheSelectedLine) {
    AssignmentMonth month;
    const int seat = AddTarget(month);
    month.AddEmployee("FIRST");
    const int second = month.AddEmployee("SECOND");
    WhoIsLegalForm form(month.context, seat, kDay);
    ASSERT_TRUE(form.Load());
    ASSERT_EQ(form.legalLines.size(), 2u);
    // selection indexes legalLines, so 1 picks SECOND.
    form.selection = 1;
    EXPECT_TRUE(form.Assign());
    EXPECT_EQ(month.Held(second, kDay), seat);
    EXPECT_EQ(month.Operates(seat, kDay), kOperatesAssigned);
    // A single placement records one undo entry of kind Assigned, holding the day, the row and the
    // seat in that order.
    ASSERT_EQ(month.schedule.undoHistory.Size(), 1u);
    EXPECT_EQ(month.schedule.undoHistory.Front(),
              (TAction{static_cast<int8_t>(ActionKind::Assigned), kDay, second, seat}));
    EXPECT_TRUE(month.desktop.messages.empty());
}

TEST(WhoIsLegalFormTest, AssignWithoutASelectionAsksForOne) {
    AssignmentMonth month;
    const int seat = AddTarget(month);
    month.AddEmployee("FIRST");
    WhoIsLegalForm form(month.context, seat, kDay);
    ASSERT_TRUE(form.Load());
    const LineState before = Capture(month.schedule);
    EXPECT_FALSE(form.Assign());
    EXPECT_EQ(month.desktop.MessageTexts(),
              std::vector<std::string>{"You have not Selected an Employee"});
    EXPECT_EQ(month.desktop.messages[0].caption, "Tallowbright");
    // The refusal leaves the line state exactly as it was before Assign.
    EXPECT_TRUE(Capture(month.schedule) == before);
}

struct AssignCase {
    const char* name;
    // Runs between loading the form and pressing Assign.
    std::function<void(AssignmentMonth&, int row, int seat)> change;
    const char* message;  // null: the dialog closes without one
    // This is the value Assign should return; true means the dialog closes.
    bool closes;
};

TEST(WhoIsLegalFormTest, AssignShowsEachRefusal) {
    const std::vector<AssignCase> cases = {
        {"short rest answered No",
         [](AssignmentMonth& m, int, int) { m.desktop.Answer(Answer::No); },
         "Can't Assign. Previous Assignment that day", false},
        {"seat no longer starts that day",
         [](AssignmentMonth& m, int, int seat) { m.Seat(seat).operates[kDay] = kOperatesNot; },
         "Can't Assign. Pairing not Operating that day", false},
        {"seat assigned meanwhile",
         [](AssignmentMonth& m, int, int seat) { m.Seat(seat).operates[kDay] = kOperatesAssigned; },
         "Can't Assign. Pairing allready Assigned", false},
        {"row left the roster",
         [](AssignmentMonth& m, int row, int) { m.schedule.employeeCount = row; },
         "Can't Assign. Employee out of Range", false},
        {"seat left the schedule",
         [](AssignmentMonth& m, int, int seat) { m.schedule.lastPairing = seat - 1; },
         "Can't Assign. Pairing out of Range", false},
        {"reserve bidder declined",
         [](AssignmentMonth& m, int row, int) {
             m.Row(row).reserveBidder = 1;
             m.desktop.Answer(Answer::No);
         },
         nullptr, true},
    };
    for (const AssignCase& test : cases) {
        SCOPED_TRACE(test.name);
        AssignmentMonth month;
        // An extra seat with no days comes first, so cutting lastPairing back to seat - 1 still
        // leaves one seat in the schedule.
        month.AddSeat(8000, 480, 600, 1, 600, {});
        const int seat = AddTarget(month);
        const int row = month.AddEmployee("SMITH J");
        // The next day reports 11:30 after this release: legal, but short.
        month.PlaceCode(row, kDay + 1, 330, 480, true);
        WhoIsLegalForm form(month.context, seat, kDay);
        ASSERT_TRUE(form.Load());
        ASSERT_EQ(form.legalLines, std::vector<std::string>{"001 SMITH J"});
        form.selection = 0;
        // Each change is made after Load, so Assign has to check again what Load already saw.
        test.change(month, row, seat);
        const size_t shownBefore = month.desktop.messages.size();
        if (test.message != nullptr) {
            // Refusals are shown with Ok and Cancel buttons, so an Ok answer is queued for them.
            month.desktop.Answer(Answer::Ok);
        }
        EXPECT_EQ(form.Assign(), test.closes);
        // Whatever the outcome, nothing is placed and no undo entry is recorded, even when the
        // dialog closes.
        EXPECT_EQ(month.Held(row, kDay), kDayFree);
        EXPECT_TRUE(month.schedule.undoHistory.Empty());
        ASSERT_GE(month.desktop.messages.size(), shownBefore);
        const Message* last =
            month.desktop.messages.empty() ? nullptr : &month.desktop.messages.back();
        // Declining the reserve question closes the dialog with that question as the last message,
        // and no refusal follows.
        if (test.message == nullptr) {
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->text,
                      "Employee Bidding Reserve. Do you want to assign this pairing anyways");
            continue;
        }
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text, test.message);
        EXPECT_EQ(last->caption, "Tallowbright");
        EXPECT_EQ(last->buttons, MessageButtons::OkCancel);
    }
}

}  // namespace
}  // namespace tallow::testing
