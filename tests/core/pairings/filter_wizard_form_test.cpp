// The filter wizard's list from its eight boxes.

#include "core/pairings/filter_wizard_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

// Filled show boxes are joined by commas, and each leave-out word follows them with a leading '!'.
// Empty boxes are skipped, a semicolon ends the list, and a 40-letter word comes out as 30
// letters.
TEST(FilterWizardFormTest, BoxesBecomeAListLeftColumnFirst) {
    struct Case {
        std::array<std::string, kWizardBoxes> show;
        std::array<std::string, kWizardBoxes> leaveOut;
        std::string list;
    };
    const std::vector<Case> cases = {
        {{}, {}, ""},
        {{"Z"}, {"YTZ"}, "Z,!YTZ;"},
        {{"", "604-555-0101", "", "YUL"}, {"", "", "YMX"}, "604-555-0101,YUL,!YMX;"},
        {{"INDOC1"}, {}, "INDOC1;"},
        {{std::string(40, 'K')}, {}, std::string(30, 'K') + ";"},
    };
    for (const Case& c : cases) {
        ScriptedDesktop desktop;
        FilterWizardForm form(desktop);
        // The boxes are assigned whole, so the boxes a case leaves unnamed stay empty.
        form.show = c.show;
        form.leaveOut = c.leaveOut;
        EXPECT_EQ(form.Ok(), c.list) << c.list;
        EXPECT_TRUE(desktop.messages.empty()) << c.list;
    }
}

// A leave-out word with no show word makes Ok return no list and raise one Stop message instead.
TEST(FilterWizardFormTest, WordsToLeaveOutAloneKeepTheDialogOpen) {
    ScriptedDesktop desktop;
    FilterWizardForm form(desktop);
    form.leaveOut[1] = "YTZ";
    EXPECT_EQ(form.Ok(), std::nullopt);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "You need at least 1 Key word or Letter in a left edit box");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
}

}  // namespace
}  // namespace tallow::testing
