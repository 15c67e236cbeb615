/*
 * Tests the toolbox model that turns a schedule's code catalogue into a grid of buttons: twelve
 * request buttons fill the first row, then one button per shown code follows, twelve to a row.
 * Each test builds or edits a TSchedule and calls Rebuild, which lays out the buttons, client size
 * and caption. The tests then check the geometry, hit testing with ButtonAt, or what Press,
 * LeaveAssignMode and SetMode do to the selected template, the mode and the caption. Every test
 * rebuilds before pressing, because presses index into the button list that Rebuild produced.
 */
#include "core/windows/toolbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/model/schedule.h"

namespace tallow {
namespace {

// The request buttons X1 to XM that fill the first row; code buttons start at this index in
// Buttons().
constexpr size_t kRequestButtons = 12;

class ToolboxTest : public ::testing::Test {
  protected:
    // A loaded catalogue of `count` entries C0, C1... all shown in the toolbox.
    void LoadCatalogue(size_t count, const char* title = "MAR 2024") {
        // Grows the table but never shrinks it, so entries past `count` keep whatever they held;
        // tests that need a clean table make a new schedule first.
        schedule->toolboxCodes.resize(std::max(count, schedule->toolboxCodes.size()));
        for (size_t i = 0; i < count; ++i) {
            TAbsence& entry = schedule->toolboxCodes[i];
            entry.code = "C" + std::to_string(i);
            entry.trackingCode = "ZZ";
            entry.caption = "Code " + std::to_string(i);
        }
        // The count, not the table size, decides how many entries Rebuild reads; the
        // oversized-catalogue test overrides it after loading.
        schedule->toolboxCodeCount = static_cast<int32_t>(count);
        schedule->toolboxTitle = title;
    }

