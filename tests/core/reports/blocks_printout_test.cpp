/*
 * Checks PrintBlocks, which asks whether the printout is a draft and then draws the month onto
 * recorded pages. Each page has a header of dates and weekdays with week lines, then one 30-unit
 * slot per printed employee holding a number, a name, credit figures and a cell per day. The last
 * page adds rows for reserves and open seats. The helpers turn day and slot numbers into the
 * coordinates the tests expect, and the two fixtures print pilot or cabin months through a
 * scripted desktop whose answer picks draft or final. Pilots print each employee not absent all
 * month, numbered in print order, while cabin crew print only the displayed rows, numbered by
 * roster position.
 */
#include "core/reports/blocks_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "core/reports/print_month.h"

namespace tallow {
namespace {

using testing::CallsWhere;
using testing::PrintMonth;
using testing::SeatShape;
using testing::TextsAt;

// Where the page promises to draw: day d's cell starts at x = 95 + 30d, the
// employee line in slot j (0 to 27) at y = 90 + 30j, its first text line 5
// and its second 15 units lower.
int DayLeft(int day) {
    // Day 0's cell starts at 95, so day 29, the last day of the 30-day month, spans 965 to 995.
    return 95 + 30 * day;
}
int DayCentre(int day) {
    return DayLeft(day) + 15;
}
int SlotTop(int slot) {
    return 90 + 30 * slot;
}
int FirstLine(int slot) {
    return SlotTop(slot) + 5;
}
int SecondLine(int slot) {
    return SlotTop(slot) + 15;
}
// Numbers and names start at x = 5, left of the day cells.
constexpr int kNameX = 5;

class BlocksPrintoutTest : public ::testing::Test {
  protected:
    explicit BlocksPrintoutTest(CrewGroup group = CrewGroup::Captains) : month_(group) {}

    // Prints as a final copy (or a draft) and returns the recorded pages.
    const std::vector<RecordingCanvas>& Print(bool draft = false) {
        // Yes to the draft question prints a draft. Print expects exactly one recorded job, so a
        // test that prints twice clears printed first. The returned reference points into
        // desktop.printed and lasts until that vector changes.
        month_.desktop.Answer(draft ? Answer::Yes : Answer::No);
        EXPECT_EQ(PrintBlocks(month_.schedule, month_.desktop, month_.settings),
                  PrintResult::Printed);
        EXPECT_EQ(month_.desktop.printed.size(), 1U);
        return month_.desktop.printed.back().pages;
    }

    // The text in a cell's first or second line.
    static std::vector<std::string> CellTexts(const RecordingCanvas& page, int slot, int day,
                                              bool secondLine = false) {
        // TextsAt lists the texts drawn at one exact point, and cell texts are drawn centred, so
        // the cell's centre is the point to ask for.
        return TextsAt(page, DayCentre(day), secondLine ? SecondLine(slot) : FirstLine(slot));
    }

    PrintMonth month_;
};

class CabinBlocksPrintoutTest : public BlocksPrintoutTest {
  protected:
    CabinBlocksPrintoutTest() : BlocksPrintoutTest(CrewGroup::FlightAttendants) {}

