// The program's conventions: help on the program and on every command, and
// the exit status of usage errors and failures.

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace tallow::testing {
namespace {

// The top-level --help must exit 0 and list every command, and each command's own --help must exit
// 0 and print a usage line that names the command.
TEST(CliUsage, EveryCommandHasHelp) {
    CliRunner runner;
    const std::vector<std::string> commands = {"sample",
                                               "new",
                                               "info",
                                               "dump",
                                               "check",
                                               "pairing-warnings",
                                               "pairing-report",
                                               "global-info",
                                               "blocks-text",
                                               "calendar-text",
                                               "history",
                                               "assign",
                                               "remove",
                                               "undo",
                                               "place-code",
                                               "import-pairings",
                                               "import-absences",
                                               "import-activity",
                                               "import-lis",
                                               "import-bids",
                                               "load-toolbox",
                                               "publish",
                                               "export",
                                               "training-report",
                                               "viewer",
                                               "company",
                                               "who-is-legal",
                                               "fill"};
    const CliResult program = runner.Run({"--help"});
    EXPECT_EQ(program.status, 0);
    for (const std::string& command : commands) {
        // The two spaces before and the one after the name keep "info" from matching inside "
        // global-info " in the listing.
        EXPECT_NE(program.out.find("  " + command + " "), std::string::npos) << command;
        const CliResult help = runner.Run({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("Usage: tallowbright-cli " + command), std::string::npos)
            << help.out;
    }
}

// One command line and the exit status it must give.
struct UsageCase {
    std::vector<std::string> args;
    int status;
};

// Status 2 marks usage errors: no command, an unknown command or option, a missing or malformed
// argument, or a value out of range such as month 13 or 30 February. Status 1 marks a well-formed
// command that then fails. The file never exists, so each status-2 case must be rejected before
// any attempt to open it, and every case must write something to standard error.
TEST(CliUsage, ExitStatusSaysWhatWentWrong) {
    CliRunner runner;
    const std::string file = runner.Path("missing.jx2");
    const UsageCase cases[] = {
        {{}, 2},
        {{"bogus"}, 2},
        {{"info"}, 2},
        {{"info", file, "--bogus"}, 2},
        {{"new", file, "--base", "YYZ", "--status", "CA"}, 2},
        {{"new", file, "--month", "2027-13", "--base", "YYZ", "--status", "CA"}, 2},
        {{"new", file, "--month", "2027-04"}, 2},
        {{"new", file, "--month", "2027-04", "--base", "YYZ"}, 2},
        {{"new", file, "--month", "2027-04", "--title", "YVRDH8CAV", "--base", "YVR", "--status",
          "CA"},
         2},
        {{"new", file, "--month", "2027-04", "--base", "YQB", "--status", "CA"}, 2},
        {{"new", file, "--month", "2027-04", "--start", "2027-04-02", "--base", "YYZ", "--status",
          "CA"},
         2},
        {{"new", file, "--month", "2027-04", "--start", "2027-02-30", "--end", "2027-03-02",
          "--base", "YYZ", "--status", "CA"},
         2},
        {{"new", file, "--month", "2027-04", "--activity", "a.ext", "--base", "YYZ", "--status",
          "CA"},
         2},
        {{"assign", file, "--row", "1", "--day", "1"}, 2},
        {{"assign", file, "--row", "1", "--day", "1", "--seat", "1", "--pairing", "Z8101"}, 2},
        {{"assign", file, "--row", "x", "--day", "1", "--seat", "1"}, 2},
        {{"sample", runner.Path("s"), "--status", "XX"}, 2},
        {{"viewer", file, "--kind", "draft"}, 2},
        {{"export", file, "--name", "A", "--base", "Z", "--eqp", "8", "--crew", "XX"}, 2},
        {{"calendar-text", file}, 2},
        // Well formed, but the file is not there.
        {{"info", file}, 1},
        {{"assign", file, "--row", "1", "--day", "1", "--seat", "0"}, 1},
        {{"check", file}, 1},
    };
    // shown joins the arguments with spaces only so a failing case can be named in the message.
    for (const UsageCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) {
            shown += arg + " ";
        }
        // One runner serves every case, so each Run overwrites the previous case's output files.
        const CliResult result = runner.Run(c.args);
        EXPECT_EQ(result.status, c.status) << shown << "\n" << result.err;
        EXPECT_FALSE(result.err.empty()) << shown;
    }
}

// Opening failure must leave standard output empty and print exactly one line on standard error: a
// fixed prefix followed by the full path given.
TEST(CliUsage, AFileThatCannotBeOpenedIsNamedOnStderr) {
    CliRunner runner;
    const std::string file = runner.Path("missing.jx2");
    const CliResult result = runner.Run({"dump", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, "Tallowbright - Cannot Open File: " + file + "\n");
}

}  // namespace
}  // namespace tallow::testing