    std::unique_ptr<TSchedule> schedule = std::make_unique<TSchedule>();
    Toolbox toolbox;
};

// Client height is 22 pixels per row, with rows = 1 + ceil(shown / 12): 30 shown gives 1 + 3 = 4
// rows, 88 pixels. With nothing shown the request row alone still counts, and the width stays 450
// whatever the count.
TEST_F(ToolboxTest, RowsOfTwelveSizeTheClientArea) {
    const struct {
        size_t shown;
        std::vector<size_t> hidden;
        int rows;
    } cases[] = {
        {0, {0, 1, 2}, 1},          {1, {}, 2},    {12, {0, 7}, 2}, {13, {}, 3},
        {30, {1, 4, 9, 20, 33}, 4}, {300, {}, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " shown");
        // A fresh schedule per case, since LoadCatalogue never resets inToolbox and hidden flags
        // from an earlier case would otherwise carry over.
        schedule = std::make_unique<TSchedule>();
        // Loads shown + hidden entries and then clears inToolbox on the hidden ones, so exactly
        // `shown` get buttons; an index such as 33 in the 30-shown case lies past the first 30.
        LoadCatalogue(c.shown + c.hidden.size());
        for (size_t index : c.hidden) {
            schedule->toolboxCodes[index].inToolbox = 0;
        }
        toolbox.Rebuild(*schedule);
        EXPECT_EQ(toolbox.Buttons().size(), kRequestButtons + c.shown);
        EXPECT_EQ(toolbox.ClientWidth(), 450);
        EXPECT_EQ(toolbox.ClientHeight(), 22 * c.rows);
        EXPECT_EQ(toolbox.Caption(), "ToolBox Date MAR 2024");
    }
}

// Buttons are 35 by 20 on a 37 by 22 pitch, and code k sits at row 1 + k / 12, column k % 12. C29
// is row 3, column 5, so x = 5 * 37 = 185 and y = 3 * 22 = 66.
TEST_F(ToolboxTest, ButtonsSitInRowsOfTwelve) {
    LoadCatalogue(30);
    toolbox.Rebuild(*schedule);
    const struct {
        size_t index;
        const char* label;
        Rect rect;
    } cases[] = {
        {0, "X1", {0, 0, 35, 20}},       {1, "X2", {37, 0, 72, 20}},
        {11, "XM", {407, 0, 442, 20}},   {12, "C0", {0, 22, 35, 42}},
        {23, "C11", {407, 22, 442, 42}}, {24, "C12", {0, 44, 35, 64}},
        {25, "C13", {37, 44, 72, 64}},   {41, "C29", {185, 66, 220, 86}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_LT(c.index, toolbox.Buttons().size());
        const ToolboxButton& button = toolbox.Buttons()[c.index];
        EXPECT_EQ(button.label, c.label);
        EXPECT_EQ(button.rect, c.rect);
    }
}

// Hits include the left and top edges but not the right and bottom: (34,19) is in button 0, while
// (35,5) falls in the 2-pixel gap. Points past the last button in the final row, such as (222,70)
// where C30 would sit, and points outside all rows give -1.
TEST_F(ToolboxTest, ButtonAtFindsTheButtonUnderAPoint) {
    LoadCatalogue(30);
    toolbox.Rebuild(*schedule);
    const struct {
        Point at;
        int index;
    } cases[] = {
        {{0, 0}, 0},    {{34, 19}, 0},   {{35, 5}, -1},   {{36, 5}, -1},   {{37, 0}, 1},
        {{0, 20}, -1},  {{0, 21}, -1},   {{0, 22}, 12},   {{10, 50}, 24},  {{441, 30}, 23},
        {{449, 5}, -1}, {{190, 70}, 41}, {{222, 70}, -1}, {{10, 100}, -1}, {{-1, 5}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toolbox.ButtonAt(c.at), c.index) << c.at.x << "," << c.at.y;
    }
}

// With no catalogue, Rebuild uses a built-in table chosen by crew group. Heights follow the same
// row rule: 46 codes give 1 + 4 = 5 rows, 110 pixels, and 66 codes give 7 rows, 154 pixels.
TEST_F(ToolboxTest, DefaultTableForTheCrewKindWithoutACatalogue) {
    const struct {
        CrewGroup group;
        size_t codeButtons;
        int height;
        const char* firstCode;
    } cases[] = {
        {CrewGroup::FlightAttendants, 46, 110, "5HS"},
        {CrewGroup::Captains, 66, 154, "4HS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstCode);
        schedule->crewGroup = c.group;
        toolbox.Rebuild(*schedule);
        ASSERT_EQ(toolbox.Buttons().size(), kRequestButtons + c.codeButtons);
        EXPECT_EQ(toolbox.Buttons()[kRequestButtons].label, c.firstCode);
        EXPECT_EQ(toolbox.ClientHeight(), c.height);
        EXPECT_EQ(toolbox.Caption(), "Default ToolBox");
    }
}

// Press enters toolbox mode, copies the button's template into Selection and shows its caption.
// The cases expect a negative credit to mark a request whose type is the credit negated (-7 gives
// type 7), while a positive credit such as 170 is not a request.
TEST_F(ToolboxTest, PressSelectsTheTemplateShowsItsCaptionAndEntersToolboxMode) {
    LoadCatalogue(3);
    schedule->toolboxCodes[1].caption = "Bereavement";
    schedule->toolboxCodes[1].credit = 170;
    schedule->toolboxCodes[2].caption = "Seventh Day Off";
    schedule->toolboxCodes[2].credit = -7;
    toolbox.Rebuild(*schedule);
    const struct {
        size_t index;
        const char* caption;
        bool request;
        int type;
    } cases[] = {
        {10, "X2 Off in the PM", true, 11},
        {0, "X1 First Request", true, 1},
        {11, "XM Off in the Middle of Day", true, 12},
        {kRequestButtons + 1, "Bereavement", false, 0},
        {kRequestButtons + 2, "Seventh Day Off", true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Resets the mode and caption first, so each case checks only what its own press set.
        toolbox.LeaveAssignMode();
        toolbox.Press(c.index);
        EXPECT_TRUE(toolbox.Mode());
        EXPECT_EQ(toolbox.Caption(), c.caption);
        EXPECT_EQ(toolbox.Selection(), toolbox.Buttons()[c.index].value);
        EXPECT_EQ(toolbox.Selection().IsRequest(), c.request);
        if (c.request) {
            EXPECT_EQ(toolbox.Selection().RequestType(), c.type);
        }
    }
}

// Indices at or past the end, up to the largest size_t, are ignored: the mode, caption and
// selection keep what the earlier press and LeaveAssignMode left.
TEST_F(ToolboxTest, PressPastTheButtonsChangesNothing) {
    toolbox.Rebuild(*schedule);
    toolbox.Press(3);
    const ToolboxTemplate selected = toolbox.Selection();
    toolbox.LeaveAssignMode();
    for (size_t index : {toolbox.Buttons().size(), toolbox.Buttons().size() + 1,
                         std::numeric_limits<size_t>::max()}) {
        toolbox.Press(index);
        EXPECT_FALSE(toolbox.Mode());
        EXPECT_EQ(toolbox.Caption(), "");
        EXPECT_EQ(toolbox.Selection(), selected);
    }
}

// Rebuild drops the previous selection and reselects the X1 template; fields not set here keep
// their defaults in the comparison.
TEST_F(ToolboxTest, RebuildSelectsX1AndNamesTheCatalogue) {
    LoadCatalogue(2, "Fall 2024");
    toolbox.Rebuild(*schedule);
    toolbox.Press(kRequestButtons + 1);
    ASSERT_EQ(toolbox.Selection().code, "C1");
    toolbox.Rebuild(*schedule);
    ToolboxTemplate x1;
    x1.code = "X1";
    x1.caption = "X1 First Request";
    x1.credit = -1;
    EXPECT_EQ(toolbox.Selection(), x1);
    EXPECT_EQ(toolbox.Caption(), "ToolBox Date Fall 2024");
    // A catalogue replaced by nothing falls back to the default table.
    schedule->toolboxCodeCount = 0;
    toolbox.Rebuild(*schedule);
    EXPECT_EQ(toolbox.Caption(), "Default ToolBox");
    // The fresh schedule's crew group yields the table starting with 4HS, the same one Captains
    // got above.
    EXPECT_EQ(toolbox.Buttons()[kRequestButtons].label, "4HS");
}

// SetMode changes only the mode; unlike Press, it leaves the caption empty.
TEST_F(ToolboxTest, SelectingAPairingLeavesToolboxMode) {
    toolbox.Rebuild(*schedule);
    toolbox.Press(4);
    ASSERT_TRUE(toolbox.Mode());
    toolbox.LeaveAssignMode();
    EXPECT_FALSE(toolbox.Mode());
    EXPECT_EQ(toolbox.Caption(), "");
    toolbox.SetMode(true);
    EXPECT_TRUE(toolbox.Mode());
    EXPECT_EQ(toolbox.Caption(), "");
}

// However the count and table size disagree, Rebuild keeps kToolboxMaxButtons code buttons. The
// last one being C299 shows that limit is 300, which gives 1 + 25 = 26 rows.
TEST_F(ToolboxTest, OversizedCatalogueStopsAtTheButtonLimit) {
    const struct {
        size_t tableSize;
        int32_t count;
    } cases[] = {
        {300, 301},
        {300, 100000},
        {420, 420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        schedule = std::make_unique<TSchedule>();
        LoadCatalogue(c.tableSize);
        schedule->toolboxCodeCount = c.count;
        toolbox.Rebuild(*schedule);
        ASSERT_EQ(toolbox.Buttons().size(), kRequestButtons + kToolboxMaxButtons);
        EXPECT_EQ(toolbox.Buttons().back().label, "C299");
        EXPECT_EQ(toolbox.ClientHeight(), 22 * 26);
    }
}

}  // namespace
}  // namespace tallow