    // rowOrder lists roster rows in display order, and displayedRows says how many of its entries
    // count.
    void Display(const std::vector<int>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            month_.schedule.rowOrder[i] = rows[i];
        }
        month_.schedule.displayedRows = static_cast<int32_t>(rows.size());
    }
};

TEST(BlocksPrintoutCommandTest, AsksTheGroupsDraftQuestionAndTitlesThePagesByTheAnswer) {
    struct Case {
        CrewGroup group;
        Answer answer;
        const char* question;
        const char* caption;
        const char* title;  // MMM stands for the month's name
    };
    // The pilot groups share one question and caption, while cabin crew get a question and caption
    // about the displayed blocks only. Yes gives the DRAFT COPY title and No the FINAL one; both
    // end with the page number and the schedule's file name.
    const Case cases[] = {
        {CrewGroup::Captains, Answer::Yes, "Is this a DRAFT Printout",
         "Tallowbright - Print Blocks", "*** MMM 2025 DRAFT COPY *** Page 1 /blocks/YVRCA0425.jx2"},
        {CrewGroup::FirstOfficers, Answer::No, "Is this a DRAFT Printout",
         "Tallowbright - Print Blocks",
         "Tallowbright MMM 2025 FINAL. Page 1 /blocks/YVRCA0425.jx2"},
        {CrewGroup::FlightAttendants, Answer::Yes,
         "Is this a DRAFT Printout of the Currently Displayed Blocks",
         "Print ONLY Displayed Blocks", "*** MMM 2025 DRAFT COPY *** Page 1 /blocks/YVRCA0425.jx2"},
        {CrewGroup::FlightAttendants, Answer::No,
         "Is this a DRAFT Printout of the Currently Displayed Blocks",
         "Print ONLY Displayed Blocks",
         "Tallowbright MMM 2025 FINAL. Page 1 /blocks/YVRCA0425.jx2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(" ") + c.title);
        PrintMonth month(c.group);
        month.desktop.Answer(c.answer);
        EXPECT_EQ(PrintBlocks(month.schedule, month.desktop, month.settings), PrintResult::Printed);

        ASSERT_EQ(month.desktop.messages.size(), 1U);
        EXPECT_EQ(month.desktop.messages[0].text, c.question);
        EXPECT_EQ(month.desktop.messages[0].caption, c.caption);
        EXPECT_EQ(month.desktop.messages[0].buttons, MessageButtons::YesNo);

        ASSERT_EQ(month.desktop.printed.size(), 1U);
        const auto& job = month.desktop.printed[0];
        EXPECT_EQ(job.jobName, "/blocks/YVRCA0425.jx2");
        EXPECT_EQ(job.page.width, 1050);
        EXPECT_EQ(job.page.height, 990);
        EXPECT_EQ(job.page.origin, (Point{5, 30}));
        ASSERT_EQ(job.pages.size(), 1U);
        std::string title = c.title;
        // The month's name comes from the schedule, so the expected title is built from it.
        title.replace(title.find("MMM"), 3, month.schedule.MonthNameText());
        const auto drawn = job.pages[0].TextsEqualTo(title);
        ASSERT_EQ(drawn.size(), 1U);
        // The title sits at (5, 35), five units below the page origin at (5, 30), and is not drawn
        // opaque.
        EXPECT_EQ(drawn[0]->from, (Point{5, 35}));
        EXPECT_EQ(drawn[0]->style.font, (Font{"Arial", 9, 5}));
        EXPECT_FALSE(drawn[0]->style.opaque);
    }
}

TEST(BlocksPrintoutCommandTest, PrintsNothingWithoutAPrinterOrWhenCancelled) {
    // Both refusals come back as PrintBlocks' result. The draft question has already been asked,
    // since one message is still recorded, but no job is kept.
    for (const PrintResult refusal : {PrintResult::NoPrinter, PrintResult::Cancelled}) {
        PrintMonth month;
        month.AddEmployee("ADAMS");
        month.desktop.printResult = refusal;
        month.desktop.Answer(Answer::No);
        EXPECT_EQ(PrintBlocks(month.schedule, month.desktop, month.settings), refusal);
        EXPECT_TRUE(month.desktop.printed.empty());
        EXPECT_EQ(month.desktop.messages.size(), 1U);
    }
}

TEST(BlocksPrintoutPagesTest, PageCountMakesRoomForLinesReservesAndAThirdOfTheBusiestOpenDay) {
    struct Case {
        int printed;
        int absentAllMonth;
        int openOnBusiestDay;
        int pages;
    };
    // Each case fits pages of 28 slots holding the printed lines, two more slots and a third of
    // the open seats on day 3, rounded down: 26 + 2 + 3/3 = 29 slots make two pages, and 10 + 2 +
    // 150/3 = 62 make three. Absences lasting all month add nothing.
    const Case cases[] = {
        {1, 0, 0, 1},  {26, 0, 0, 1}, {27, 0, 0, 2}, {26, 0, 2, 1}, {26, 0, 3, 2},   {26, 1, 0, 1},
        {26, 2, 0, 1}, {54, 0, 0, 2}, {55, 0, 0, 3}, {0, 3, 84, 2}, {10, 0, 150, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%d printed, %d absent, %d open", c.printed, c.absentAllMonth,
                            c.openOnBusiestDay));
        PrintMonth month;
        for (int i = 0; i < c.printed; ++i) {
            month.AddEmployee(Format("PILOT%02d", i));
            if (i < c.absentAllMonth) {
                month.AddAbsentEmployee(Format("AWAY%02d", i), i % 2 == 0 ? "LOA" : "MED");
            }
        }
        // When absentAllMonth exceeds printed, the rest are added here as LTD, so the number of
        // absent rows is absentAllMonth either way.
        for (int i = c.printed; i < c.absentAllMonth; ++i) {
            month.AddAbsentEmployee(Format("AWAY%02d", i), "LTD");
        }
        // Open seats count with either sign, assigned ones do not.
        for (int i = 0; i < c.openOnBusiestDay; ++i) {
            month.AddSeat({.number = 8100 + i}, {{3, i % 2 == 0 ? 1 : -1}});
        }
        month.AddSeat({.number = 8200}, {{3, 2}, {5, 1}});
        month.AddSeat({.number = 8201}, {{3, -2}});

        month.desktop.Answer(Answer::No);
        PrintBlocks(month.schedule, month.desktop, month.settings);
        ASSERT_EQ(month.desktop.printed.size(), 1U);
        // pageCount is the count given with the job and pages is what was drawn, and the two must
        // agree.
        EXPECT_EQ(month.desktop.printed[0].pageCount, c.pages);
        EXPECT_EQ(month.desktop.printed[0].pages.size(), static_cast<size_t>(c.pages));
    }
}

TEST_F(BlocksPrintoutTest, NumbersPilotLinesAcrossPagesTwentyEightToAPageLeavingOffTheAbsent) {
    for (int i = 1; i <= 30; ++i) {
        month_.AddEmployee(Format("P%02d", i));
        // ALLMONTHLOA goes into the roster after P03, yet P04 prints as number 4 in slot 3: absent
        // rows take neither a slot nor a number.
        if (i == 3) {
            month_.AddAbsentEmployee("ALLMONTHLOA", "LOA");
        }
    }
    // One day of another code keeps an otherwise absent pilot on the printout.
    const int partly = month_.AddAbsentEmployee("PARTLYAWAY", "LOA");
    // One VAC day is enough to print PARTLYAWAY, which becomes number 31 after P30.
    month_.PlaceCode(partly, 9, "VAC");

    const auto& pages = Print();
    ASSERT_EQ(pages.size(), 2U);
    // Each name field is the number, a blank and the name cut or padded to nine characters: P01
    // plus six blanks, or PARTLYAWA.
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(0)), std::vector<std::string>{"1 P01      "});
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(2)), std::vector<std::string>{"3 P03      "});
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(3)), std::vector<std::string>{"4 P04      "});
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(27)), std::vector<std::string>{"28 P28      "});
    // Page 2 starts again at slot 0 with number 29, so numbering runs on across pages while slots
    // start over.
    EXPECT_EQ(TextsAt(pages[1], kNameX, FirstLine(0)), std::vector<std::string>{"29 P29      "});
    EXPECT_EQ(TextsAt(pages[1], kNameX, FirstLine(2)), std::vector<std::string>{"31 PARTLYAWA"});
    EXPECT_TRUE(pages[1]
                    .TextsEqualTo("Tallowbright " + std::string(month_.schedule.MonthNameText()) +
                                  " 2025 FINAL. Page 2 /blocks/YVRCA0425.jx2")
                    .size() == 1);
    for (const RecordingCanvas& page : pages) {
        for (const DrawCall* text : page.Texts()) {
            EXPECT_EQ(text->text.find("ALLMONTH"), std::string::npos);
        }
    }
}

