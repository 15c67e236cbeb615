// Blocks exported to the crew-tracking files and read back into a copy of
// the same month come back as they were, and one undo takes them off again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/settings.h"
#include "core/import/import_baw_lin_form.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/pairings/pairing_selection.h"
#include "core/reports/baw_lin_export.h"
#include "core/rules/block_credit.h"
#include "core/rules/undo.h"
#include "support/memory_files.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {
namespace {

// The month's file name: Export sets it on the original before writing, and BawPath joins it with
// the export's file name to give the file the form is pointed at.
constexpr char kSchedulePath[] = "/months/APR27.jx2";

// What a line holds day by day: the pairing by number and position (a seat
// of the same pairing is as good as another), a code with all its values.
std::vector<std::string> Blocks(const TSchedule& schedule) {
    // One text line per roster row, so two whole schedules compare with a single EXPECT_EQ; days
    // that hold neither a pairing (index >= 0) nor kDayToolbox add nothing, so free days drop out.
    std::vector<std::string> lines;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        std::string line = employee.name + ":";
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            const auto day = static_cast<size_t>(d);
            const int32_t held = employee.dayPairing[day];
            if (held >= 0) {
                const TPair& seat = schedule.pairings[static_cast<size_t>(held)];
                // The seat's pairing number and position are written instead of its index, so the
                // copy's own seat numbering does not have to match the original's.
                line += Format(" %d=%d/%s", d, seat.number, seat.position.c_str());
            } else if (held == kDayToolbox) {
                line += Format(" %d=%s/%s", d, employee.dayCode[day].c_str(),
                               employee.dayCrewCode[day].c_str());
                for (int32_t value : employee.dayDetail[day]) {
                    line += Format(",%d", value);
                }
            }
        }
        // The credit goes last, so a difference in the recounted block time also fails the
        // comparison.
        line += Format(" credit %d:%02d", employee.blockHours, employee.blockMinutes);
        lines.push_back(line);
    }
    return lines;
}

// Takes every code off and counts the credit again.
void EmptyLines(TSchedule& schedule, Desktop& desktop) {
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            ClearCode(schedule.employees[static_cast<size_t>(row)], d);
        }
        // Runs once per row after all of that row's days are cleared, so the stored credit matches
        // the emptied line.
        BlockCredit(schedule, desktop, row, false);
    }
}

// One instantiation: the roster status both months are built with, the crew group the export
// writes, and whether the copy is emptied before the import.
struct RoundTripCase {
    const char* status;
    ExportCrewType crewType;
    bool emptyLines;  // the copy's lines hold nothing, not even its absences
};

class BawLinRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
  protected:
    // Both builds use this status with the same sizes and seed, so the original and the copy share
    // roster and pairings and differ only in the SampleBlocks argument.
    sample::SampleOptions Options() const {
        sample::SampleOptions options;
        options.status = GetParam().status;
        options.employees = 40;
        options.pairings = 40;
        options.seed = 7;
        return options;
    }

    std::string Export(TSchedule& schedule) {
        schedule.fileName = kSchedulePath;
        ExportChoice choice;
        choice.crewType = GetParam().crewType;
        choice.fileName = "AP27BLKS";
        // The base code is the first character of the first pairing's series code, so the schedule
        // needs at least one pairing with a non-empty series code.
        choice.baseCode = std::string(1, schedule.pairings[0].seriesCode[0]);
        choice.eqpCode = "8";
        if (choice.crewType == ExportCrewType::Cabin) {
            // The answer is queued before WriteExportFiles because the cabin export asks its
            // question while it writes.
            desktop.Answer(Answer::No);  // every line, not only the reserve lines
        }
        std::vector<std::string> summary;
        WriteExportFiles(schedule, choice, desktop, files, summary);
        EXPECT_EQ(summary.back(), "Export Completed");
        return BawPath(kSchedulePath, choice.fileName);
    }

    ScriptedDesktop desktop;
    MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home/crew"};
    PairingSelection selection;
};

TEST_P(BawLinRoundTripTest, GivesBackTheSameBlocksAndOneUndoTakesThemOff) {
    std::unique_ptr<TSchedule> original =
        BuildSampleSchedule(Options(), desktop, SampleBlocks::Assigned);
    ASSERT_NE(original, nullptr);
    const std::string bawPath = Export(*original);
    // Cleared so that the check after the import sees only messages the import produced.
    desktop.messages.clear();

    std::unique_ptr<TSchedule> copy = BuildSampleSchedule(Options(), desktop, SampleBlocks::Open);
    ASSERT_NE(copy, nullptr);
    if (GetParam().emptyLines) {
        EmptyLines(*copy, desktop);
    }
    const std::vector<std::string> before = Blocks(*copy);
    // Guards against a vacuous pass: the copy must differ from the original before anything is
    // imported.
    ASSERT_NE(before, Blocks(*original));

    EditContext context{*copy, desktop, selection};
    ImportBawLinForm form(context, files, settings);
    // The file is queued before Load because Load opens the chooser.
    desktop.ChooseFile(bawPath);
    form.Load();
    ASSERT_FALSE(form.lines.empty());
    EXPECT_TRUE(form.Import());
    EXPECT_EQ(Blocks(*copy), Blocks(*original));
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().front();
    EXPECT_EQ(copy->modified, 1);

    // The whole import is a single undo step, so one Undo has to restore the lines recorded in
    // before.
    ASSERT_EQ(copy->undoHistory.Size(), 1u);
    EXPECT_EQ(Undo(context), UndoResult::Undone);
    EXPECT_EQ(Blocks(*copy), before);
    EXPECT_TRUE(copy->undoHistory.Empty());
}

// The test names join status and emptyLines, and each of the five cases has a distinct pair, as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(CrewGroups, BawLinRoundTripTest,
                         ::testing::Values(RoundTripCase{"CA", ExportCrewType::Captain, false},
                                           RoundTripCase{"CA", ExportCrewType::Captain, true},
                                           RoundTripCase{"FO", ExportCrewType::FirstOfficer, true},
                                           RoundTripCase{"FA", ExportCrewType::Cabin, false},
                                           RoundTripCase{"FA", ExportCrewType::Cabin, true}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& param) {
                             return std::string(param.param.status) +
                                    (param.param.emptyLines ? "EmptyLines" : "WithAbsences");
                         });

}  // namespace
}  // namespace tallow::testing
