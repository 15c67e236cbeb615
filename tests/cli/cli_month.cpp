/*
 * Builds the month every CLI test works on. SetUp first writes generated input files into a folder
 * through the program's own "sample" command, then runs "new" on them to make the schedule file.
 * The same options also build the sample month in process, so its file names and toolbox title
 * match what the program wrote. The other helpers read the file SetUp made, so they can only be
 * called after it: one opens the file the way the program opens it, one finds open seat-days with
 * free lines, and one assigns through the program.
 */
#include "cli_month.h"

#include "core/files/schedule_file.h"
#include "core/platform/file_system.h"
#include "core/rules/build_blocks_steps.h"
#include "sample/sample_files.h"

namespace tallow::testing {

// A fixed seed, so every run generates the same month. SetUp gives these same options to the
// in-process build and to the program's "sample" command, so the two agree.
sample::SampleOptions CliMonthTest::Options() {
    sample::SampleOptions options;
    options.employees = 24;
    options.pairings = 16;
    options.seed = 11;
    return options;
}

std::vector<std::string> CliMonthTest::NewArguments(const std::string& out) const {
    const auto in = [this](const std::string& name) { return inputs_ + "/" + name; };
    // Every option is followed by its value, which Without in the import tests relies on when it
    // removes an option and the value after it.
    return {"new",
            out,
            "--month",
            "2027-04",
            "--base",
            "YYZ",
            "--eqp",
            "DH8",
            "--status",
            "CA",
            "--toolbox",
            in(sample::ToolboxFileName(month_)),
            "--roster",
            in(sample::RosterFileName(month_)),
            "--absences",
            in(sample::AbsencesFileName(month_)),
            "--activity",
            in(sample::ActivityFileName(month_)),
            "--prior-pairings",
            in(sample::PriorPairingFileName(month_)),
            "--pairings",
            in(sample::PrgFileName(month_)),
            "--lis",
            in(sample::LisFileName(month_))};
}

void CliMonthTest::SetUp() {
    // The in-process month only supplies file names and the toolbox title; the program writes the
    // files themselves.
    month_ = sample::BuildSampleMonth(Options());
    inputs_ = runner_.Path("in");
    file_ = runner_.Path("april.jx2");
    const sample::SampleOptions options = Options();
    const CliResult sample = runner_.Run(
        {"sample", inputs_, "--employees", std::to_string(options.employees), "--pairings",
         std::to_string(options.pairings), "--seed", std::to_string(options.seed)});
    ASSERT_EQ(sample.status, 0) << sample.err;
    const CliResult built = runner_.Run(NewArguments(file_));
    ASSERT_EQ(built.status, 0) << built.err;
}

std::unique_ptr<TSchedule> CliMonthTest::OpenBuilt(const std::string& path) {
    auto schedule = std::make_unique<TSchedule>();
    // The load must report both loaded and buildBoard. The Build Blocks steps and the marking of
    // two-captain days then compute the derived fields, as the program does before a command.
    schedule->DeleteAll();
    schedule->fileName = path;
    const LoadResult loaded = LoadSchedule(*schedule, path, LocalFiles(), desktop_);
    EXPECT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.buildBoard);
    BuildBlocksHooks hooks;
    RunBuildBlocksSteps(*schedule, desktop_, hooks);
    schedule->MarkTwoCaptainDays();
    return schedule;
}

std::vector<CliAssignment> CliMonthTest::FreeAssignments(size_t count) {
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    std::vector<CliAssignment> found;
    // Marks lines already given an assignment, so each line gets at most one.
    std::vector<bool> lineUsed(static_cast<size_t>(schedule->employeeCount), false);
    for (int s = 0; s < schedule->SeatCount() && found.size() < count; ++s) {
        const TPair& seat = schedule->pairings[static_cast<size_t>(s)];
        for (int d = 0; d < schedule->dayCount && found.size() < count; ++d) {
            if (seat.operates[static_cast<size_t>(d)] != kOperatesOpen) {
                continue;
            }
            for (int r = 0; r < schedule->employeeCount; ++r) {
                const TPilot& employee = schedule->employees[static_cast<size_t>(r)];
                // Skips used lines, reserve bidders, lines whose employee number is not positive,
                // and days that are not free on the line.
                if (lineUsed[static_cast<size_t>(r)] || employee.reserveBidder != 0 ||
                    employee.employeeNumber <= 0 ||
                    employee.dayPairing[static_cast<size_t>(d)] != kDayFree) {
                    continue;
                }
                lineUsed[static_cast<size_t>(r)] = true;
                // Row and day are stored counting from 1 and the seat as an index, so seat 0, day
                // index 2 and row index 4 give {5, 3, 0}.
                found.push_back({r + 1, d + 1, s});
                break;
            }
            // Only the seat's first open day is tried, whether or not a line was found for it, so
            // the result can hold fewer than count assignments.
            break;  // one day per seat
        }
    }
    return found;
}

std::vector<CliAssignment> CliMonthTest::AssignSome(size_t count) {
    const std::vector<CliAssignment> assignments = FreeAssignments(count);
    for (const CliAssignment& a : assignments) {
        // The program assigns with its checks skipped, and each run must exit with status 0.
        const CliResult result =
            runner_.Run({"assign", file_, "--row", std::to_string(a.row), "--day",
                         std::to_string(a.day), "--seat", std::to_string(a.seat), "--skip-checks"});
        EXPECT_EQ(result.status, 0) << result.out << result.err;
    }
    return assignments;
}

}  // namespace tallow::testing
