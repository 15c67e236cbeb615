// The preferences and colour dialogs' forms: what the boxes show from the
// settings and their defaults, what OK writes and sets on the board, the
// debug-file notes, the whitespace, the font chosen (normal weight in
// flight-attendant files), and the colours applied, restored and stored.

#include "core/app/preferences_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app/colors_form.h"
#include "core/app/settings.h"
#include "core/board/board_fonts.h"
#include "core/board/board_window.h"
#include "support/memory_files.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

// The settings file that Settings writes into MemoryFiles and that Stored reads back.
constexpr const char* kSettingsFile = "/config/tallow.ini";

class PreferencesFormTest : public ::testing::Test {
  protected:
    // Builds a form over the fixture's shared settings, view, switches and desktop, and loads its
    // boxes from the settings; flightAttendants chooses the flight-attendant file kind.
    PreferencesForm Loaded(bool flightAttendants = false) {
        PreferencesForm form(settings, view, switches, desktop, flightAttendants);
        form.Load();
        return form;
    }
    // Reads a value straight from the written text of the settings file: the text after the first
    // "name=" up to the line end, or "(missing)". For example "Grid=1\r\n" gives "1", and a value
    // on the last line with no line end gives the rest of the text.
    std::string Stored(std::string_view name) {
        const std::string& text = files.files[kSettingsFile];
        const std::string key = std::string(name) + "=";
        const size_t at = text.find(key);
        if (at == std::string::npos) {
            return "(missing)";
        }
        const size_t end = text.find_first_of("\r\n", at);
        return text.substr(at + key.size(), end - at - key.size());
    }

    MemoryFiles files;
    // Settings keeps its file at kSettingsFile in the in-memory files; the last argument is a home
    // folder path.
    Settings settings{kSettingsFile, files, "/home/scheduler"};
    BoardView view;
    BoardSwitches switches;
    ScriptedDesktop desktop;
};

TEST_F(PreferencesFormTest, WithoutSettingsTheBoxesShowTheirDefaults) {
    const PreferencesForm form = Loaded();
    // Grid, Layovers, Full Pairing, Full Layover, Auto Save, Remind, Print Day
    // Off, Hold Ctrl, Allow Illegal, Log Events, Disable FTP.
    EXPECT_EQ(form.checks,
              (std::array<bool, kPreferenceBoxCount>{false, true, false, false, true, true, true,
                                                     true, true, false, false}));
    // The padding defaults are shown as two-character text, the y default with a leading zero.
    EXPECT_EQ(form.xPadding, "10");
    EXPECT_EQ(form.yPadding, "07");
    // Box 8, Allow Illegal, is shown disabled, and its text begins with a space.
    EXPECT_FALSE(PreferencesForm::Boxes()[8].enabled);
    EXPECT_EQ(PreferencesForm::Boxes()[8].text, " Allow Illegal Assignments");
}

// Only the text "1" ticks a box, so "2" shows unticked just like "0". A one-character padding
// shows the default, and a longer one is cut to two characters, so "123" shows "12".
TEST_F(PreferencesFormTest, ABoxIsTickedOnlyByASettingOfExactlyOne) {
    settings.SetText(keys::Grid, "2");
    settings.SetText(keys::Layovers, "0");
    settings.SetText(keys::XPaddingInPreferences, "4");  // too short: the default shows
    settings.SetText(keys::YPaddingInPreferences, "123");
    PreferencesForm form = Loaded();
    EXPECT_FALSE(form.checks[0]);
    EXPECT_FALSE(form.checks[1]);
    EXPECT_EQ(form.xPadding, "10");
    EXPECT_EQ(form.yPadding, "12");
    // OK writes the unticked grid box as "0", replacing the stored "2".
    form.Ok();
    EXPECT_EQ(Stored("Grid"), "0");
}

