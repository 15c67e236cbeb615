// The hand edits on the board. "&Roster..." and "&Month..." tear a built
// board down around their dialogs and build it again; "&Pairings...": the
// password chooses viewing or editing, editing tears the board down and
// ends with the pairing listing, whose double click opens the editor on the
// seat of the line; Build Blocks opens the editor on the first pairing that
// is not valid; the crew complement always builds the board after its
// dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board_window_fixture.h"
#include "core/app/colors_form.h"
#include "core/app/preferences_form.h"
#include "core/model/edit_roster_form.h"
#include "core/model/setup_month_form.h"
#include "core/model/text_format.h"
#include "core/pairings/crew_complement_form.h"
#include "core/pairings/pairing_editor_form.h"
#include "core/pairings/pairing_password_form.h"
#include "scripted_board_dialogs.h"

namespace tallow {
namespace {

using testing::kMonthFile;
using testing::ScriptedBoardDialogs;

// Fixture for the board's edit commands. Each test opens the sample month and routes every dialog
// through the scripted dialogs, whose shown list records the dialog titles in the order they
// appeared.
class BoardEditCommandsTest : public testing::BoardWindowTest {
  protected:
    // The assertion stops the test early if the month did not come up in the requested built or
    // unbuilt state, since every expectation that follows depends on that starting point.
    void OpenMonth(bool built) {
        WriteSampleFile(kMonthFile, built);
        StartWith(kMonthFile);
        board->SetDialogs(&dialogs);
        ASSERT_EQ(board->BoardBuilt(), built);
    }

    // The lambda captures the password by value, so the callback stays usable after the caller's
    // string is gone. In these tests "QUILTS" and "quilts" both lead to editing, and an empty
    // password leads to viewing only.
    void AnswerPassword(const std::string& password) {
        dialogs.pairingPassword = [password](PairingPasswordForm& form) {
            form.password = password;
            return form.Ok();
        };
    }

    void EditRosterAndMonth(bool built);

    // Each test replaces only the callbacks it needs. The shown list keeps growing across commands
    // until a test clears it.
    ScriptedBoardDialogs dialogs;
    // Holds the lines of the last pairing listing, copied inside the callback so they can be
    // checked after Execute returns.
    std::vector<std::string> reportLines;
};

TEST_F(BoardEditCommandsTest, ThePasswordChoosesViewingOrEditing) {
    // A reportTime of -1 marks the cases that must not store an edit, and every later check keys
    // off reportTime >= 0. 315 is 05:15 counted in minutes: 5 × 60 + 15.
    const struct {
        const char* name;
        const char* password;  // null cancels the password dialog
        std::vector<std::string> shown;
        bool stillBuilt;
        int32_t reportTime;  // seat 0's after the editor changed it to 05:15
    } cases[] = {
        {"cancel", nullptr, {"Pairing Password"}, true, -1},
        {"view", "", {"Pairing Password", "Pairing Editor"}, true, -1},
        {"edit", "QUILTS", {"Pairing Password", "Pairing Editor", "Pairing Report"}, false, 315},
    };
    // Each case reopens the built month, so an earlier case's edit or torn-down board cannot leak
    // into the next. The shown list is cleared so only this command's dialogs are compared.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OpenMonth(true);
        dialogs.shown.clear();
        // Taken before the command so the cancel and view cases can prove the time did not change.
        const int32_t before = Schedule().pairings[0].reportTime;
        if (test.password == nullptr) {
            // Returning false without touching the form acts as Cancel: neither the editor nor the
            // listing follows, as the "cancel" row expects.
            dialogs.pairingPassword = [](PairingPasswordForm&) { return false; };
        } else {
            AnswerPassword(test.password);
        }
        bool editMode = false;
        // The editor always types 05:15 and presses OK. Only in edit mode does that reach the
        // schedule, which the comparison with before checks. With no listing double click, the
        // editor opens on seat 0.
        dialogs.pairingEditor = [&editMode](PairingEditorForm& form) {
            editMode = form.EditMode();
            EXPECT_EQ(form.Seat(), 0);
            form.on = "05:15";
            return form.Ok();
        };
        // Only the edit path reaches the listing.
        dialogs.pairingReport = [this](ReportList& report) {
            reportLines = report.lines;
            return true;
        };
        ASSERT_TRUE(board->Execute(cmd::kEditPairings));
        EXPECT_EQ(dialogs.shown, test.shown);
        EXPECT_EQ(board->BoardBuilt(), test.stillBuilt);
        // The board's edit-mode flag and the editor form's flag must both follow the chosen
        // password.
        EXPECT_EQ(board->PairingEditMode(), test.reportTime >= 0);
        EXPECT_EQ(editMode, test.reportTime >= 0);
        EXPECT_EQ(Schedule().pairings[0].reportTime,
                  test.reportTime >= 0 ? test.reportTime : before);
        if (test.reportTime >= 0) {
            ASSERT_FALSE(reportLines.empty());
            EXPECT_TRUE(reportLines[0].starts_with("Number of Pairings "));
            // A stored edit marks the month as modified.
            EXPECT_EQ(Schedule().modified, 1);
            // Build Blocks shows the month with the corrected pairing.
            ASSERT_TRUE(board->Execute(cmd::kBuildBlocks));
            EXPECT_TRUE(board->BoardBuilt());
        }
    }
}

// Execute still returns true, but the command stops before any dialog and raises exactly one error
// message.
TEST_F(BoardEditCommandsTest, AMonthWithoutPairingsHasNothingToEdit) {
    OpenMonth(false);
    // In the fixture each new seat is the one after lastPairing, so -1 leaves the month with no
    // pairings.
    Schedule().lastPairing = -1;
    ASSERT_TRUE(board->Execute(cmd::kEditPairings));
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "You must have a minimum of 1 Pairing! Set up Month first");
    EXPECT_EQ(desktop.messages[0].caption, "Pairing Editor Error");
}

