/*
 * Tests the main frame's start-up helpers against a ScriptedDesktop that records each message box
 * shown. RunGuarded passes a function's result through, or turns anything thrown into -1 with one
 * message. RefuseSecondInstance and TimerRefused return the exit code to end with, after telling
 * the user why. CommandLineFile picks the file to open from the first program argument.
 */
#include "core/app/main_frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::ScriptedDesktop;

TEST(MainFrame, TheLastResortHandlerShowsExceptionAndReturnsMinusOne) {
    ScriptedDesktop desktop;
    // A normal return passes through unchanged and shows nothing.
    EXPECT_EQ(RunGuarded(desktop, [] { return 7; }), 7);
    EXPECT_TRUE(desktop.messages.empty());

    EXPECT_EQ(RunGuarded(desktop, []() -> int { throw std::runtime_error("boom"); }), -1);
    // A thrown value that is not an exception, here an int, is caught as well, so the two throws
    // give exactly two messages.
    EXPECT_EQ(RunGuarded(desktop, []() -> int { throw 42; }), -1);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].caption, "Exception");
}

TEST(MainFrame, ASecondInstanceIsToldAndEndsWithZero) {
    ScriptedDesktop desktop;
    // nullopt means start normally; only a running instance gets the message and exit code 0.
    EXPECT_EQ(RefuseSecondInstance(false, desktop), std::nullopt);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(RefuseSecondInstance(true, desktop), 0);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Tallowbright is Currently Running");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
}

TEST(MainFrame, ARefusedTimerEndsWithOne) {
    ScriptedDesktop desktop;
    EXPECT_EQ(TimerRefused(desktop), 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Could not get a Windows Timer");
    EXPECT_EQ(desktop.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
}

struct ArgumentCase {
    const char* argument;
    std::optional<std::string> file;
};

TEST(MainFrame, TheCommandLineNamesTheFileToOpen) {
    // The first and last characters are dropped whenever they are quotes or one of them is. The
    // last case shows that the final character goes even when it is not a quote:
    // "\"/only/opening.jx2" loses its leading quote and its final "2". A one-character or empty
    // argument gives no file.
    const ArgumentCase cases[] = {
        {"/blocks/JUL.jx2", "/blocks/JUL.jx2"},
        {"\"/my blocks/JUL.jx2\"", "/my blocks/JUL.jx2"},
        {"ab", "ab"},
        {"a", std::nullopt},  // one character is ignored
        {"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\"/only/opening.jx2", "/only/opening.jx"},  // first and last are dropped
    };
    for (const ArgumentCase& c : cases) {
        EXPECT_EQ(CommandLineFile(std::string_view(c.argument)), c.file) << c.argument;
    }
    // Only argv[1] is used; with argc 1 there is no argument and so no file.
    const char* argv[] = {"tallowbright", "\"/blocks/AUG.jx2\"", "ignored"};
    EXPECT_EQ(CommandLineFile(3, argv), "/blocks/AUG.jx2");
    EXPECT_EQ(CommandLineFile(1, argv), std::nullopt);
}

}  // namespace
}  // namespace tallow