TEST_F(PreferencesFormTest, OkWritesEverySettingAndSetsTheBoard) {
    PreferencesForm form = Loaded();
    form.checks[0] = true;   // grid
    form.checks[1] = false;  // layovers
    form.checks[2] = true;   // full pairing number
    form.checks[4] = false;  // auto save
    form.checks[7] = false;  // hold Ctrl
    form.checks[10] = true;  // disable FTP
    form.xPadding = "3";
    form.yPadding = "";
    form.Ok();
    EXPECT_TRUE(view.showGrid);
    EXPECT_FALSE(view.showLayovers);
    EXPECT_TRUE(view.showFullPair);
    EXPECT_FALSE(view.showFullLayOver);
    EXPECT_FALSE(switches.autoSave);
    EXPECT_FALSE(switches.holdCtrlKey);
    // Allow Illegal stays ticked from its default and reaches the switches even though its box is
    // disabled.
    EXPECT_TRUE(switches.allowIllegal);
    EXPECT_EQ(view.xPadding, 3);
    // An empty y padding sets 0 on the board but is stored as empty text.
    EXPECT_EQ(view.yPadding, 0);
    const struct {
        const char* key;
        const char* value;
    } stored[] = {{"Grid", "1"},         {"Layovers", "0"},
                  {"ShowFullPair", "1"}, {"ShowFullLayOver", "0"},
                  {"AutoSave", "0"},     {"RemindBackup", "1"},
                  {"PrintXes", "1"},     {"HoldCtrlKey", "0"},
                  {"AllowIllegal", "1"}, {"DebugFile", "0"},
                  {"DisableFTP", "1"},   {"XPadding", "3"},
                  {"YPadding", ""}};
    for (const auto& setting : stored) {
        EXPECT_EQ(Stored(setting.key), setting.value) << setting.key;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// A note appears only when OK changes the debug-file box away from the current switch, in either
// direction; the switch itself takes the box's value at once.
TEST_F(PreferencesFormTest, ChangingTheEventLogSaysItWaitsForARestart) {
    const struct {
        bool logging;
        bool ticked;
        const char* note;  // null for none
    } cases[] = {
        {false, true, "Debug File will not be saved until Tallowbright is Restarted"},
        {true, false, "Debug File will continue to be saved until Tallowbright is Restarted"},
        {true, true, nullptr},
        {false, false, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.note ? test.note : "no note");
        desktop.messages.clear();
        switches.debugFile = test.logging;
        PreferencesForm form = Loaded();
        form.checks[9] = test.ticked;
        form.Ok();
        EXPECT_EQ(switches.debugFile, test.ticked);
        if (test.note == nullptr) {
            EXPECT_TRUE(desktop.messages.empty());
        } else {
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text, test.note);
            EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
        }
    }
}

// For both file kinds, the chosen font goes to the board at once and is stored so that
// ChosenBoardFonts reads it back. The bold variant always has its last Font field true, while the
// normal font keeps it only for pilots. The typed x padding also reaches the board but is not
// stored until OK.
TEST_F(PreferencesFormTest, AChosenFontIsStoredAtOnceWithItsBoldVariant) {
    for (const bool cabin : {false, true}) {
        SCOPED_TRACE(cabin ? "flight attendants" : "pilots");
        PreferencesForm form = Loaded(cabin);
        form.xPadding = "6";
        form.FontChosen(Font{"Liberation Serif", 21, 0, true});
        EXPECT_EQ(view.boardFont, (Font{"Liberation Serif", 21, 0, !cabin}));
        EXPECT_EQ(view.boardBoldFont, (Font{"Liberation Serif", 21, 0, true}));
        EXPECT_EQ(view.xPadding, 6);
        EXPECT_EQ(Stored("XPadding"), "(missing)");  // written by OK only
        const std::optional<BoardFonts> reread = ChosenBoardFonts(settings);
        ASSERT_TRUE(reread.has_value());
        EXPECT_EQ(reread->board, view.boardFont);
    }
}

class ColorsFormTest : public PreferencesFormTest {
  protected:
    ColorsForm Loaded() {
        // The repaint callback only counts its calls.
        ColorsForm form(settings, view, [this] { ++repaints; });
        form.Load();
        return form;
    }
    int repaints = 0;
};

TEST_F(ColorsFormTest, ChangedColorsReachTheBoardOnlyWhenApplied) {
    ColorsForm form = Loaded();
    EXPECT_EQ(form.Working(), kDefaultCustomColors);
    // focus picks the colour slot the next pick goes to; slot 11 is the one the board reads as
    // kBoardBackgroundColor.
    form.focus = 11;
    form.ColorPicked({10, 20, 30});
    // A pick changes only the form's working colours, so the board keeps its default grey until
    // ApplyColors, which repaints once. The settings change only on OK.
    EXPECT_EQ(view.Custom(kBoardBackgroundColor), (Color{192, 192, 192}));
    EXPECT_EQ(repaints, 0);
    form.ApplyColors();
    EXPECT_EQ(view.Custom(kBoardBackgroundColor), (Color{10, 20, 30}));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(Stored("CustomColors"), "(missing)");
    form.Ok();
    CustomColors expected = kDefaultCustomColors;
    expected[11] = {10, 20, 30};
    EXPECT_EQ(Stored("CustomColors"), WriteCustomColors(expected));
    EXPECT_EQ(ReadCustomColors(settings.Text(keys::CustomColors)), expected);
}

TEST_F(ColorsFormTest, RestoreDefaultsIsStoredAtOnce) {
    // Settings and board both start with value-initialised colours, so a restore visibly changes
    // them.
    settings.SetText(keys::CustomColors, WriteCustomColors(CustomColors{}));
    view.customColors = ToBoardColors(CustomColors{});
    ColorsForm form = Loaded();
    EXPECT_EQ(form.Working(), CustomColors{});
    // RestoreDefaults sets the working colours, the board and the stored setting in one step
    // without OK, and repaints once.
    form.RestoreDefaults();
    EXPECT_EQ(form.Working(), kDefaultCustomColors);
    EXPECT_EQ(view.customColors, ToBoardColors(kDefaultCustomColors));
    EXPECT_EQ(Stored("CustomColors"), WriteCustomColors(kDefaultCustomColors));
    EXPECT_EQ(repaints, 1);
}

}  // namespace
}  // namespace tallow::testing
