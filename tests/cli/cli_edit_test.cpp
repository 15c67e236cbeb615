// assign, remove, undo and place-code, and how the command line answers
// the questions they and the imports ask.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_month.h"
#include "core/model/text_format.h"

namespace tallow::testing {
namespace {

using Json = nlohmann::json;

// Adds helpers that build argument lists against the fixture's file_ and run them through runner_.
class CliEditTest : public CliMonthTest {
  protected:
    // The dump must succeed; its text is returned for a byte-for-byte comparison or for JSON
    // parsing.
    std::string Dump() {
        const CliResult result = runner_.Run({"dump", file_});
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }
    // Rows and days are 1-based on the command line and seats 0-based, as the JSON indexing in the
    // tests shows.
    CliResult Assign(const CliAssignment& a, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"assign", file_,
                                      "--row",  std::to_string(a.row),
                                      "--day",  std::to_string(a.day),
                                      "--seat", std::to_string(a.seat)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runner_.Run(args);
    }
    // command is a verb taking a row and a day, such as remove or place-code.
    CliResult RowDay(const char* command, int row, int day, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{
            command, file_, "--row", std::to_string(row), "--day", std::to_string(day)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runner_.Run(args);
    }
};

// One assign sets the employee's day to the seat, marks the seat assigned on that day and adds one
// undo record of kind 1; undo must then restore the dump byte for byte.
TEST_F(CliEditTest, AssignThenUndoGivesBackTheSameDump) {
    const std::string before = Dump();
    const std::vector<CliAssignment> free = FreeAssignments(1);
    ASSERT_EQ(free.size(), 1u);
    const CliAssignment a = free.front();

    const CliResult assigned = Assign(a, {"--skip-checks"});
    ASSERT_EQ(assigned.status, 0) << assigned.err;
    // Edit output starts with a numeric status, 0 meaning placed.
    EXPECT_EQ(assigned.out, "0 placed\n");
    const Json after = Json::parse(Dump());
    const Json& row = after["employees"][static_cast<size_t>(a.row - 1)];
    EXPECT_EQ(row["dayPairing"][static_cast<size_t>(a.day - 1)], a.seat);
    EXPECT_EQ(
        after["pairings"][static_cast<size_t>(a.seat)]["operates"][static_cast<size_t>(a.day - 1)],
        kOperatesAssigned);
    ASSERT_EQ(after["undoHistory"].size(), 1u);
    EXPECT_EQ(after["undoHistory"][0]["kind"], 1);

    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    const CliResult history = runner_.Run({"history", file_});
    // history prints one tab-separated line per transaction: kind, pairing number, day of April
    // 2027 zero-padded, and employee name.
    EXPECT_EQ(history.out,
              Format("Assign\t%d\t%02d/04/2027\t%s\n",
                     schedule->pairings[static_cast<size_t>(a.seat)].number,
                     schedule->days[static_cast<size_t>(a.day - 1)].day,
                     schedule->employees[static_cast<size_t>(a.row - 1)].name.c_str()));

    const CliResult undone = runner_.Run({"undo", file_});
    ASSERT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(undone.out, "Undone\n");
    EXPECT_EQ(Dump(), before);
}

// A pairing name is a letter and the four-digit number; the command must choose the lowest seat of
// that number still open on the day.
TEST_F(CliEditTest, APairingNameTakesItsFirstOpenSeatOfTheDay) {
    const CliAssignment a = FreeAssignments(1).at(0);
    std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    const int number = schedule->pairings[static_cast<size_t>(a.seat)].number;
    int first = -1;
    // A non-matching seat resets first to -1, and a match ends the loop, so first holds the lowest
    // match or -1.
    for (int s = 0; s < schedule->SeatCount() && first < 0; ++s) {
        const TPair& seat = schedule->pairings[static_cast<size_t>(s)];
        first =
            seat.number == number && seat.operates[static_cast<size_t>(a.day - 1)] == kOperatesOpen
                ? s
                : -1;
    }
    // The number is zero-padded to four digits, so 42 becomes Z0042.
    const std::string name = Format("Z%04d", number);
    const CliResult result = RowDay("assign", a.row, a.day, {"--pairing", name, "--skip-checks"});
    ASSERT_EQ(result.status, 0) << result.err;
    schedule = OpenBuilt(file_);
    EXPECT_EQ(schedule->employees[static_cast<size_t>(a.row - 1)]
                  .dayPairing[static_cast<size_t>(a.day - 1)],
              first);

    // Another base's letter names no pairing of this schedule.
    const CliResult other = RowDay("assign", a.row, a.day, {"--pairing", Format("V%04d", number)});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("no open seat of V"), std::string::npos) << other.err;
}

// A second remove of the same day fails with status 1, the seat is open again, and the history
// holds the assign and the remove.
TEST_F(CliEditTest, RemoveFreesTheDayOnce) {
    const CliAssignment a = AssignSome(1).at(0);
    const CliResult removed = RowDay("remove", a.row, a.day);
    ASSERT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.out, "0 removed\n");
    const CliResult again = RowDay("remove", a.row, a.day);
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.out, "1 the day holds no pairing\n");
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    EXPECT_EQ(
        schedule->pairings[static_cast<size_t>(a.seat)].operates[static_cast<size_t>(a.day - 1)],
        kOperatesOpen);
    EXPECT_EQ(schedule->undoHistory.Size(), 2u);
}

