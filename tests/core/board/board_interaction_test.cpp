/*
 * Drives the board through the fixture's mouse and key calls and checks what each gesture does to
 * the schedule, to the host's records and to the returned BoardResponse. Most tests first find an
 * open seat with a line free around its start day. They assign it by a click with the seat
 * selected, then act on that cell. Answers queued on the desktop reply to the questions that a
 * removal or a lock may ask, and the scripted dialogs record which forms were shown. The
 * parameterised removal cases cover the setting that asks before a right-click removal and the
 * modifier key that skips the question.
 */
#include "core/board/board_interaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_interaction_fixture.h"
#include "core/app/setting_keys.h"
#include "core/model/absence.h"
#include "core/windows/toolbox.h"

namespace tallow {
namespace {

using testing::BoardInteractionTest;

// The opening words of the backup reminder, which MessagesStartingWith counts.
constexpr const char* kReminderStart = "You have assigned a lot of pairings";

// Counts the desktop messages whose text begins with start, so a test can tell whether a message
// was shown zero times or once.
int MessagesStartingWith(const testing::ScriptedDesktop& desktop, std::string_view start) {
    return static_cast<int>(std::ranges::count_if(desktop.messages, [&](const Message& m) {
        return std::string_view(m.text).starts_with(start);
    }));
}

TEST_F(BoardInteractionTest, AClickAssignsTheSelectedPairingAndRepaintsItsRow) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    board->Tools().LeaveAssignMode();
    board->Selection().selectedPair = opening.seat;
    // The host counts changes to the pairings window's layout, and an assignment must raise that
    // count.
    const int layoutsBefore = host.pairingsChanges;

    Input().Press(MouseButton::Left, {Cell(opening.day, opening.row), {}});
    const BoardResponse response =
        Input().Release(MouseButton::Left, {Cell(opening.day, opening.row), {}});

    EXPECT_EQ(DayOf(opening.row, opening.day), opening.seat);
    // After the assignment the seat's operates entry for that day has magnitude 2. An open seat is
    // 1 or -1, which is what FindOpening looks for.
    EXPECT_EQ(std::abs(Schedule()
                           .pairings[static_cast<size_t>(opening.seat)]
                           .operates[static_cast<size_t>(opening.day)]),
              2);
    EXPECT_GT(host.pairingsChanges, layoutsBefore);
    // Only the changed row is listed for repainting; the whole board is not repainted.
    EXPECT_NE(std::ranges::find(response.rows, opening.row), response.rows.end());
    EXPECT_FALSE(response.repaintAll);
    EXPECT_EQ(Schedule().modified, 1);
}

TEST_F(BoardInteractionTest, DragMovesAPairingToAnotherEmployee) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    AssignByClick(opening);
    ASSERT_EQ(DayOf(opening.row, opening.day), opening.seat);
    int target = -1;
    // The target line must be free from two days before the start day to two days after a four-day
    // span, so rest cannot refuse the drop.
    for (int r = 0; r < Schedule().employeeCount && target < 0; ++r) {
        if (r != opening.row && FreeAround(r, opening.day, 4)) {
            target = r;
        }
    }
    ASSERT_GE(target, 0);

    Input().Press(MouseButton::Left, {Cell(opening.day, opening.row), {}});
    // Pressing on the pairing's start day arms a drag from that day.
    EXPECT_EQ(Input().DragDay(), opening.day);
    EXPECT_EQ(Input().Move({Cell(opening.day, target), {}}).cursor, BoardCursor::UpArrow);
    const BoardResponse response =
        Input().Release(MouseButton::Left, {Cell(opening.day, target), {}});

    EXPECT_EQ(DayOf(target, opening.day), opening.seat);
    EXPECT_EQ(DayOf(opening.row, opening.day), kDayFree);
    // The release ends the drag: the mouse is released, the cursor is back to the arrow, DragDay
    // returns to -1, and no detail window is opened.
    EXPECT_TRUE(response.releaseMouse);
    EXPECT_EQ(response.cursor, BoardCursor::Arrow);
    EXPECT_EQ(Input().DragDay(), -1);
    EXPECT_TRUE(host.pairDetails.empty());
}