TEST_F(CabinBlocksPrintoutTest, PrintsOnlyTheDisplayedLinesNumberedByRosterPosition) {
    for (int i = 0; i < 5; ++i) {
        month_.AddEmployee(Format("FA%d", i));
    }
    // ONLEAVE is row 5, and in the cabin printout a displayed row is printed even when it is
    // absent all month.
    month_.AddAbsentEmployee("ONLEAVE", "LOA");
    // Entries that name no row in use are passed over.
    Display({3, 5, 999, -4, 1});

    const auto& pages = Print();
    ASSERT_EQ(pages.size(), 1U);
    // The number is the roster position plus one: FA3 in row 3 prints 4 and ONLEAVE in row 5
    // prints 6; the reserves row follows the three printed lines in slot 3.
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(0)), std::vector<std::string>{"4 FA3      "});
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(1)), std::vector<std::string>{"6 ONLEAVE  "});
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(2)), std::vector<std::string>{"2 FA1      "});
    EXPECT_EQ(TextsAt(pages[0], kNameX, FirstLine(3)), std::vector<std::string>{"RESERVES"});
}

// The block credit already holds the carried credit: 135 + 600 + 240 - 240.
TEST_F(BlocksPrintoutTest, CreditLineLessUnpaidVacationNeverBelowZeroWithCarriedCredit) {
    const int flown = month_.AddEmployee("FLOWN");
    // The second figure, 2:15, is the 135 minutes of carried, draft and extra credit: 90 + 30 +
    // 15.
    const int seat = month_.AddSeat({.length = 2, .counted = 2, .credit = 600}, {});
    month_.Hold(flown, seat, 10);
    month_.PlaceCode(flown, 14, "VAU", 240);
    month_.Row(flown).carryInCredit = 90;
    month_.Row(flown).draftCredits = 30;
    month_.Row(flown).extraCredits = 15;

    const int unpaid = month_.AddEmployee("UNPAID");
    // Two VAU days with no credit leave nothing to subtract from, so the line stays at 0:00 and
    // does not go negative.
    month_.PlaceCode(unpaid, 3, "VAU");
    month_.PlaceCode(unpaid, 4, "VAU");

    const auto& pages = Print();
    EXPECT_EQ(TextsAt(pages[0], kNameX, SecondLine(0)), std::vector<std::string>{"12:15 2:15"});
    EXPECT_EQ(TextsAt(pages[0], kNameX, SecondLine(1)), std::vector<std::string>{" 0:00 0:00"});
}