// Each refusal exits 1 with a numbered reason on stdout, and the file's bytes must be unchanged
// after all four.
TEST_F(CliEditTest, RefusedEditsLeaveTheFileAsItWas) {
    const std::vector<CliAssignment> two = AssignSome(2);
    ASSERT_EQ(two.size(), 2u);
    const CliAssignment freeDay = FreeAssignments(1).at(0);
    const std::string before = TempFolder::Read(file_);
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const CliAssignment& a = two[0];
    const Case cases[] = {
        // The day already holds a pairing.
        {{"assign", file_, "--row", std::to_string(a.row), "--day", std::to_string(a.day), "--seat",
          std::to_string(two[1].seat), "--skip-checks"},
         "1 not placed: the day is taken, the rest is too short or a question was answered No\n"},
        {{"assign", file_, "--row", "999", "--day", "1", "--seat", "0"},
         "4 not an employee row of the roster\n"},
        {{"assign", file_, "--row", std::to_string(freeDay.row), "--day",
          std::to_string(freeDay.day), "--seat", "2999"},
         "5 not a pairing seat of the schedule\n"},
        {{"remove", file_, "--row", std::to_string(a.row), "--day", "40"},
         "1 the day holds no pairing\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = runner_.Run(c.args);
        EXPECT_EQ(result.status, 1) << c.args[4];
        EXPECT_EQ(result.out, c.out);
    }
    EXPECT_EQ(TempFolder::Read(file_), before);
}

// A freshly built file has no transactions, so undo fails and says why on stderr.
TEST_F(CliEditTest, UndoOfAnEmptyHistoryFails) {
    const CliResult result = runner_.Run({"undo", file_});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the transaction history is empty"), std::string::npos);
}

// Picks the first catalogue code that is in the toolbox and has positive credit, places it on a
// free day, and checks that the day is marked as a toolbox day with that code and credit.
TEST_F(CliEditTest, PlaceCodeFillsAFreeDayFromTheCatalogue) {
    std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    const TAbsence* code = nullptr;
    // A non-matching entry resets code to nullptr, and a match ends the loop.
    for (int c = 0; c < schedule->toolboxCodeCount && code == nullptr; ++c) {
        const TAbsence& entry = schedule->toolboxCodes[static_cast<size_t>(c)];
        code = entry.inToolbox != 0 && entry.credit > 0 ? &entry : nullptr;
    }
    ASSERT_NE(code, nullptr);
    const std::string codeText = code->code;
    const int32_t credit = code->credit;
    const CliAssignment a = FreeAssignments(1).at(0);

    const CliResult placed = RowDay("place-code", a.row, a.day, {"--code", codeText});
    ASSERT_EQ(placed.status, 0) << placed.err;
    schedule = OpenBuilt(file_);
    const TPilot& employee = schedule->employees[static_cast<size_t>(a.row - 1)];
    const auto day = static_cast<size_t>(a.day - 1);
    EXPECT_EQ(employee.dayPairing[day], kDayToolbox);
    EXPECT_EQ(employee.dayCode[day], codeText);
    EXPECT_EQ(employee.dayDetail[day][kDetailCredit], credit);

    // Placing again on the same day fails; an unknown code on the next day fails with a message
    // naming the code.
    const CliResult taken = RowDay("place-code", a.row, a.day, {"--code", codeText});
    EXPECT_EQ(taken.status, 1);
    const CliResult unknown = RowDay("place-code", a.row, a.day + 1, {"--code", "QQQ"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("the toolbox has no code QQQ"), std::string::npos);
}

// After a pairing of three days or more is assigned, a code may not go on a middle day but may go
// on the pairing's last day.
TEST_F(CliEditTest, PlaceCodeStaysOutOfAPairingButNotItsLastDay) {
    std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    // A pairing of three days or more on a free stretch of some line.
    CliAssignment a;
    int length = 0;
    for (const CliAssignment& candidate : FreeAssignments(20)) {
        const TPair& seat = schedule->pairings[static_cast<size_t>(candidate.seat)];
        const TPilot& employee = schedule->employees[static_cast<size_t>(candidate.row - 1)];
        // Every day of the pairing must fit in 30 days and be free on the line; for example day 28
        // with length 3 ends on day 30 and fits.
        bool free = seat.lengthDays >= 3 && candidate.day + seat.lengthDays - 1 <= 30;
        for (int k = 0; free && k < seat.lengthDays; ++k) {
            free = employee.dayPairing[static_cast<size_t>(candidate.day - 1 + k)] == kDayFree;
        }
        if (free) {
            a = candidate;
            length = seat.lengthDays;
            break;
        }
    }
    if (length == 0) {
        GTEST_SKIP() << "the month has no long pairing on a free stretch";
    }
    ASSERT_EQ(Assign(a, {"--skip-checks"}).status, 0);
    // a.day + 1 is a middle day because the length is at least 3.
    const CliResult inside = RowDay("place-code", a.row, a.day + 1, {"--code", "GO"});
    EXPECT_EQ(inside.status, 1);
    EXPECT_NE(inside.err.find("lies inside a pairing"), std::string::npos) << inside.err;
    const CliResult lastDay = RowDay("place-code", a.row, a.day + length - 1, {"--code", "GO"});
    EXPECT_EQ(lastDay.status, 0) << lastDay.err;
}

// Questions are answered No by default and echoed with the answer on stderr; --yes answers Yes,
// and only then does the delete confirmation appear.
TEST_F(CliEditTest, QuestionsAreAnsweredNoUnlessYesIsGiven) {
    const std::string bids = inputs_ + "/bids2704.csv";
    // The first import puts bids in place, so the next import asks whether to delete the current
    // ones.
    ASSERT_EQ(runner_.Run({"import-bids", file_, bids}).status, 0);
    const std::string replace =
        "Tallowbright: Current Bids will be replaced on an individual basis when a bid is found "
        "in this file. Would you Like to Delete All Current Bids First";
    const std::string confirm = "Tallowbright: Confirm that you wish to Delete All Pilot Bids";

    const CliResult no = runner_.Run({"import-bids", file_, bids});
    EXPECT_EQ(no.status, 0) << no.err;
    EXPECT_NE(no.err.find(replace + " -> No\n"), std::string::npos) << no.err;
    EXPECT_EQ(no.err.find(confirm), std::string::npos) << no.err;

    // --yes goes before the command or among its options.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--yes", "import-bids", file_, bids},
          std::vector<std::string>{"import-bids", file_, bids, "--yes"}}) {
        const CliResult yes = runner_.Run(args);
        EXPECT_EQ(yes.status, 0) << yes.err;
        EXPECT_NE(yes.err.find(replace + " -> Yes\n"), std::string::npos) << yes.err;
        EXPECT_NE(yes.err.find(confirm), std::string::npos) << yes.err;
    }
}