TEST_F(BoardInteractionTest, ADropOnItsOwnRowOpensTheDetailWindowOnly) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    AssignByClick(opening);
    // The undo history size is kept so the test can show that dropping on the same row adds no
    // undo step.
    const size_t history = Schedule().undoHistory.Size();

    Drag(Cell(opening.day, opening.row), Cell(opening.day, opening.row));

    EXPECT_EQ(DayOf(opening.row, opening.day), opening.seat);
    EXPECT_EQ(Schedule().undoHistory.Size(), history);
    ASSERT_EQ(host.pairDetails.size(), 1u);
    // The detail window gets the seat and its start day, and that seat also becomes the current
    // pairing.
    EXPECT_EQ(host.pairDetails[0], std::make_pair(opening.seat, opening.day));
    EXPECT_EQ(Schedule().currentPairing, opening.seat);
}

TEST_F(BoardInteractionTest, OnlyAPairingsStartDayStartsADrag) {
    // A pairing of at least two days is needed so that a later day of it can be pressed.
    const Opening opening = FindOpening(-1, 2);
    ASSERT_GE(opening.seat, 0);
    AssignByClick(opening);

    // A press on the pairing's second day arms no drag.
    Input().Press(MouseButton::Left, {Cell(opening.day + 1, opening.row), {}});
    EXPECT_EQ(Input().DragDay(), -1);
    Input().Release(MouseButton::Left, {Cell(opening.day + 1, opening.row), {}});
    Input().Press(MouseButton::Left, {Cell(opening.day, opening.row), {}});
    EXPECT_EQ(Input().DragDay(), opening.day);
    EXPECT_EQ(Input().DragEmployee(), opening.row);
}

TEST_F(BoardInteractionTest, ALockedPairingRefusesADragAndAsksBeforeARemoval) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    AssignByClick(opening);
    const Point day = Cell(opening.day, opening.row);
    // The next line, wrapping to row 0 after the last one.
    const int other = (opening.row + 1) % Schedule().employeeCount;

    // A Ctrl+left click on an assigned day sets that day's lock mark.
    Click(MouseButton::Left, day, {.ctrl = true});
    EXPECT_EQ(Row(opening.row).dayLocked[static_cast<size_t>(opening.day)], 1);
    // Dragging a locked pairing leaves it in place and shows exactly one message.
    Drag(day, Cell(opening.day, other));
    EXPECT_EQ(DayOf(opening.row, opening.day), opening.seat);
    EXPECT_EQ(desktop.MessageTexts(), std::vector<std::string>{"Can't Drag a Locked in Pairing"});

    // Answering No to the lock question keeps the pairing.
    desktop.Answer(Answer::No);
    Input().Press(MouseButton::Right, {day, {.ctrl = true}});
    EXPECT_EQ(DayOf(opening.row, opening.day), opening.seat);
    EXPECT_EQ(desktop.messages.back().caption, "This Pairing is Locked In");

    // Answering Yes removes the pairing and clears its lock mark with it.
    desktop.Answer(Answer::Yes);
    Input().Press(MouseButton::Right, {day, {.ctrl = true}});
    EXPECT_EQ(DayOf(opening.row, opening.day), kDayFree);
    EXPECT_EQ(Row(opening.row).dayLocked[static_cast<size_t>(opening.day)], 0);

    // The middle button toggles the same mark.
    AssignByClick(opening);
    Input().Press(MouseButton::Middle, {day, {}});
    EXPECT_EQ(Row(opening.row).dayLocked[static_cast<size_t>(opening.day)], 1);
    Input().Press(MouseButton::Middle, {day, {}});
    EXPECT_EQ(Row(opening.row).dayLocked[static_cast<size_t>(opening.day)], 0);
}

// One right-click removal case gives the HoldCtrlKey setting, whether Ctrl is down, whether a
// question is expected, the answer queued for that question, and whether the day ends free.
struct RemovalCase {
    const char* name;
    bool holdCtrlKey;
    bool ctrl;
    bool asks;
    Answer answer;
    bool removed;
};