TEST_F(CabinBlocksPrintoutTest, CabinUnpaidVacationAllowanceIsSmaller) {
    const int row = month_.AddEmployee("CABIN");
    // Same seat and VAU day as the pilot case but with no extra credits. The cabin line prints
    // 11:10, which is 670 minutes, so 170 of the 840 credited minutes come off instead of 240.
    const int seat = month_.AddSeat({.length = 2, .counted = 2, .credit = 600}, {});
    month_.Hold(row, seat, 10);
    month_.PlaceCode(row, 14, "VAU", 240);
    Display({row});

    const auto& pages = Print();
    EXPECT_EQ(TextsAt(pages[0], kNameX, SecondLine(0)), std::vector<std::string>{"11:10 0:00"});
}

TEST_F(BlocksPrintoutTest, CarryInBoxSpansTheRestStillOwedAtThirtyUnitsADay) {
    struct Case {
        int32_t legalCheckIn;
        int width;  // -1: no box
    };
    // The box starts at day 0 and is 30 units wide for each day of rest owed beyond 660 minutes:
    // (2580 − 660) × 30 / 1440 = 40, and 720 extra minutes give 15. Rest of 660 or less gives no
    // box, and 100 days' worth is cut to the month's 30 cells, 900 units.
    const Case cases[] = {{0, -1},
                          {660, -1},
                          {660 + 720, 15},
                          {660 + 1440, 30},
                          {660 + 1440 + 480, 40},
                          {660 + 100 * 1440, 900}};
    for (const Case& c : cases) {
        // Employees are added in case order, so case i lands in slot i.
        month_.Row(month_.AddEmployee(Format("CI%d", c.legalCheckIn))).legalCheckIn =
            c.legalCheckIn;
    }
    const auto& pages = Print();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].legalCheckIn);
        const int slot = static_cast<int>(i);
        const auto boxes = CallsWhere(pages[0], DrawCall::Kind::FrameRect, [&](const DrawCall& c) {
            return c.rect.top == SlotTop(slot);
        });
        const auto labels = CallsWhere(pages[0], DrawCall::Kind::Text, [&](const DrawCall& c) {
            return c.text == "CARRYIN" && c.from.y == FirstLine(slot);
        });
        if (cases[i].width < 0) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(labels.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0]->rect, (Rect{DayLeft(0), SlotTop(slot), DayLeft(0) + cases[i].width,
                                        SlotTop(slot) + 30}));
        ASSERT_EQ(labels.size(), 1U);
        // The CARRYIN label is drawn opaque.
        EXPECT_TRUE(labels[0]->style.opaque);
    }
}

