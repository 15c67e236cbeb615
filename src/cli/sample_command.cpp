// sample: the generator's files of a synthetic month.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "sample/sample_files.h"
#include "sample/sample_month.h"

namespace tallow::cli {
namespace {

// The sample options are bound straight to the command-line options, while --month is kept as text
// to be parsed.
struct SampleCommand {
    std::string directory;
    std::string month;
    sample::SampleOptions options;
};

int RunSample(SampleCommand& command) {
    sample::SampleOptions& options = command.options;
    // The month starts from the options' own defaults.
    MonthOfYear month{options.month, options.year};
    if (!command.month.empty()) {
        // A given --month takes precedence. Otherwise --dst moves the default to March and keeps
        // the default year.
        ParseMonth(command.month, month);
    } else if (options.dst) {
        // The generator's clock change needs a month that has one.
        month.month = 3;
    }
    options.month = month.month;
    options.year = month.year;
    const std::string problem = sample::CheckOptions(options);
    // A rejected set of options is a usage error, not a run failure.
    if (!problem.empty()) {
        std::fprintf(stderr, "tallowbright-cli: %s\n", problem.c_str());
        return kExitUsage;
    }
    const sample::SampleMonth sampleMonth = sample::BuildSampleMonth(options);
    std::string error;
    const std::vector<std::string> written =
        sample::WriteSampleFiles(sample::AllSampleFiles(sampleMonth), command.directory, error);
    // The paths that were written are printed even when an error stopped the writing partway. The
    // error then fails the command.
    for (const std::string& path : written) {
        std::printf("%s\n", path.c_str());
    }
    return error.empty() ? kExitOk : Fail(error);
}

}  // namespace

void AddSampleCommand(CLI::App& app, CommandRun& run) {
    auto command = std::make_shared<SampleCommand>();
    CLI::App* sub = app.add_subcommand(
        "sample", "Write the input files of a synthetic month into DIR and print their names");
    sample::SampleOptions& options = command->options;
    sub->add_option("DIR", command->directory, "Folder for the files (created when missing)")
        ->required();
    // capture_default_str shows each option's preset value in the help text.
    sub->add_option("--base", options.base, "Base airport")->capture_default_str();
    sub->add_option("--eqp", options.equipment, "Equipment type")->capture_default_str();
    sub->add_option("--status", options.status, "Crew status")
        ->check(CLI::IsMember({"CA", "FO", "FA"}))
        ->capture_default_str();
    sub->add_option("--month", command->month, "Month of the period (default 2027-04)")
        ->check(MonthText());
    sub->add_option("--employees", options.employees, "Employees of the crew group")
        ->capture_default_str();
    sub->add_option("--pairings", options.pairings, "Pairings of the crew group")
        ->capture_default_str();
    sub->add_option("--seed", options.seed, "Seed of the generator")->capture_default_str();
    sub->add_flag("--dst", options.dst,
                  "Pairings across the month's clock change (March unless --month)");
    sub->callback([command, &run] { run.status = RunSample(*command); });
}

}  // namespace tallow::cli
