#include "core/reports/training_report.h"

#include <gtest/gtest.h>

#include <string>

#include "failing_files.h"
#include "report_month.h"

namespace tallow {
namespace {

using testing::FailingFiles;
using testing::ReportMonth;
using testing::ScriptedDesktop;

constexpr const char* kHead =
    "Tallowbright Training Report\n"
    "YVRDH8CAV,20250401,20250430\n";

class TrainingReportTest : public ::testing::Test {
  protected:
    void SetType(int seat, int day, int32_t type) {
        month_.Seat(seat).dayType[static_cast<size_t>(day)] = type;
    }

    ReportMonth month_;
    ScriptedDesktop desktop_;
    FailingFiles files_;
};

TEST_F(TrainingReportTest, NoTrainingGivesZeroTotals) {
    EXPECT_EQ(TrainingReportText(month_.schedule),
              std::string(kHead) + "TOTAL CREDIT MINS,INDOC,00000000,CHECK,00000000\n");
}

// Only the day a pairing starts on a line counts; a recurrent check (3) is
// neither listed nor counted; a number below 1000 follows the base letter
// after blanks.
TEST_F(TrainingReportTest, ListsIndoctrinationsAndChecksInRosterOrder) {
    SetType(0, 2, 1);   // V8101 flown by A SMITH on day 2: 1000
    SetType(0, 3, 2);   // the same seat on a day it is not flown
    SetType(1, 29, 3);  // V8102, recurrent
    SetType(2, 0, 2);   // V8103 flown by B JONES on day 0: 600
    SetType(3, 20, 1);  // V815 flown by C BROWN on day 20: 330
    EXPECT_EQ(TrainingReportText(month_.schedule),
              std::string(kHead) +
                  "INDOC,000012345,V8101,20250403\n"
                  "CHECK,000002345,V8103,20250401\n"
                  "INDOC,000000345,V 815,20250421\n"
                  "TOTAL CREDIT MINS,INDOC,00001330,CHECK,00000600\n");
}

TEST_F(TrainingReportTest, ShortTitleIsRightAligned) {
    month_.schedule.scheduleTitle = "YVRDH8";
    SetType(0, 2, 1);
    const std::string text = TrainingReportText(month_.schedule);
    EXPECT_EQ(text.substr(0, text.find("INDOC")),
              "Tallowbright Training Report\n   YVRDH8,20250401,20250430\n");
    // Without a ninth character there is no base letter: a blank stands in.
    EXPECT_NE(text.find("INDOC,000012345, 8101,20250403\n"), std::string::npos);
}

TEST_F(TrainingReportTest, CommandAsksForTheFileAndWritesItQuietly) {
    SetType(0, 2, 2);
    desktop_.ChooseFile("/reports/training.csv");
    EXPECT_TRUE(TrainingReport(month_.schedule, desktop_, files_));
    ASSERT_EQ(desktop_.choosers.size(), 1u);
    EXPECT_EQ(desktop_.choosers[0].title, "Export Training and Line Check Data");
    EXPECT_EQ(desktop_.choosers[0].filter, "Pilot Bid Files(*.csv)|*.csv|All Files (*.*)|*.*");
    EXPECT_EQ(files_.files.files.at("/reports/training.csv"), TrainingReportText(month_.schedule));
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(TrainingReportTest, CancelledChooserWritesNothing) {
    desktop_.ChooseFile(std::nullopt);
    EXPECT_FALSE(TrainingReport(month_.schedule, desktop_, files_));
    EXPECT_TRUE(files_.files.files.empty());
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(TrainingReportTest, FailedWritesShowTheirMessage) {
    struct Case {
        WriteStatus status;
        const char* message;
    };
    for (const Case& c : {Case{WriteStatus::CannotCreate, "Cant create file for Exporting Data"},
                          Case{WriteStatus::WriteFailed,
                               "Cannot Save CSV File to specified disk. Disk may be full"}}) {
        ScriptedDesktop desktop;
        files_.failingPath = "training";
        files_.failWith = c.status;
        desktop.ChooseFile("/reports/training.csv");
        EXPECT_FALSE(TrainingReport(month_.schedule, desktop, files_));
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, c.message);
        EXPECT_EQ(desktop.messages[0].caption, "File Error");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
    }
    EXPECT_TRUE(files_.files.files.empty());
}

}  // namespace
}  // namespace tallow