// The label takes the room before the line's first day text: the print font
// where it fits, the family's own proportions at a smaller height where that
// fits, and no label at all where nothing fits. Here a character is 5 units
// wide in the print font, and 7/16 of the height without a set width.
TEST_F(BlocksPrintoutTest, CarryInLabelKeepsClearOfTheLinesFirstText) {
    struct Case {
        int day;           // of the code, -1 for none
        const char* code;  // 5 units a letter
        bool labelled;
        Font font;
    };
    const Font print{"Arial", 9, 5, false};
    // CARRYIN has seven letters, 35 units in the print font, so exactly 35 units of room still
    // takes the print font while 32 does not.
    const Case cases[] = {
        {-1, "", true, print},                      // the whole line is free
        {1, "MED", true, print},                    // 35 units before it
        {1, "TRNG", true, {"Arial", 9, 0, false}},  // 32
        {0, "MED", false, {}},                      // 5: not even height 5 fits
    };
    for (const Case& c : cases) {
        const int row = month_.AddEmployee(Format("CI%s%d", c.code, c.day));
        month_.Row(row).legalCheckIn = 660 + 1440;
        if (c.day >= 0) {
            month_.PlaceCode(row, c.day, c.code);
        }
    }
    const auto& pages = Print();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].code);
        const int slot = static_cast<int>(i);
        const auto labels = CallsWhere(pages[0], DrawCall::Kind::Text, [&](const DrawCall& c) {
            return c.text == "CARRYIN" && c.from.y == FirstLine(slot);
        });
        ASSERT_EQ(labels.size(), cases[i].labelled ? 1U : 0U);
        if (cases[i].labelled) {
            EXPECT_EQ(labels[0]->from.x, DayLeft(0) + 1);
            EXPECT_EQ(labels[0]->style.font, cases[i].font);
        }
        // The code itself is drawn in its cell whether or not the label fits, and an employee with
        // no code has nothing at day 0.
        EXPECT_EQ(CellTexts(pages[0], slot, std::max(cases[i].day, 0)),
                  cases[i].day >= 0 ? std::vector<std::string>{cases[i].code}
                                    : std::vector<std::string>{});
    }
}

TEST_F(BlocksPrintoutTest, PairingNumberCentredWithLayoverLettersInTheFollowingDays) {
    const int row = month_.AddEmployee("LAYOVERS");
    // 8101 is held on day 7, so its layover stations fall on days 8 and 9.
    const int three =
        month_.AddSeat({.number = 8101, .length = 3, .counted = 3, .route = "YYCYEG"}, {});
    // Seat numbers print zero-padded to four digits, so 812 shows as 0812. Held on day 28 of the
    // 30-day month, it has room for only one layover day.
    const int late =
        month_.AddSeat({.number = 812, .length = 4, .counted = 4, .route = "YYCYEGYXE"}, {});
    month_.Hold(row, three, 7);
    month_.Hold(row, late, 28);

    const auto& pages = Print();
    const auto number = pages[0].TextsEqualTo("8101");
    ASSERT_EQ(number.size(), 1U);
    EXPECT_EQ(number[0]->from, (Point{DayCentre(7), FirstLine(0)}));
    EXPECT_EQ(number[0]->style.align, TextAlign::Center);
    // A layover shows the last two letters of its three-letter station from the route: YYC as YC
    // and YEG as EG.
    EXPECT_EQ(CellTexts(pages[0], 0, 8), std::vector<std::string>{"YC"});
    EXPECT_EQ(CellTexts(pages[0], 0, 9), std::vector<std::string>{"EG"});
    EXPECT_TRUE(CellTexts(pages[0], 0, 10).empty());
    // Near the month's end the stations stop at its last day.
    EXPECT_EQ(CellTexts(pages[0], 0, 28), std::vector<std::string>{"0812"});
    EXPECT_EQ(CellTexts(pages[0], 0, 29), std::vector<std::string>{"YC"});
    // The only EG on the page is 8101's, because 812's EG would fall past the month's last day;
    // its XE is not drawn either.
    EXPECT_TRUE(pages[0].TextsEqualTo("EG").size() == 1);
    EXPECT_TRUE(pages[0].TextsEqualTo("XE").empty());
}

