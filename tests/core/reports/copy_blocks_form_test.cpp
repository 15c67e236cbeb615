/*
 * Tests the dialog that picks which employees' blocks go to the clipboard, using a month fixture,
 * settings backed by in-memory files, and a desktop that records clipboard text and messages. Load
 * fills the form's names and its two checkboxes from the schedule and the settings. Ok then copies
 * the form's selection onto each row's clipSelected mark, stores both checkboxes in the settings
 * file, and puts the BlocksCalendarText of the schedule on the clipboard. Ok must follow Load, and
 * it returns false without touching anything when nothing is selected or the clipboard fails.
 */
#include "core/reports/copy_blocks_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/reports/blocks_calendar_text.h"
#include "support/memory_files.h"
#include "support/temp_folder.h"
#include "text_report_month.h"

namespace tallow::testing {
namespace {

class CopyBlocksFormTest : public ::testing::Test {
  protected:
    // Reads the mark of every row from 0 up to employeeCount, in row order, so it can be compared
    // directly with the form's selected vector after Ok.
    std::vector<uint8_t> ClipSelected() {
        std::vector<uint8_t> marks;
        for (int r = 0; r < month.schedule.employeeCount; ++r) {
            marks.push_back(month.Row(r).clipSelected);
        }
        return marks;
    }

    TextReportMonth month;
    MemoryFiles files;
    // The settings live in the in-memory files, so a second Settings opened on the same path reads
    // back only what was actually written there.
    Settings settings{"/config/tallow.ini", files, "/home/crew"};
    CopyBlocksForm form;
};

TEST_F(CopyBlocksFormTest, ListsEveryEmployeeAndPresetsTheChecksFromTheSettings) {
    settings.SetFlag(keys::ClipXes, true);
    form.Load(month.schedule, settings);
    EXPECT_EQ(form.title, "Select Blocks to Copy to the Windows Clipboard");
    EXPECT_EQ(form.names,
              (std::vector<std::string>{"ADAMS JOHN", "BAKER ANNE", "CHANG-WILLIAMSON LEE"}));
    // Load starts with every employee cleared whatever the settings hold; only the two checkboxes
    // come from the flags.
    EXPECT_EQ(form.selected, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_TRUE(form.includeXes);
    EXPECT_FALSE(form.includePairs);

    settings.SetFlag(keys::ClipXes, false);
    settings.SetFlag(keys::ClipPairs, true);
    form.Load(month.schedule, settings);
    EXPECT_FALSE(form.includeXes);
    EXPECT_TRUE(form.includePairs);
}

TEST_F(CopyBlocksFormTest, OkWithoutASelectionDoesNothing) {
    // Row 1 is marked before Load, yet Load does not copy that mark into form.selected, so Ok
    // still sees an empty selection.
    month.Row(1).clipSelected = 1;
    form.Load(month.schedule, settings);
    form.includeXes = true;
    month.desktop.clipboard = "before";
    EXPECT_FALSE(form.Ok(month.schedule, settings, month.desktop));
    EXPECT_EQ(month.desktop.clipboard, "before");
    // A refused Ok leaves the earlier row marks as they were, writes no settings file and shows no
    // message.
    EXPECT_EQ(ClipSelected(), (std::vector<uint8_t>{0, 1, 0}));
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(month.desktop.messages.empty());
}

TEST_F(CopyBlocksFormTest, OkMarksTheSelectionStoresTheChecksAndCopiesTheCalendar) {
    month.Row(1).clipSelected = 1;
    settings.SetFlag(keys::ClipPairs, true);
    form.Load(month.schedule, settings);
    // This selection replaces the row marks, so row 1's earlier mark ends up 0. The checkboxes are
    // the reverse of the stored flags, which shows that Ok saves the form's values and not the
    // preset ones.
    form.selected = {1, 0, 1};
    form.includeXes = true;
    form.includePairs = false;

    EXPECT_TRUE(form.Ok(month.schedule, settings, month.desktop));
    EXPECT_EQ(ClipSelected(), (std::vector<uint8_t>{1, 0, 1}));
    const Settings reread("/config/tallow.ini", files, "/home/crew");
    EXPECT_EQ(reread.Text(keys::ClipXes), "1");
    EXPECT_EQ(reread.Text(keys::ClipPairs), "0");
    // The clipboard holds the same text as BlocksCalendarText called with {includeXes,
    // includePairs}. That text names only the rows Ok marked: ADAMS is at row 0 and selected,
    // BAKER is at row 1 and cleared.
    EXPECT_EQ(month.desktop.clipboard, BlocksCalendarText(month.schedule, {true, false}));
    EXPECT_NE(month.desktop.clipboard.find("Name: ADAMS JOHN"), std::string::npos);
    EXPECT_EQ(month.desktop.clipboard.find("Name: BAKER ANNE"), std::string::npos);
    EXPECT_TRUE(month.desktop.messages.empty());
}

TEST_F(CopyBlocksFormTest, AFailingClipboardLeavesNoMessage) {
    form.Load(month.schedule, settings);
    form.selected = {0, 1, 0};
    // If the clipboard cannot be set, Ok returns false and stays silent, and the clipboard text
    // stays empty.
    month.desktop.FailClipboard();
    EXPECT_FALSE(form.Ok(month.schedule, settings, month.desktop));
    EXPECT_TRUE(month.desktop.messages.empty());
    EXPECT_EQ(month.desktop.clipboard, "");
}

TEST_F(CopyBlocksFormTest, LogsTheCopyAndEachEmployee) {
    TempFolder folder;
    // With the schedule's log open, Ok writes one header line and then one line for each selected
    // employee, separated by newlines and with no trailing newline.
    ASSERT_TRUE(month.schedule.logFile.Open(folder / "JXDebug.txt"));
    form.Load(month.schedule, settings);
    form.selected = {0, 1, 0};
    EXPECT_TRUE(form.Ok(month.schedule, settings, month.desktop));
    month.schedule.logFile.Close();
    EXPECT_EQ(TempFolder::Read(folder / "JXDebug.txt"),
              "Copying Blocks To Clipboard\nAdding Employee BAKER ANNE to Clipboard");
}

}  // namespace
}  // namespace tallow::testing