// The password opens editing, and the listing then appears. Inside the listing, a double click on
// seat 7's pairing line must open a view-only editor on the first seat carrying that pairing
// number. A double click on the heading names no pairing, and the test expects exactly one beep in
// all.
TEST_F(BoardEditCommandsTest, ADoubleClickInTheListingOpensTheEditorOnThatSeat) {
    OpenMonth(false);
    const int seat = 7;
    const int32_t number = Schedule().pairings[seat].number;
    // Several seats can carry the same pairing number, so the expected seat is the first match
    // found by a linear search. For example, if seats 6 and 7 share a number, the editor opens on
    // seat 6.
    const int firstWithNumber = static_cast<int>(
        std::find_if(Schedule().pairings.begin(), Schedule().pairings.end(),
                     [number](const TPair& pair) { return pair.number == number; }) -
        Schedule().pairings.begin());
    int reports = 0;
    dialogs.pairingReport = [&](ReportList& report) {
        ++reports;
        // A pairing's listing line starts with its number padded to four digits; number 42 gives
        // "Pair 0042  Credit".
        const std::string prefix = Format("Pair %04d  Credit", number);
        const auto line = std::ranges::find_if(
            report.lines, [&prefix](const std::string& text) { return text.starts_with(prefix); });
        EXPECT_NE(line, report.lines.end());
        // The index passed is the line's position in report.lines. The password dialog and editor
        // run inside this call, before doubleClick returns.
        report.doubleClick(static_cast<size_t>(line - report.lines.begin()));
        // A heading names no pairing.
        report.doubleClick(0);
        // The heading is still the first line after both double clicks, so the view-only editor
        // left the listing as it was.
        EXPECT_TRUE(report.lines[0].starts_with("Number of Pairings "));
        return true;
    };
    // Editing first, so that the listing follows the editor; the listing's
    // double click asks for the password again and views only.
    int passwords = 0;
    // The first answer opens editing. The second, asked by the listing's double click, is empty,
    // so that editor only views.
    dialogs.pairingPassword = [&passwords](PairingPasswordForm& form) {
        form.password = ++passwords == 1 ? "quilts" : "";
        return form.Ok();
    };
    std::vector<bool> editModes;
    int openedOn = -1;
    dialogs.pairingEditor = [&](PairingEditorForm& form) {
        editModes.push_back(form.EditMode());
        openedOn = form.Seat();
        return form.Ok();
    };
    ASSERT_TRUE(board->Execute(cmd::kEditPairings));
    EXPECT_EQ(reports, 1);  // the double click's editor adds no listing of its own
    EXPECT_EQ(editModes, (std::vector<bool>{true, false}));
    EXPECT_EQ(openedOn, firstWithNumber);
    // Opening the editor on a seat also makes that seat the schedule's current pairing.
    EXPECT_EQ(Schedule().currentPairing, firstWithNumber);
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{"Pairing Password", "Pairing Editor", "Pairing Report",
                                        "Pairing Password", "Pairing Editor"}));
}

TEST_F(BoardEditCommandsTest, BuildBlocksOpensTheEditorOnTheFirstInvalidPairing) {
    OpenMonth(false);
    // A zero-day pairing is never valid, so seat 3 becomes the first invalid seat that Build
    // Blocks finds.
    Schedule().pairings[3].lengthDays = 0;  // never valid
    dialogs.pairingReport = [](ReportList&) { return true; };
    // Yes answers the question Build Blocks raises about the invalid pairing, and it chooses
    // editing.
    desktop.Answer(Answer::Yes);  // edit the pairings
    AnswerPassword("QUILTS");
    int openedOn = -1;
    dialogs.pairingEditor = [&openedOn](PairingEditorForm& form) {
        openedOn = form.Seat();
        return form.Ok();
    };
    ASSERT_TRUE(board->Execute(cmd::kBuildBlocks));
    EXPECT_EQ(openedOn, 3);
    EXPECT_FALSE(board->BoardBuilt());
    // The board remembers seat 3 as the seat the editor started on.
    EXPECT_EQ(board->EditorStartPairing(), 3);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Pairing Report", "Pairing Password",
                                                       "Pairing Editor", "Pairing Report"}));
}