TEST_F(BlocksPrintoutTest, ContinuousDutyDashOnlyBeforeAFreeDay) {
    const int row = month_.AddEmployee("NIGHTS");
    // Both copies are two-day continuous seats: the first is held with day 4 free after it, the
    // second with OFC on day 11 after it.
    const SeatShape night{
        .number = 8301, .length = 2, .counted = 1, .continuous = true, .route = "YYC"};
    const int first = month_.AddSeat(night, {});
    const int second = month_.AddSeat(night, {});
    month_.Hold(row, first, 3);
    month_.Hold(row, second, 10);
    month_.PlaceCode(row, 11, "OFC");

    const auto& pages = Print();
    const auto dashes = CallsWhere(pages[0], DrawCall::Kind::Line, [](const DrawCall& c) {
        // A dash is a level line exactly 10 units long. Only one is drawn, ending at day 4's left
        // edge, which is the right end of day 3's cell, and day 4 gets no layover letters.
        return c.from.y == c.to.y && c.to.x - c.from.x == 10;
    });
    ASSERT_EQ(dashes.size(), 1U);
    EXPECT_EQ(dashes[0]->to.x, DayLeft(4));
    EXPECT_GT(dashes[0]->from.y, SlotTop(0));
    EXPECT_LT(dashes[0]->from.y, SlotTop(1));
    EXPECT_TRUE(CellTexts(pages[0], 0, 4).empty());
}

TEST_F(CabinBlocksPrintoutTest, PurserSeatGetsAHeavyLineOverItsCell) {
    const int purser = month_.AddEmployee("PURSER");
    const int attendant = month_.AddEmployee("ATTENDANT");
    month_.Hold(purser, month_.AddSeat({.number = 8401, .position = "PU"}, {}), 6);
    month_.Hold(attendant, month_.AddSeat({.number = 8401, .position = "FA"}, {}), 6);
    Display({purser, attendant});

    const auto& pages = Print();
    // The heavy line is 2 units wide, spans day 6's cell and lies between the slot's top and its
    // first text line; the FA seat on the same day draws none.
    const auto overCells = CallsWhere(pages[0], DrawCall::Kind::Line, [](const DrawCall& c) {
        return c.from.y == c.to.y && c.pen.width == 2 && c.from.x == DayLeft(6);
    });
    ASSERT_EQ(overCells.size(), 1U);
    EXPECT_EQ(overCells[0]->to.x, DayLeft(7));
    EXPECT_GE(overCells[0]->from.y, SlotTop(0));
    EXPECT_LT(overCells[0]->from.y, FirstLine(0));
}

TEST_F(BlocksPrintoutTest, PilotPurserPositionDrawsNoLine) {
    const int row = month_.AddEmployee("PILOT");
    month_.Hold(row, month_.AddSeat({.number = 8401, .position = "PU"}, {}), 6);
    const auto& pages = Print();
    EXPECT_TRUE(CallsWhere(pages[0], DrawCall::Kind::Line, [](const DrawCall& c) {
                    return c.from.y == c.to.y && c.pen.width == 2 && c.from.x == DayLeft(6);
                }).empty());
}

