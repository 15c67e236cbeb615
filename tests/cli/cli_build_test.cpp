// sample, new and info: a month generated and built from the command line.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_month.h"
#include "core/files/schedule_file.h"
#include "core/import/new_month.h"
#include "core/platform/file_system.h"
#include "sample/sample_files.h"

namespace tallow::testing {
namespace {

// Runs sample and regenerates the same month in-process with matching options. Each written file
// must equal the generator's text, and stdout must list exactly the written paths in the
// generator's order.
TEST(CliSample, WritesTheGeneratorsFilesAndNamesThem) {
    CliRunner runner;
    const std::string folder = runner.Path("june");
    const CliResult result =
        runner.Run({"sample", folder, "--base", "YVR", "--status", "FO", "--month", "2027-06",
                    "--employees", "30", "--pairings", "10", "--seed", "4"});
    ASSERT_EQ(result.status, 0) << result.err;

    sample::SampleOptions options;
    options.base = "YVR";
    options.status = "FO";
    // Only the month number 6 of "2027-06" is set here.
    options.month = 6;
    options.employees = 30;
    options.pairings = 10;
    options.seed = 4;
    const std::vector<sample::SampleFile> files =
        sample::AllSampleFiles(sample::BuildSampleMonth(options));
    std::vector<std::string> expected;
    for (const sample::SampleFile& file : files) {
        // Paths are folder, "/" and the file name, the form the command prints.
        expected.push_back(folder + "/" + file.name);
        EXPECT_EQ(TempFolder::Read(expected.back()), file.text) << file.name;
    }
    EXPECT_EQ(Lines(result.out), expected);
}

// With --dst and no --month, the files are named for March, as the 2703 in the pairings file name
// shows.
TEST(CliSample, AClockChangeMonthIsMarchUnlessNamed) {
    CliRunner runner;
    const CliResult result = runner.Run({"sample", runner.Path("dst"), "--dst"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("pairings2703.PRG"), std::string::npos) << result.out;
}

// Loads the file the fixture built directly through the core and checks that its title, crew
// group, period, counts, toolbox title and reduced limits match the generated month.
TEST_F(CliMonthTest, NewBuildsTheGroupsMonth) {
    auto schedule = std::make_unique<TSchedule>();
    // DeleteAll empties the fresh schedule before LoadSchedule fills it.
    schedule->DeleteAll();
    const LoadResult loaded = LoadSchedule(*schedule, file_, LocalFiles(), desktop_);
    ASSERT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.buildBoard);
    EXPECT_EQ(schedule->scheduleTitle, "YYZDH8CAZ");
    EXPECT_EQ(schedule->crewGroup, CrewGroup::Captains);
    EXPECT_EQ(schedule->dayCount, month_.dayCount);
    EXPECT_EQ(ToDate(schedule->days[0]), month_.period.start);
    EXPECT_EQ(schedule->employeeCount, month_.SelectedEmployees());
    EXPECT_EQ(schedule->SeatCount(), month_.SelectedSeats());
    EXPECT_EQ(schedule->toolboxTitle, month_.toolboxTitle);
    EXPECT_EQ(schedule->setup[kReducedMinDaysOff], 21);
    EXPECT_EQ(schedule->setup[kReducedMaxBlockCredit], 2700);
    EXPECT_FALSE(schedule->segmentSummary.empty());
    // Last month's activity and the LIS scan reached the file too.
    int withHistory = 0;
    // One employee with a nonempty hardTimeHistory is enough to show last month's activity was
    // imported.
    for (int r = 0; r < schedule->employeeCount; ++r) {
        withHistory += schedule->employees[static_cast<size_t>(r)].hardTimeHistory.empty() ? 0 : 1;
    }
    EXPECT_GT(withHistory, 0);
    int scanned = 0;
    for (int s = 0; s < schedule->SeatCount(); ++s) {
        // A seat whose display text holds "CRA" counts as one the scan reached.
        scanned +=
            schedule->pairings[static_cast<size_t>(s)].displayText.find("CRA") != std::string::npos
                ? 1
                : 0;
    }
    EXPECT_GT(scanned, 0);
}

TEST_F(CliMonthTest, InfoNamesTheFile) {
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    const CliResult info = runner_.Run({"info", file_});
    ASSERT_EQ(info.status, 0) << info.err;
    // The counts come from the month and the opened file, so the test fixes the format and order
    // of the eight lines.
    EXPECT_EQ(Lines(info.out),
              (std::vector<std::string>{
                  "Kind: 0 working schedule", "Version: 29", "Title: YYZDH8CAZ",
                  "Crew group: 0 captains", "Period: 2027-04-01 to 2027-04-30, 30 days",
                  "Employees: " + std::to_string(month_.SelectedEmployees()),
                  "Seats: " + std::to_string(month_.SelectedSeats()),
                  "Toolbox codes: " + std::to_string(schedule->toolboxCodeCount)}));
}

// Settings must land in the runner's configuration folder; a .config under the home folder would
// mean they also went to the default place.
TEST_F(CliMonthTest, SettingsGoToTheConfigurationFolderOnly) {
    const std::string settings = TempFolder::Read(runner_.ConfigFolder() + "/tallow.ini");
    EXPECT_NE(settings.find("BuildingBase=4"), std::string::npos) << settings;
    EXPECT_NE(settings.find("File1=" + file_), std::string::npos) << settings;
    EXPECT_FALSE(std::filesystem::exists(runner_.HomeFolder() + "/.config"));
}

// With --roster pointed at a missing file, the run exits 1, marks that step Not Loaded while later
// steps finish, names the file on stderr and still writes the output.
TEST_F(CliMonthTest, NewReportsAStepWhoseFileDidNotLoadAndStillSaves) {
    std::vector<std::string> args = NewArguments(runner_.Path("partial.jx2"));
    // The value after --roster is replaced, so the arguments must contain --roster followed by a
    // value.
    const auto roster = std::find(args.begin(), args.end(), "--roster");
    *(roster + 1) = runner_.Path("missing-perp.ext");
    const CliResult result = runner_.Run(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("Roster: Not Loaded\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Current Pairings: Done\n"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("Unable to Open File: " + runner_.Path("missing-perp.ext")),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(std::filesystem::exists(runner_.Path("partial.jx2")));
}

TEST_F(CliMonthTest, NewTakesATitleTypedByHand) {
    struct Case {
        std::string title;
        int status;
        std::string message;
    };
    // The first title is accepted and read back as a first-officer schedule; the second is refused
    // with status 1 and leaves no file.
    const Case cases[] = {
        {"YULCRJFOM", 0, ""},
        {"YULCRJFO", 1, "YULCRJFO Is Not a Valid Base/Eqp/Status/Pairing Combination"}};
    for (const Case& c : cases) {
        const std::string out = runner_.Path(c.title + ".jx2");
        const CliResult result =
            runner_.Run({"new", out, "--month", "2027-04", "--title", c.title});
        EXPECT_EQ(result.status, c.status) << result.err;
        if (c.status != 0) {
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            EXPECT_FALSE(std::filesystem::exists(out));
            // A refused title leaves no file to inspect, so info runs only for the accepted one.
            continue;
        }
        const CliResult info = runner_.Run({"info", out});
        EXPECT_NE(info.out.find("Title: YULCRJFOM\nCrew group: 1 first officers\n"),
                  std::string::npos)
            << info.out;
    }
}

}  // namespace
}  // namespace tallow::testing