// Finds a reserve bidder with a free day and a seat open that day. Without --yes the reserve
// question is answered No and assign exits 1 with reason 6; with --yes the same assignment is
// placed.
TEST_F(CliEditTest, ANoToTheReserveBidderQuestionRefusesTheAssignment) {
    ASSERT_EQ(runner_.Run({"import-bids", file_, inputs_ + "/bids2704.csv"}).status, 0);
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    std::optional<CliAssignment> found;
    for (int r = 0; r < schedule->employeeCount && !found; ++r) {
        const TPilot& employee = schedule->employees[static_cast<size_t>(r)];
        // The reserveBidder test in the condition skips other employees without scanning seats.
        for (int s = 0; employee.reserveBidder != 0 && s < schedule->SeatCount() && !found; ++s) {
            for (int d = 0; d < schedule->dayCount && !found; ++d) {
                if (employee.dayPairing[static_cast<size_t>(d)] == kDayFree &&
                    schedule->pairings[static_cast<size_t>(s)].operates[static_cast<size_t>(d)] ==
                        kOperatesOpen) {
                    // The row and day are stored 1-based and the seat 0-based, the form Assign
                    // expects.
                    found = CliAssignment{r + 1, d + 1, s};
                }
            }
        }
    }
    if (!found) {
        GTEST_SKIP() << "no reserve bidder has a free day";
    }
    const std::string question =
        "Employee Bidding Reserve. Do you want to assign this pairing anyways";
    const CliResult no = Assign(*found, {"--skip-checks"});
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(no.out, "6 declined for a reserve bidder\n");
    EXPECT_NE(no.err.find(question + " -> No\n"), std::string::npos) << no.err;
    const CliResult yes = Assign(*found, {"--skip-checks", "--yes"});
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(yes.out, "0 placed\n");
}

}  // namespace
}  // namespace tallow::testing