// Roster and Month on a board built or not: both dialogs change the month
// while the board is down, and the board comes back as it was.
void BoardEditCommandsTest::EditRosterAndMonth(bool built) {
    OpenMonth(built);
    // Drop(0, 2) moves the first roster entry to position 2. Each callback also checks from inside
    // that the board is down while the dialog runs.
    dialogs.editRoster = [this](EditRosterForm& form) {
        EXPECT_FALSE(board->BoardBuilt());
        EXPECT_TRUE(form.Drop(0, 2));
        return true;
    };
    dialogs.setupMonth = [this](SetupMonthForm& form, const std::function<void()>&) {
        EXPECT_FALSE(board->BoardBuilt());
        // The days-off bar for block holders is moved to 9 and is read back below as
        // setup[kDaysOffBlockHolder].
        form.Move(SetupBar::BlockHolderDaysOff, 9);
        return true;
    };
    // Copied before the command, because Drop reorders the employees.
    const std::string first = Schedule().employees[0].name;
    ASSERT_TRUE(board->Execute(cmd::kRoster));
    EXPECT_EQ(Schedule().employees[2].name, first);
    EXPECT_EQ(board->BoardBuilt(), built);
    ASSERT_TRUE(board->Execute(cmd::kMonth));
    EXPECT_EQ(Schedule().setup[kDaysOffBlockHolder], 9);
    EXPECT_EQ(board->BoardBuilt(), built);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Edit Roster", "Setup Month"}));
}

TEST_F(BoardEditCommandsTest, RosterAndMonthRebuildABuiltBoard) {
    EditRosterAndMonth(true);
}

TEST_F(BoardEditCommandsTest, RosterAndMonthLeaveAnUnbuiltBoardUnbuilt) {
    EditRosterAndMonth(false);
}

// Selecting only the first complement line adds exactly one seat. It is appended at index seats,
// carries the first pairing's number and has "TWO CAPTS ON" in its display text. The board,
// unbuilt before, is built after the dialog.
TEST_F(BoardEditCommandsTest, ASecondCaptainDayAddsASeatAndBuildsTheBoard) {
    OpenMonth(false);
    const int seats = Schedule().SeatCount();
    dialogs.crewComplement = [this](CrewComplementForm& form) {
        EXPECT_FALSE(board->BoardBuilt());
        EXPECT_EQ(form.Title(), "Change Crew Required for Pairings");
        EXPECT_FALSE(form.lines.empty());
        // Every line is cleared first so that only the first selection counts.
        form.selected.assign(form.lines.size(), false);
        form.selected[0] = true;
        return form.Done();
    };
    ASSERT_TRUE(board->Execute(cmd::kCrewComplement));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Crew Complement"});
    EXPECT_TRUE(board->BoardBuilt());
    ASSERT_EQ(Schedule().SeatCount(), seats + 1);
    const TPair& extra = Schedule().pairings[static_cast<size_t>(seats)];
    EXPECT_EQ(extra.number, Schedule().pairings[0].number);
    EXPECT_NE(extra.displayText.find("TWO CAPTS ON"), std::string::npos);
}

// Preferences opens Colors through the callback it is handed. The font, grid and color all reach
// the view at once, repaint the host and are stored in settings.
TEST_F(BoardEditCommandsTest, PreferencesAndColorsChangeTheBoardAtOnce) {
    OpenMonth(true);
    const int widthBefore = board->View().dayWidth;
    dialogs.preferences = [this](PreferencesForm& form, const std::function<void()>& fontChanged,
                                 const std::function<void()>& colors) {
        form.FontChosen(Font{"Liberation Mono", 30, 0, false});
        // Called while the dialog is still open, so the board lays itself out again with the
        // chosen font before Ok.
        fontChanged();
        colors();
        form.checks[0] = true;  // grid
        form.Ok();
        return true;
    };
    dialogs.colorsDialog = [](ColorsForm& form) {
        // The focus chooses the custom color slot. The test expects slot 11 of the stored custom
        // colors and the board background to both become {1, 2, 3}.
        form.focus = 11;
        form.ColorPicked({1, 2, 3});
        form.Ok();
        return true;
    };
    const int repaints = host.repaints;
    ASSERT_TRUE(board->Execute(cmd::kPreferences));
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Preferences", "Colors"}));
    EXPECT_TRUE(board->View().showGrid);
    EXPECT_EQ(board->View().boardFont.family, "Liberation Mono");
    EXPECT_GT(board->View().dayWidth, widthBefore);  // laid out with the bigger font
    EXPECT_EQ(board->View().Custom(kBoardBackgroundColor), (Color{1, 2, 3}));
    EXPECT_GT(host.repaints, repaints);
    EXPECT_TRUE(settings.Flag(keys::Grid));
    EXPECT_EQ(ReadCustomColors(settings.Text(keys::CustomColors))[11], (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace tallow
