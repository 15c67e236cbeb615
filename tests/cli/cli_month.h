#pragma once
// A generated month built into a schedule file by the program's own "new"
// command, and the same file opened in the test's process the way the
// program opens it, so that what the program prints can be compared with
// the core's own results.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/model/schedule.h"
#include "sample/sample_month.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

struct CliAssignment {
    int row = 0;  // roster position, from 1
    int day = 0;  // period day, from 1
    int seat = 0;
};

class CliMonthTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // The options of the generated month.
    static sample::SampleOptions Options();
    // The arguments of "new" for the generated files.
    std::vector<std::string> NewArguments(const std::string& out) const;

    // The schedule file opened as the program opens it for a command: loaded,
    // built and with its two-captain days marked.
    std::unique_ptr<TSchedule> OpenBuilt(const std::string& path);
    // Open seat-days of the file and a free line for each, one seat per line.
    std::vector<CliAssignment> FreeAssignments(size_t count);
    // Assigns through the program, checks being skipped; returns what was assigned.
    std::vector<CliAssignment> AssignSome(size_t count);

    CliRunner runner_;
    ScriptedDesktop desktop_;
    sample::SampleMonth month_;
    std::string inputs_;  // the generated files' folder
    std::string file_;    // the schedule file "new" built
};

}  // namespace tallow::testing