TEST(BlocksPrintoutCodesTest, CabinLongAbsencesPrintAsLeaveOtherCodesAsThey) {
    const std::vector<std::string> codes = {"PSD", "MED", "WCB", "LTD", "MOD",
                                            "PWC", "SCK", "VAC", "LOA", "UTF"};
    for (const CrewGroup group : {CrewGroup::Captains, CrewGroup::FlightAttendants}) {
        PrintMonth month(group);
        const int row = month.AddEmployee("CODES");
        for (size_t i = 0; i < codes.size(); ++i) {
            month.PlaceCode(row, static_cast<int>(i), codes[i]);
        }
        // The cabin printout prints only displayed rows, so the row is displayed for both groups.
        month.schedule.rowOrder[0] = row;
        month.schedule.displayedRows = 1;
        month.desktop.Answer(Answer::No);
        PrintBlocks(month.schedule, month.desktop, month.settings);
        const RecordingCanvas& page = month.desktop.printed.at(0).pages.at(0);
        for (size_t i = 0; i < codes.size(); ++i) {
            // Cabin crew print the first seven codes, PSD through SCK, as LOA. VAC, LOA and UTF,
            // and all codes for pilots, print as placed.
            const bool leave = group == CrewGroup::FlightAttendants && i < 7;
            SCOPED_TRACE(codes[i]);
            const auto texts = TextsAt(page, DayCentre(static_cast<int>(i)), FirstLine(0));
            EXPECT_EQ(texts, std::vector<std::string>{leave ? "LOA" : codes[i]});
        }
    }
}

TEST_F(BlocksPrintoutTest, DayOffRequestsPrintInGreyOnlyWhenAskedFor) {
    const int row = month_.AddEmployee("REQUESTS");
    // The request values become the grey texts checked below: 6 and 25 both print X6, and 13
    // prints RGD.
    month_.Row(row).dayOffRequest[2] = 6;
    month_.Row(row).dayOffRequest[3] = 13;
    month_.Row(row).dayOffRequest[4] = 25;
    month_.Hold(row, month_.AddSeat({.number = 8101}, {}), 3);

    const auto& plain = Print();
    EXPECT_TRUE(CellTexts(plain[0], 0, 2, true).empty());

    // Print expects a single job, so the first one is cleared before printing again with the flag
    // set.
    month_.desktop.printed.clear();
    month_.settings.SetFlag(keys::PrintXesWhenPrinting, true);
    const auto& withRequests = Print();
    const std::pair<int, const char*> expected[] = {{2, "X6"}, {3, "RGD"}, {4, "X6"}};
    for (const auto& [day, text] : expected) {
        SCOPED_TRACE(text);
        const auto calls = CallsWhere(withRequests[0], DrawCall::Kind::Text, [&](const auto& c) {
            return c.from == Point{DayCentre(day), SecondLine(0)};
        });
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0]->text, text);
        EXPECT_EQ(calls[0]->style.color, (Color{128, 128, 128}));
        EXPECT_EQ(calls[0]->style.align, TextAlign::Center);
    }
    // Day 3 holds both a request and a pairing: the request is on the second line and the pairing
    // number stays on the first.
    EXPECT_EQ(CellTexts(withRequests[0], 0, 3), std::vector<std::string>{"8101"});
}

