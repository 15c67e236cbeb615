/*
 * Checks the text-fitting helpers on a recording canvas whose character widths are fixed, so each
 * width below is a character count times a known width. FontFitting should first drop the set
 * width, then lower the height toward a floor. FittingStart should cut at whole characters,
 * DrawFitted should shrink the font and then clip, and WidestRun should repeat one character.
 */
#include "core/platform/text_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/platform/recording_canvas.h"

namespace tallow {
namespace {

// On the recording canvas a character is as wide as a set width, or 7/16 of
// the height rounded: Arial 9/5 gives 5, natural heights 8 and 9 give 4,
// 6 and 7 give 3, 5 gives 2.
constexpr Font kPrint{"Arial", 9, 5, false};

// Without the set width, Arial 9 is 4 a character, 7 is 3 and the floor 5 is 2. So "0123" needs
// 20, 16 and 12, and "CARRYIN" needs 35, 28, 21 and 14. At room 13 the floor comes back even
// though it overflows.
TEST(TextFit, FontFittingStepsDownInTheFamilysOwnProportions) {
    struct Case {
        const char* text;
        int room;
        Font expected;
    };
    const Case cases[] = {
        {"0123", 20, kPrint},                     // fits as it is
        {"0123", 19, {"Arial", 9, 0, false}},     // 16 at the same height
        {"0123", 12, {"Arial", 7, 0, false}},     // 12
        {"CARRYIN", 21, {"Arial", 7, 0, false}},  // 21
        {"CARRYIN", 14, {"Arial", 5, 0, false}},  // the smallest, 14
        {"CARRYIN", 13, {"Arial", 5, 0, false}},  // the smallest, still too wide
        {"", 0, kPrint},
    };
    RecordingCanvas canvas;
    for (const Case& c : cases) {
        EXPECT_EQ(FontFitting(canvas, c.text, {kPrint, 5}, c.room), c.expected)
            << c.text << " in " << c.room;
    }
    // Several texts: the font every one of them fits.
    const std::array<std::string_view, 2> texts = {"ab", "abcd"};
    EXPECT_EQ(FontFitting(canvas, texts, {kPrint, 5}, 12), (Font{"Arial", 7, 0, false}));
}

// Eleven characters at 5 each need 55, so room 54 keeps ten and any room under 5 keeps none.
TEST(TextFit, FittingStartKeepsWholeCharacters) {
    RecordingCanvas canvas;
    const struct {
        int room;
        std::string_view expected;
    } cases[] = {{100, "1 OLMVANMOR"}, {55, "1 OLMVANMOR"}, {54, "1 OLMVANMO"}, {4, ""}, {0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(FittingStart(canvas, "1 OLMVANMOR", kPrint, c.room), c.expected) << c.room;
    }
}

// At room 10 even the floor needs 14. The text is then drawn between a clip push and pop, in a
// clip 10 wide centred on the anchor, to its right or to its left, as the alignment says.
TEST(TextFit, DrawFittedShrinksThenCutsAtTheRoomsEdges) {
    struct Case {
        TextAlign align;
        int room;
        Font font;
        bool cut;
        Rect clip;
    };
    const Case cases[] = {
        {TextAlign::Center, 40, kPrint, false, {}},
        {TextAlign::Center, 21, {"Arial", 7, 0, false}, false, {}},
        {TextAlign::Center, 10, {"Arial", 5, 0, false}, true, {95, 50, 105, 55}},
        {TextAlign::Left, 10, {"Arial", 5, 0, false}, true, {100, 50, 110, 55}},
        {TextAlign::Right, 10, {"Arial", 5, 0, false}, true, {90, 50, 100, 55}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        TextStyle style;
        style.font = kPrint;
        style.align = c.align;
        DrawFitted(canvas, {100, 50}, "CARRYIN", style, c.room, 5);
        const auto texts = canvas.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->from, (Point{100, 50}));
        EXPECT_EQ(texts[0]->style.font, c.font) << c.room;
        ASSERT_EQ(canvas.Calls().size(), c.cut ? 3u : 1u) << canvas.Dump();
        if (c.cut) {
            EXPECT_EQ(canvas.Calls()[0].kind, DrawCall::Kind::PushClip);
            EXPECT_EQ(canvas.Calls()[0].rect, c.clip);
            EXPECT_EQ(canvas.Calls()[2].kind, DrawCall::Kind::PopClip);
        }
    }
}

// Every character here is 5 wide, so the first one wins; empty text gives spaces.
TEST(TextFit, WidestRunRepeatsTheWidestCharacter) {
    RecordingCanvas canvas;
    EXPECT_EQ(WidestRun(canvas, "ABC", kPrint, 3), "AAA");  // all as wide: the first
    EXPECT_EQ(WidestRun(canvas, "0123456789", kPrint, 4), "0000");
    EXPECT_EQ(WidestRun(canvas, "", kPrint, 2), "  ");
}

}  // namespace
}  // namespace tallow