class RightClickRemoval : public BoardInteractionTest,
                          public ::testing::WithParamInterface<RemovalCase> {
  protected:
    // The setting is written before the base SetUp runs, so it is already in place when the board
    // is started.
    void SetUp() override {
        settings.SetText(keys::HoldCtrlKey, GetParam().holdCtrlKey ? "1" : "0");
        BoardInteractionTest::SetUp();
    }
};

TEST_P(RightClickRemoval, AsksOnlyWhenTheSettingWantsItAndCtrlIsUp) {
    const RemovalCase& c = GetParam();
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    AssignByClick(opening);
    const size_t history = Schedule().undoHistory.Size();
    // An answer is queued only for the cases that expect a question.
    if (c.asks) {
        desktop.Answer(c.answer);
    }

    Input().Press(MouseButton::Right, {Cell(opening.day, opening.row), {.ctrl = c.ctrl}});

    EXPECT_EQ(desktop.messages.size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_TRUE(desktop.messages[0].text.starts_with("Confirm remove "));
        EXPECT_NE(desktop.messages[0].text.find(Row(opening.row).name), std::string::npos);
    }
    EXPECT_EQ(DayOf(opening.row, opening.day), c.removed ? kDayFree : opening.seat);
    // A removal adds exactly one undo step, and a kept pairing adds none.
    EXPECT_EQ(Schedule().undoHistory.Size(), history + (c.removed ? 1 : 0));
    if (c.removed) {
        // A removed pairing leaves its seat open again on that day, with operates of magnitude 1.
        EXPECT_EQ(std::abs(Schedule()
                               .pairings[static_cast<size_t>(opening.seat)]
                               .operates[static_cast<size_t>(opening.day)]),
                  1);
        // F1 puts it back.
        board->Interaction().KeyDown(BoardKey::F1);
        EXPECT_EQ(DayOf(opening.row, opening.day), opening.seat);
    }
}

// The case names become the test names. CtrlHeld and SettingOff remove without asking, and only
// AskedNo keeps the pairing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightClickRemoval,
    ::testing::Values(RemovalCase{"AskedYes", true, false, true, Answer::Yes, true},
                      RemovalCase{"AskedNo", true, false, true, Answer::No, false},
                      RemovalCase{"CtrlHeld", true, true, false, Answer::Yes, true},
                      RemovalCase{"SettingOff", false, false, false, Answer::Yes, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardInteractionTest, ACodeIsRemovedAfterAQuestionUnlessShiftIsHeld) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    TPilot& employee = Row(opening.row);
    const std::array<int32_t, kDayDetailSlots> detail{0, 480, 300, 0, 0, 1, 0, 1};
    const size_t history = Schedule().undoHistory.Size();

    // Each pass places the code again. Without Shift, the first right-click is answered No and the
    // second Yes, so two messages appear. With Shift, the code goes without any question.
    for (const bool shift : {false, true}) {
        ASSERT_TRUE(PlaceCode(employee, opening.day, "VAC", "VC", detail));
        desktop.messages.clear();
        if (!shift) {
            desktop.Answer(Answer::No);
            Input().Press(MouseButton::Right, {Cell(opening.day, opening.row), {}});
            // A day that holds a code reads kDayToolbox in dayPairing.
            EXPECT_EQ(DayOf(opening.row, opening.day), kDayToolbox);
            EXPECT_EQ(desktop.messages.at(0).text,
                      "Confirm remove VAC from " + employee.name +
                          ". Hold Shift Key down while Right Clicking to avoid this message");
            desktop.Answer(Answer::Yes);
        }
        Input().Press(MouseButton::Right, {Cell(opening.day, opening.row), {.shift = shift}});
        EXPECT_EQ(desktop.messages.size(), shift ? 0u : 2u);
        EXPECT_EQ(DayOf(opening.row, opening.day), kDayFree);
        EXPECT_TRUE(employee.dayCode[static_cast<size_t>(opening.day)].empty());
    }
    // Code removals are not in the history.
    EXPECT_EQ(Schedule().undoHistory.Size(), history);
}

