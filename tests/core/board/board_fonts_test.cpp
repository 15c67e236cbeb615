/*
 * Checks how a board font becomes its stored setting text and back again, and that damaged setting
 * texts parse to no font. It also checks that the chosen setting gives a plain font and a bold one
 * of the same size. The last test checks that the shared-notes form writes its text back to a
 * schedule only when the text has changed.
 */
#include "core/board/board_fonts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/board/shared_notes_form.h"
#include "core/model/schedule.h"
#include "support/memory_files.h"

namespace tallow {
namespace {

TEST(BoardFonts, StoredFormRoundTrips) {
    const Font fonts[] = {{"Courier New", 20, 9, false}, {"Liberation Sans", 14, 0, true}};
    for (const Font& font : fonts) {
        EXPECT_EQ(ParseFontSetting(FontSettingText(font)), font) << font.family;
    }
    EXPECT_EQ(FontSettingText({"Arial", 16, 7, false}), "Arial,16,7,400");
    EXPECT_EQ(FontSettingText({"Arial", 16, 7, true}), "Arial,16,7,700");
}

TEST(BoardFonts, DamagedSettingsAreNoFont) {
    // Each text is missing a part or has one out of range: no family, no numbers after the family,
    // a zero height, a negative width.
    for (const char* text : {"", ",16,7,400", "Arial", "Arial,0,7,400", "Arial,16,-1,400"}) {
        EXPECT_EQ(ParseFontSetting(text), std::nullopt) << text;
    }
}

TEST(BoardFonts, TheChosenFontGivesTheBoldOfTheSameSize) {
    testing::MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home/scheduler"};
    // While no font has been set, no board fonts are chosen.
    EXPECT_EQ(ChosenBoardFonts(settings), std::nullopt);
    settings.SetFont("Consolas,18,8,400");
    const std::optional<BoardFonts> fonts = ChosenBoardFonts(settings);
    ASSERT_TRUE(fonts.has_value());
    EXPECT_EQ(fonts->board, (Font{"Consolas", 18, 8, false}));
    EXPECT_EQ(fonts->bold, (Font{"Consolas", 18, 8, true}));
    // A setting that does not parse drops the fonts again.
    settings.SetFont("garbage");
    EXPECT_EQ(ChosenBoardFonts(settings), std::nullopt);
}

TEST(SharedNotesForm, OkStoresChangedNotesCutToTheBox) {
    auto schedule = std::make_unique<TSchedule>();
    schedule->DeleteAll();
    schedule->fileNotes = "Gate change";
    SharedNotesForm form(*schedule);
    EXPECT_EQ(form.text, "Gate change");
    form.Ok();
    EXPECT_EQ(schedule->modified, 0);  // nothing changed

    // This text is ten characters past the limit, so Ok cuts it to kMaxLength characters and marks
    // the schedule modified.
    form.text = std::string(SharedNotesForm::kMaxLength + 10, 'n');
    form.Ok();
    EXPECT_EQ(schedule->fileNotes.size(), SharedNotesForm::kMaxLength);
    EXPECT_EQ(schedule->modified, 1);
}

}  // namespace
}  // namespace tallow
