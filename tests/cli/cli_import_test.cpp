// The imports into an existing file, and what a file without a toolbox
// catalogue places from the built-in table.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_month.h"
#include "sample/sample_files.h"

namespace tallow::testing {
namespace {

using Json = nlohmann::json;

// The arguments of "new" without the options named, and their values.
std::vector<std::string> Without(std::vector<std::string> args,
                                 const std::vector<std::string>& options) {
    // Removes each named option together with the value after it, and only its first occurrence.
    // For example, {"new", "f", "--lis", "x"} without {"--lis"} gives {"new", "f"}. Every option
    // named must be followed by its value in args.
    for (const std::string& option : options) {
        const auto found = std::find(args.begin(), args.end(), option);
        if (found != args.end()) {
            args.erase(found, found + 2);
        }
    }
    return args;
}

// Drops fileName so that the dumps of two files at different paths can be compared whole.
Json DumpOf(const CliRunner& runner, const std::string& file) {
    const CliResult result = runner.Run({"dump", file});
    EXPECT_EQ(result.status, 0) << result.err;
    Json dump = Json::parse(result.out);
    dump.erase("fileName");
    return dump;
}

TEST_F(CliMonthTest, ImportsIntoTheFileGiveWhatTheWizardGives) {
    const std::string later = runner_.Path("later.jx2");
    // Builds the month with no activity, prior pairings, pairings or LIS, and the summary must say
    // the pairings are not loaded.
    const CliResult built = runner_.Run(
        Without(NewArguments(later), {"--activity", "--prior-pairings", "--pairings", "--lis"}));
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("Current Pairings: Not Loaded\n"), std::string::npos);

    const auto in = [this](const std::string& name) { return inputs_ + "/" + name; };
    // Runs the imports one after another in this order: activity together with prior pairings,
    // then pairings, then LIS. Each must succeed. Afterwards the whole dump, except the file name,
    // must equal the dump of the file built with every input at once.
    const std::vector<std::vector<std::string>> imports = {
        {"import-activity", later, in(sample::ActivityFileName(month_)),
         in(sample::PriorPairingFileName(month_))},
        {"import-pairings", later, in(sample::PrgFileName(month_))},
        {"import-lis", later, in(sample::LisFileName(month_))}};
    for (const std::vector<std::string>& args : imports) {
        const CliResult result = runner_.Run(args);
        EXPECT_EQ(result.status, 0) << args[0] << "\n" << result.err;
    }
    EXPECT_EQ(DumpOf(runner_, later), DumpOf(runner_, file_));
}

TEST_F(CliMonthTest, AToolboxFileReplacesTheCatalogue) {
    const std::string bare = runner_.Path("bare.jx2");
    // Without --toolbox the catalogue starts empty. Loading the toolbox file must then give the
    // same code count as the fully built file and the sample's toolbox title.
    ASSERT_EQ(runner_.Run(Without(NewArguments(bare), {"--toolbox"})).status, 0);
    EXPECT_EQ(DumpOf(runner_, bare)["toolboxCodeCount"], 0);
    const CliResult loaded =
        runner_.Run({"load-toolbox", bare, inputs_ + "/" + sample::ToolboxFileName(month_)});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    const Json dump = DumpOf(runner_, bare);
    EXPECT_EQ(dump["toolboxCodeCount"], DumpOf(runner_, file_)["toolboxCodeCount"]);
    EXPECT_EQ(dump["toolboxTitle"], month_.toolboxTitle);
}

TEST_F(CliMonthTest, ImportsOfMissingFilesFailAndChangeNothing) {
    // Every command is given a path that does not exist, and import-activity is given it for both
    // of its inputs. Each must exit with status 1, name the path in its error, and leave the file
    // unchanged byte for byte.
    const std::string before = TempFolder::Read(file_);
    const std::string missing = runner_.Path("missing.ext");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"import-pairings", file_, missing},
                                               {"import-absences", file_, missing},
                                               {"import-activity", file_, missing, missing},
                                               {"import-lis", file_, missing},
                                               {"import-bids", file_, missing},
                                               {"load-toolbox", file_, missing}}) {
        const CliResult result = runner_.Run(args);
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_NE(result.err.find(missing), std::string::npos) << args[0] << "\n" << result.err;
    }
    EXPECT_EQ(TempFolder::Read(file_), before);
}

TEST_F(CliMonthTest, WithoutACatalogueCodesComeFromTheBuiltInTable) {
    const std::string bare = runner_.Path("bare.jx2");
    ASSERT_EQ(runner_.Run(Without(NewArguments(bare), {"--toolbox"})).status, 0);
    std::unique_ptr<TSchedule> schedule = OpenBuilt(bare);
    ASSERT_EQ(schedule->toolboxCodeCount, 0);
    // Two free days of one line.
    int row = -1;
    std::vector<int> days;
    for (int r = 0; r < schedule->employeeCount && days.size() < 2; ++r) {
        days.clear();
        for (int d = 0; d < schedule->dayCount && days.size() < 2; ++d) {
            if (schedule->employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(d)] ==
                kDayFree) {
                days.push_back(d);
            }
        }
        row = r;
    }
    ASSERT_EQ(days.size(), 2u);
    // code is what is typed, placed is the table's code padded to three characters, and reserve is
    // the value expected in the day's reserve detail slot.
    struct Case {
        std::string code;
        std::string placed;  // the table's three-character code
        int32_t reserve;
    };
    const Case cases[] = {{"GO", "GO ", 0}, {"RA", "RA ", 1}};
    for (size_t i = 0; i < 2; ++i) {
        // place-code counts rows and days from 1.
        const CliResult result =
            runner_.Run({"place-code", bare, "--row", std::to_string(row + 1), "--day",
                         std::to_string(days[i] + 1), "--code", cases[i].code});
        ASSERT_EQ(result.status, 0) << result.err;
    }
    // Reopened to see what the program saved.
    schedule = OpenBuilt(bare);
    const TPilot& employee = schedule->employees[static_cast<size_t>(row)];
    for (size_t i = 0; i < 2; ++i) {
        const auto day = static_cast<size_t>(days[i]);
        // Each day becomes a toolbox day. dayCode holds the padded code, dayCrewCode holds the
        // code as typed, and the reserve slot holds 0 for GO and 1 for RA.
        EXPECT_EQ(employee.dayPairing[day], kDayToolbox);
        EXPECT_EQ(employee.dayCode[day], cases[i].placed);
        EXPECT_EQ(employee.dayCrewCode[day], cases[i].code);
        EXPECT_EQ(employee.dayDetail[day][kDetailReserve], cases[i].reserve);
    }
}

}  // namespace
}  // namespace tallow::testing