TEST_F(BoardInteractionTest, AFailedDropBeepsAndPutsThePairingBackWithoutATrace) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    AssignByClick(opening);
    // Any line other than the one that holds the pairing.
    const int other = opening.row == 0 ? 1 : 0;
    const std::array<int32_t, kDayDetailSlots> detail{};
    // The other line's day is cleared first and then given a code, so the drop lands on a day that
    // is taken.
    DayOf(other, opening.day) = kDayFree;
    ASSERT_TRUE(PlaceCode(Row(other), opening.day, "VAC", "VC", detail));
    const size_t history = Schedule().undoHistory.Size();

    const BoardResponse response = Drag(Cell(opening.day, opening.row), Cell(opening.day, other));

    // The refused drop only beeps: it shows no message, adds no undo step and leaves both days as
    // they were.
    EXPECT_TRUE(response.beep);
    EXPECT_EQ(DayOf(opening.row, opening.day), opening.seat);
    EXPECT_EQ(DayOf(other, opening.day), kDayToolbox);
    EXPECT_EQ(Schedule().undoHistory.Size(), history);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(BoardInteractionTest, TheEightyFirstClickAssignmentRemindsOfTheBackupOnce) {
    // Turns the backup reminder on.
    settings.SetText(keys::RemindBackup, "1");
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    board->Tools().LeaveAssignMode();
    board->Selection().selectedPair = opening.seat;
    // A day on which the seat does not start: refused, and counted all the same.
    int day = -1;
    const TPair& seat = Schedule().pairings[static_cast<size_t>(opening.seat)];
    for (int d = 0; d < Schedule().PeriodDays() && day < 0; ++d) {
        if (seat.operates[static_cast<size_t>(d)] == 0 && DayOf(opening.row, d) == kDayFree) {
            day = d;
        }
    }
    ASSERT_GE(day, 0);
    // Eighty refused clicks show no reminder. The 81st shows it once, and eighty more clicks do
    // not show it again.
    for (int click = 1; click <= 80; ++click) {
        Click(MouseButton::Left, Cell(day, opening.row));
    }
    EXPECT_EQ(MessagesStartingWith(desktop, kReminderStart), 0);
    Click(MouseButton::Left, Cell(day, opening.row));
    EXPECT_EQ(MessagesStartingWith(desktop, kReminderStart), 1);
    for (int click = 0; click < 80; ++click) {
        Click(MouseButton::Left, Cell(day, opening.row));
    }
    EXPECT_EQ(MessagesStartingWith(desktop, kReminderStart), 1);
}

TEST_F(BoardInteractionTest, TheToolboxPlacesCodesAndTogglesRequests) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    Toolbox& toolbox = board->Tools();
    // The board starts in toolbox mode with a request button selected.
    ASSERT_TRUE(toolbox.Mode());
    ASSERT_TRUE(toolbox.Selection().IsRequest());
    const auto day = static_cast<size_t>(opening.day);

    // A first click sets the day-off request and a second click clears it.
    Click(MouseButton::Left, Cell(opening.day, opening.row));
    EXPECT_EQ(Row(opening.row).dayOffRequest[day], 1);
    Click(MouseButton::Left, Cell(opening.day, opening.row));
    EXPECT_EQ(Row(opening.row).dayOffRequest[day], 0);

    const auto& buttons = toolbox.Buttons();
    // Picks the first button that is neither a request nor a reserve, so that the click places its
    // code.
    const auto code = std::ranges::find_if(
        buttons, [](const ToolboxButton& b) { return !b.value.IsRequest() && !b.value.reserve; });
    ASSERT_NE(code, buttons.end());
    toolbox.Press(static_cast<size_t>(code - buttons.begin()));
    const BoardResponse response = Click(MouseButton::Left, Cell(opening.day, opening.row));
    // The placed day copies the button's code, crew code and credit into the line.
    EXPECT_EQ(DayOf(opening.row, opening.day), kDayToolbox);
    EXPECT_EQ(Row(opening.row).dayCode[day], code->value.code);
    EXPECT_EQ(Row(opening.row).dayCrewCode[day], code->value.crewCode);
    EXPECT_EQ(Row(opening.row).dayDetail[day][kDetailCredit], code->value.credit);
    EXPECT_NE(std::ranges::find(response.rows, opening.row), response.rows.end());
    EXPECT_EQ(Schedule().modified, 1);

    // Selecting a pairing leaves toolbox mode: the next click assigns.
    const Opening next = FindOpening(opening.row);
    ASSERT_GE(next.seat, 0);
    AssignByClick(next);
    EXPECT_EQ(DayOf(next.row, next.day), next.seat);
}

