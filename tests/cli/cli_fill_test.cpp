// fill: the proposals the program prints are the core's for the same file,
// --dry-run leaves the file alone, a fill is saved as one history entry,
// and the days asked for bound the proposals.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_month.h"
#include "core/fill/fill_assistant.h"

namespace tallow::testing {
namespace {

using Json = nlohmann::json;

// Reads the whole file in binary, so a comparison catches a change to any byte, line endings
// included; a file that cannot be opened reads as an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class CliFillTest : public CliMonthTest {
  protected:
    Json Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"fill", file_});
        args.push_back("--json");
        const CliResult result = runner_.Run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return Json::parse(result.out);
    }
    // The program's own dump of the file, used to see its state before and after a fill.
    Json Dump() {
        const CliResult result = runner_.Run({"dump", file_});
        EXPECT_EQ(result.status, 0) << result.err;
        return Json::parse(result.out);
    }
};

TEST_F(CliFillTest, DryRunPrintsTheCoresProposalsAndLeavesTheFile) {
    const std::string before = Bytes(file_);
    // The core's proposals for the whole month of the file opened as the program opens it; at
    // least one is required so that the comparison below proves something.
    const std::unique_ptr<TSchedule> month = OpenBuilt(file_);
    const FillResult expected = ProposeFill(*month, WholeMonth(*month));
    ASSERT_FALSE(expected.proposals.empty());

    const Json out = Run({"--dry-run"});
    EXPECT_FALSE(out["applied"]);
    ASSERT_EQ(out["proposals"].size(), expected.proposals.size());
    for (size_t k = 0; k < expected.proposals.size(); ++k) {
        const Json& proposal = out["proposals"][k];
        // The JSON counts rows and days from 1 while the core counts from 0, but both use the same
        // seat index: core row 0, day 4 prints as row 1, day 5.
        EXPECT_EQ(proposal["row"], expected.proposals[k].row + 1) << k;
        EXPECT_EQ(proposal["seat"], expected.proposals[k].seat) << k;
        EXPECT_EQ(proposal["day"], expected.proposals[k].day + 1) << k;
        EXPECT_EQ(proposal["creditAfter"], expected.proposals[k].creditAfter) << k;
    }
    EXPECT_EQ(out["totals"]["creditCovered"], expected.totals.creditCovered);
    EXPECT_EQ(out["totals"]["linesTouched"], expected.totals.linesTouched);
    // A dry run must not change one byte of the file.
    EXPECT_EQ(Bytes(file_), before);
}

TEST_F(CliFillTest, AFillIsAppliedAndSavedAsOneHistoryEntry) {
    const Json before = Dump();
    const Json out = Run({});
    ASSERT_TRUE(out["applied"]);
    // Every proposal was placed and none was refused.
    EXPECT_EQ(out["placed"], out["proposals"].size());
    EXPECT_TRUE(out["refused"].empty());

    const Json filled = Dump();
    for (const Json& proposal : out["proposals"]) {
        // Back to counting from 0 to index the dump's arrays.
        const size_t row = proposal["row"].get<size_t>() - 1;
        const size_t day = proposal["day"].get<size_t>() - 1;
        EXPECT_EQ(filled["employees"][row]["dayPairing"][day], proposal["seat"]);
    }
    // The whole fill adds exactly one undo entry, and the test reads it at index 0.
    ASSERT_EQ(filled["undoHistory"].size(), before["undoHistory"].size() + 1);
    EXPECT_EQ(filled["undoHistory"][0]["kind"], 2) << "one entry for the whole fill";
    // Once the fill is saved, a second dry run proposes no more credit.
    EXPECT_EQ(Run({"--dry-run"})["totals"]["creditCovered"], 0) << "nothing left to give";
}

TEST_F(CliFillTest, OnlyTheDaysAskedForAreFilled) {
    // Both bounds count from 1 and are inclusive, so 5 to 6 may only give days 5 and 6.
    const Json out = Run({"--dry-run", "--from", "5", "--to", "6"});
    ASSERT_FALSE(out["proposals"].empty());
    for (const Json& proposal : out["proposals"]) {
        EXPECT_GE(proposal["day"], 5);
        EXPECT_LE(proposal["day"], 6);
    }

    // Each set must be refused with status 1 and the same message: a start after the end, day 0,
    // and day 31 past the period's 30 days. bad[1] names the case when one fails.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--from", "7", "--to", "3"}, {"--from", "0"}, {"--to", "31"}}) {
        std::vector<std::string> args{"fill", file_, "--dry-run"};
        args.insert(args.end(), bad.begin(), bad.end());
        const CliResult refused = runner_.Run(args);
        EXPECT_EQ(refused.status, 1) << bad[1];
        EXPECT_NE(refused.err.find("--from and --to must be days of the period, 1 to 30"),
                  std::string::npos)
            << refused.err;
    }
}

TEST_F(CliFillTest, TextListsEachProposalThenTheTotals) {
    const Json expected = Run({"--dry-run"});
    // The same dry run without --json prints text, which is checked against the JSON run's
    // proposals.
    const CliResult result = runner_.Run({"fill", file_, "--dry-run"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // One line per proposal, then one line of totals.
    ASSERT_EQ(lines.size(), expected["proposals"].size() + 1);
    const Json& first = expected["proposals"][0];
    // The first line holds the first proposal's pairing and date, separated by two spaces.
    EXPECT_NE(lines[0].find(first["pairing"].get<std::string>() + "  " +
                            first["date"].get<std::string>()),
              std::string::npos)
        << lines[0];
    // rfind with position 0 tests that the last line starts with the totals label.
    EXPECT_EQ(lines.back().rfind("Credit covered ", 0), 0u) << lines.back();
}

}  // namespace
}  // namespace tallow::testing
