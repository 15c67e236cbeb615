// The exports of the command line, compared file by file with what the core
// writes from the same schedule.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_month.h"
#include "core/files/schedule_file.h"
#include "core/platform/file_system.h"
#include "core/reports/baw_lin_export.h"
#include "core/reports/publish.h"
#include "core/reports/training_report.h"
#include "core/reports/viewer_copy.h"
#include "support/memory_files.h"

namespace tallow::testing {
namespace {

// Assigns six pairings so the exports have content, and keeps an in-memory file store where the
// core writes the same exports for comparison.
class CliExportTest : public CliMonthTest {
  protected:
    void SetUp() override {
        CliMonthTest::SetUp();
        AssignSome(6);
    }

    // The schedule as the program opens it, with its own file in memory too,
    // so that the core writes its copies where the program wrote them.
    std::unique_ptr<TSchedule> OpenInMemory() {
        // Copying the file's bytes into memory under the same path lets the core's writes derive
        // their paths from file_ exactly as the command line's did.
        memory_.files[file_] = TempFolder::Read(file_);
        return OpenBuilt(file_);
    }

    // What the program wrote at `path`, and what the core wrote there in memory.
    void ExpectSameFile(const std::string& path) {
        // A count of one means the core wrote this path; the command line must have written the
        // same path on disk with identical bytes.
        ASSERT_TRUE(memory_.files.count(path) == 1) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(TempFolder::Read(path), memory_.files[path]) << path;
    }

    MemoryFiles memory_;
};

// The core's WriteExportFiles with the same name, base, equipment and crew must produce the same
// BAW file and its LIN companion.
TEST_F(CliExportTest, BawAndLinFilesAreTheCores) {
    const CliResult result = runner_.Run(
        {"export", file_, "--name", "AP27Z8CA", "--base", "Z", "--eqp", "8", "--crew", "CA"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Export Completed"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("Tallowbright: Finished Exporting to Vellumix format"),
              std::string::npos);

    const std::unique_ptr<TSchedule> schedule = OpenInMemory();
    std::vector<std::string> summary;
    WriteExportFiles(*schedule, {ExportCrewType::Captain, "AP27Z8CA", "Z", "8"}, desktop_, memory_,
                     summary);
    const std::string baw = BawPath(file_, "AP27Z8CA");
    ExpectSameFile(baw);
    ExpectSameFile(LinPath(baw));
}

// The name "AP-27" is refused as a usage error with status 2, and no Export folder is created.
TEST_F(CliExportTest, AnExportFieldTheDialogRefusesIsAUsageError) {
    const CliResult result = runner_.Run(
        {"export", file_, "--name", "AP-27", "--base", "Z", "--eqp", "8", "--crew", "CA"});
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(std::filesystem::exists(runner_.Path("Export")));
}

// publish writes a page and three CSV files, each of which must match what PublishForInternet
// writes.
TEST_F(CliExportTest, PublishWritesTheCoresPageAndCsvFiles) {
    const CliResult result = runner_.Run({"publish", file_});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::unique_ptr<TSchedule> schedule = OpenInMemory();
    ASSERT_TRUE(PublishForInternet(*schedule, desktop_, memory_));
    PublishPaths paths;
    ASSERT_TRUE(PublishPathsFor(file_, paths));
    for (const std::string& path :
         {paths.page, paths.blocks, paths.monthLayout, paths.plannedAbsences}) {
        ExpectSameFile(path);
    }
}

// The report on disk is compared directly with the text the core builds.
TEST_F(CliExportTest, TrainingReportIsTheCoresText) {
    const std::string out = runner_.Path("training.csv");
    const CliResult result = runner_.Run({"training-report", file_, out});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::unique_ptr<TSchedule> schedule = OpenBuilt(file_);
    EXPECT_EQ(TempFolder::Read(out), TrainingReportText(*schedule));
}

// Covers viewer copies of kinds final and presked and the company copy; each path is the first
// line the command prints, and reloading it must give back the kind.
TEST_F(CliExportTest, ViewerAndCompanyCopiesAreTheCores) {
    struct Case {
        std::vector<std::string> args;
        FileKind kind;
    };
    const Case cases[] = {{{"viewer", file_, "--kind", "final"}, FileKind::Final},
                          {{"viewer", file_, "--kind", "presked"}, FileKind::PreSked},
                          {{"company", file_}, FileKind::Working}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliResult result = runner_.Run(c.args);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string path = Lines(result.out).at(0);

        const std::unique_ptr<TSchedule> schedule = OpenInMemory();
        // A board whose callbacks do nothing, since only the written file is compared.
        const CopyBoard board{{}, nullptr, [] {}, [](const LoadResult&) {}};
        desktop_.Answer(Answer::No);  // no e-mail
        const bool written =
            c.kind == FileKind::Working
                ? SaveForCompany(*schedule, desktop_, memory_, board)
                : SaveForViewer(*schedule, desktop_, memory_, board, [&](ViewerExportForm& form) {
                      form.kind = c.kind;
                      return true;
                  });
        ASSERT_TRUE(written);
        ExpectSameFile(path);

        // Reloading the written copy checks that it records the requested kind.
        auto copy = std::make_unique<TSchedule>();
        copy->DeleteAll();
        ASSERT_TRUE(LoadSchedule(*copy, path, LocalFiles(), desktop_).loaded);
        EXPECT_EQ(copy->fileKind, c.kind);
    }
}

}  // namespace
}  // namespace tallow::testing