TEST_F(BoardInteractionTest, AToolboxClickInsideAPairingDoesNothing) {
    const Opening opening = FindOpening(-1, 3);
    if (opening.seat < 0) {
        GTEST_SKIP() << "the sample month has no pairing of three days or more";
    }
    AssignByClick(opening);
    board->Tools().SetMode(true);
    const int length = Schedule().pairings[static_cast<size_t>(opening.seat)].lengthDays;
    // A click on the pairing's second day sets no request.
    Click(MouseButton::Left, Cell(opening.day + 1, opening.row));
    EXPECT_EQ(Row(opening.row).dayOffRequest[static_cast<size_t>(opening.day + 1)], 0);
    // A click on its last day, start plus length minus one, does set the request. For a three-day
    // pairing starting on day 10, day 11 is refused and day 12 takes it.
    Click(MouseButton::Left, Cell(opening.day + length - 1, opening.row));
    EXPECT_EQ(Row(opening.row).dayOffRequest[static_cast<size_t>(opening.day + length - 1)], 1);
}

TEST_F(BoardInteractionTest, ClicksOpenTheirDialogs) {
    const Opening opening = FindOpening();
    ASSERT_GE(opening.seat, 0);
    const std::array<int32_t, kDayDetailSlots> detail{};
    // The code goes on the day after the opening, or on day 0 when the opening falls on the
    // period's last day.
    const int codeDay = opening.day + 1 < Schedule().PeriodDays() ? opening.day + 1 : 0;
    ASSERT_TRUE(PlaceCode(Row(opening.row), codeDay, "TRN", "TR", detail));
    // Each scripted dialog answers at once, and only Move Employee is cancelled.
    dialogs.employeeInfo = [](EmployeeInfoForm&) { return true; };
    dialogs.moveEmployee = [](MoveEmployeeForm&) { return false; };
    dialogs.quickEmployee = [](QuickEmployeeForm&) { return true; };
    dialogs.otherAssignment = [](OtherAssignmentForm&) { return true; };

    // These four gestures open the four dialogs in order: left on a name, right on a name, right
    // on the free day and left on the coded day.
    Click(MouseButton::Left, Name(opening.row));
    Input().Press(MouseButton::Right, {Name(opening.row), {}});
    Input().Press(MouseButton::Right, {Cell(opening.day, opening.row), {}});
    Click(MouseButton::Left, Cell(codeDay, opening.row));

    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Employee Info", "Move Employee",
                                                       "Quick Employee", "Other Assignment"}));
    EXPECT_EQ(Schedule().modified, 1);
}

TEST_F(BoardInteractionTest, HoldingLeftShowsLastMonthAndKeepsOtherKeysAway) {
    const bool pairingsShown = board->State().pairingsWindowVisible;
    Input().KeyDown(BoardKey::Left);
    EXPECT_TRUE(View().lastMonthView);
    // F4 is ignored while the last-month view is held.
    Input().KeyDown(BoardKey::F4);
    EXPECT_EQ(board->State().pairingsWindowVisible, pairingsShown);
    // Down still scrolls by one row in this view.
    EXPECT_EQ(Input().KeyDown(BoardKey::Down).scrollRows, 1);
    // Mouse clicks are ignored while last month is shown.
    const Opening opening = FindOpening();
    Click(MouseButton::Left, Cell(opening.day, opening.row));
    EXPECT_EQ(Row(opening.row).dayOffRequest[static_cast<size_t>(opening.day)], 0);

    // Releasing Left, not as a repeat, ends the view. F4 then toggles the pairings window and the
    // host is told of it.
    Input().KeyUp(BoardKey::Left, false);
    EXPECT_FALSE(View().lastMonthView);
    Input().KeyDown(BoardKey::F4);
    EXPECT_EQ(board->State().pairingsWindowVisible, !pairingsShown);
    EXPECT_EQ(host.toolWindows.back(), std::make_pair(ToolWindow::Pairings, !pairingsShown));
}