TEST_F(BlocksPrintoutTest, ReservesAndOpenSeatsFollowTheLinesOnTheLastPageOnly) {
    for (int i = 0; i < 30; ++i) {
        month_.AddEmployee(Format("P%02d", i));
    }
    // Rows 0 and 29 are reserves on day 1 and row 6 on day 2. The OFC on day 1 is not a reserve,
    // so the counts for days 0, 1 and 2 are 0, 2 and 1.
    month_.PlaceCode(0, 1, "RSV", 0, true);
    month_.PlaceCode(29, 1, "RSV", 0, true);
    month_.PlaceCode(5, 1, "OFC");
    month_.PlaceCode(6, 2, "RSV", 0, true);
    month_.AddSeat({.number = 8101}, {{2, 1}});
    month_.AddSeat({.number = 8102}, {{2, 2}, {4, 1}});
    month_.AddSeat({.number = 8103}, {{2, -1}});

    const auto& pages = Print();
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_TRUE(pages[0].TextsEqualTo("RESERVES").empty());
    EXPECT_TRUE(pages[0].TextsEqualTo("OPEN").empty());
    EXPECT_TRUE(pages[0].TextsEqualTo("8101").empty());

    // Page 2 holds lines 29 and 30, so the reserves take slot 2 and the open seats slot 3.
    const RecordingCanvas& last = pages[1];
    EXPECT_EQ(TextsAt(last, kNameX, FirstLine(2)), std::vector<std::string>{"RESERVES"});
    EXPECT_EQ(CellTexts(last, 2, 0), std::vector<std::string>{"0"});
    EXPECT_EQ(CellTexts(last, 2, 1), std::vector<std::string>{"2"});
    EXPECT_EQ(CellTexts(last, 2, 2), std::vector<std::string>{"1"});
    EXPECT_EQ(TextsAt(last, kNameX, FirstLine(3)), std::vector<std::string>{"OPEN"});
    EXPECT_EQ(CellTexts(last, 3, 2), std::vector<std::string>{"8101"});
    // Open seats stack 10 units apart within the open row's cell: 8101 and 8103 on day 2, and 8102
    // only on day 4 because its day 2 value is 2.
    EXPECT_EQ(TextsAt(last, DayCentre(2), FirstLine(3) + 10), std::vector<std::string>{"8103"});
    EXPECT_TRUE(TextsAt(last, DayCentre(2), FirstLine(3) + 20).empty());
    EXPECT_EQ(CellTexts(last, 3, 4), std::vector<std::string>{"8102"});
}

TEST_F(BlocksPrintoutTest, HeaderRowWithWeekLinesHeavyBeforeSaturdayAndMondayNoneBeforeSunday) {
    month_.AddEmployee("ONE");
    const auto& pages = Print();
    const RecordingCanvas& page = pages[0];
    // The header's first text line is at y = 65 and its second at 75, above the first slot at 90.
    EXPECT_EQ(TextsAt(page, kNameX, 65), std::vector<std::string>{"EMP NAME"});
    EXPECT_EQ(TextsAt(page, kNameX, 75), std::vector<std::string>{"BLK HRS"});
    EXPECT_EQ(TextsAt(page, DayCentre(0), 65), std::vector<std::string>{"01"});
    EXPECT_EQ(TextsAt(page, DayCentre(0), 75), std::vector<std::string>{"TU"});
    EXPECT_EQ(TextsAt(page, DayCentre(29), 65), std::vector<std::string>{"30"});

    auto verticalAt = [&](int x) {
        return CallsWhere(page, DrawCall::Kind::Line, [x](const DrawCall& c) {
            return c.from.x == x && c.to.x == x && c.from.y == 60 && c.to.y == 1020;
        });
    };
    struct Expect {
        int day;
        int width;  // 0: no line
    };
    // Day 0 is a Tuesday, so day 4 is a Saturday and day 6 a Monday, and both get heavy lines on
    // their left. Sundays on days 5 and 12 get none, a thin line marks the right edge after day
    // 29, and nothing is drawn beyond it.
    const Expect expected[] = {{0, 1}, {3, 1}, {4, 2}, {5, 0}, {6, 2}, {11, 2}, {12, 0}, {30, 1}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.day);
        const auto lines = verticalAt(DayLeft(e.day));
        if (e.width == 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_EQ(lines[0]->pen.width, e.width);
        }
    }
    EXPECT_TRUE(verticalAt(DayLeft(31)).empty());

    // A heavy line closes the header at y = 90 from x = 5 to 1055, and a thin one runs under the
    // only employee's slot at y = 120.
    const auto underHeader = CallsWhere(page, DrawCall::Kind::Line, [](const DrawCall& c) {
        return c.from.y == 90 && c.to.y == 90 && c.pen.width == 2;
    });
    ASSERT_EQ(underHeader.size(), 1U);
    EXPECT_EQ(underHeader[0]->from.x, 5);
    EXPECT_EQ(underHeader[0]->to.x, 1055);
    const auto underLine = CallsWhere(page, DrawCall::Kind::Line, [](const DrawCall& c) {
        return c.from.y == 120 && c.to.y == 120 && c.pen.width == 1;
    });
    EXPECT_EQ(underLine.size(), 1U);
}

}  // namespace
}  // namespace tallow