TEST_F(BoardInteractionTest, EscAndRightHoldTheirViewsUntilReleased) {
    // Each line's cars text is kept so the test can show that the Right view leaves it unchanged
    // after release.
    std::vector<std::string> before;
    for (int r = 0; r < Schedule().employeeCount; ++r) {
        before.push_back(Row(r).carsText);
    }
    // The first Esc turns on all credits and repaints everything. A second Esc while the view is
    // on asks for no full repaint.
    EXPECT_TRUE(Input().KeyDown(BoardKey::Escape).repaintAll);
    EXPECT_TRUE(View().showAllCredits);
    EXPECT_FALSE(Input().KeyDown(BoardKey::Escape).repaintAll);
    Input().KeyUp(BoardKey::Escape, false);
    EXPECT_FALSE(View().showAllCredits);

    Input().KeyDown(BoardKey::Right);
    Input().KeyUp(BoardKey::Right, true);  // a repeat's release keeps the view
    Input().KeyUp(BoardKey::Right, false);
    for (int r = 0; r < Schedule().employeeCount; ++r) {
        EXPECT_EQ(Row(r).carsText, before[static_cast<size_t>(r)]) << "row " << r;
    }
}

TEST_F(BoardInteractionTest, TheWheelScrollsByNotchesAndHoverTextsChangeByCell) {
    // Each notch of 120 is one row with the sign reversed: -240 gives 2 rows and 120 gives -1.
    EXPECT_EQ(Input().Wheel(-240).scrollRows, 2);
    EXPECT_EQ(Input().Wheel(120).scrollRows, -1);

    const Opening opening = FindOpening();
    AssignByClick(opening);
    // Entering a cell gives hover text, and a move within the same cell returns no status.
    const BoardResponse first = Input().Move({Cell(opening.day, opening.row), {}});
    ASSERT_TRUE(first.status.has_value());
    EXPECT_TRUE(first.status->starts_with("Pair ")) << *first.status;
    EXPECT_FALSE(Input().Move({Cell(opening.day, opening.row), {}}).status.has_value());
    // Over the names area the status begins with that line's name.
    const BoardResponse names = Input().Move({Name(opening.row), {}});
    ASSERT_TRUE(names.status.has_value());
    EXPECT_TRUE(names.status->starts_with(Row(opening.row).name));
}

TEST_F(BoardInteractionTest, TabTogglesTheOpenOnlyPairingsWhileTheWindowIsShown) {
    ASSERT_TRUE(board->State().pairingsWindowVisible);
    const uint8_t before = Schedule().showAssignedPairings;
    // Tab flips showAssignedPairings, and the check mark for open-only pairings follows it.
    Input().KeyDown(BoardKey::Tab);
    EXPECT_NE(Schedule().showAssignedPairings, before);
    EXPECT_EQ(IsChecked(cmd::kOnlyOpenPairings, board->State()), before != 0);
    // After F4 hides the window, F3 still leaves the flag as Tab set it.
    Input().KeyDown(BoardKey::F4);
    Input().KeyDown(BoardKey::F3);
    EXPECT_NE(Schedule().showAssignedPairings, before);
}

TEST_F(BoardInteractionTest, TheCornerIconsToggleTheirWindows) {
    const bool pairings = board->State().pairingsWindowVisible;
    const bool toolbox = board->State().toolboxVisible;
    // The icon near x 20 in the header toggles the pairings window and reports a header hit. The
    // icon near x 60 toggles the toolbox.
    EXPECT_TRUE(Click(MouseButton::Left, {20, 10}).header);
    EXPECT_EQ(board->State().pairingsWindowVisible, !pairings);
    EXPECT_EQ(View().pairingsVisible, !pairings);
    Click(MouseButton::Left, {60, 10});
    EXPECT_EQ(board->State().toolboxVisible, !toolbox);
    EXPECT_EQ(host.toolWindows.back(), std::make_pair(ToolWindow::Toolbox, !toolbox));
}

}  // namespace
}  // namespace tallow
