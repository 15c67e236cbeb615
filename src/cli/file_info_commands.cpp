// info and dump: what a schedule file holds.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/json_dump.h"
#include "cli/windows1252.h"
#include "core/files/object_stream.h"
#include "core/files/schedule_layout.h"
#include "core/model/text_format.h"

namespace tallow::cli {
namespace {

// Both info and dump use this struct; raw is read only by dump.
struct InspectCommand {
    std::string file;
    bool raw = false;
};

// The number and the name are printed side by side; "unknown" covers a value outside the four
// cases.
const char* KindName(FileKind kind) {
    switch (kind) {
        case FileKind::Working:
            return "working schedule";
        case FileKind::PreBuild:
            return "viewer file, Pre-Build";
        case FileKind::PreSked:
            return "viewer file, Pre-Sked";
        case FileKind::Final:
            return "viewer file, Final";
    }
    return "unknown";
}

const char* GroupName(CrewGroup group) {
    switch (group) {
        case CrewGroup::Captains:
            return "captains";
        case CrewGroup::FirstOfficers:
            return "first officers";
        case CrewGroup::FlightAttendants:
            return "flight attendants";
    }
    return "unknown";
}

// The version text after the kind in the file's tag.
std::string FileVersion(const std::string& path) {
    std::string bytes;
    if (!LocalFiles().ReadFile(path, bytes)) {
        return "";
    }
    ObjectReader in(bytes);
    std::string tag;
    in.ReadText(tag);
    return tag.size() > kKindTagLength ? tag.substr(kKindTagLength) : "";
}

std::string DateText(const CalendarDate& date) {
    return Format("%04d-%02d-%02d", date.year, date.month, date.day);
}

// The file is opened with Preparation::Loaded, without a build. The version comes from a second
// read of the raw file, because it is taken from the tag's text.
int RunInfo(const InspectCommand& command, bool yes) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Loaded)) {
        return kExitFailed;
    }
    const TSchedule& schedule = session.Schedule();
    std::printf("Kind: %d %s\n", static_cast<int>(schedule.fileKind), KindName(schedule.fileKind));
    std::printf("Version: %s\n", Windows1252ToUtf8(FileVersion(command.file)).c_str());
    std::printf("Title: %s\n", Windows1252ToUtf8(schedule.scheduleTitle).c_str());
    std::printf("Crew group: %d %s\n", static_cast<int>(schedule.crewGroup),
                GroupName(schedule.crewGroup));
    // The period line indexes days[0] and days[days - 1], so it is printed only when there is at
    // least one day; otherwise the output reads "none".
    const int days = schedule.PeriodDays();
    if (days > 0) {
        std::printf("Period: %s to %s, %d days\n", DateText(schedule.days[0]).c_str(),
                    DateText(schedule.days[static_cast<size_t>(days - 1)]).c_str(), days);
    } else {
        std::printf("Period: none\n");
    }
    std::printf("Employees: %d\n", schedule.employeeCount);
    std::printf("Seats: %d\n", schedule.SeatCount());
    std::printf("Toolbox codes: %d\n", schedule.toolboxCodeCount);
    return kExitOk;
}

// --raw opens the file with Preparation::Loaded instead of Built, so the dump shows the model as
// read from disk. fwrite writes the JSON bytes exactly as given, adding no newline of its own.
int RunDump(const InspectCommand& command, bool yes) {
    CliSession session(yes);
    if (!session.Open(command.file, command.raw ? Preparation::Loaded : Preparation::Built)) {
        return kExitFailed;
    }
    const std::string json = ScheduleJson(session.Schedule());
    std::fwrite(json.data(), 1, json.size(), stdout);
    return kExitOk;
}

}  // namespace

// Each subcommand gets its own InspectCommand, so info's and dump's FILE values stay apart.
void AddInspectCommands(CLI::App& app, CommandRun& run) {
    auto info = std::make_shared<InspectCommand>();
    CLI::App* infoCommand = app.add_subcommand(
        "info", "Kind, version, title, crew group, period and the counts of a schedule file");
    infoCommand->add_option("FILE", info->file, "Schedule file")->required();
    infoCommand->callback([info, &run] { run.status = RunInfo(*info, run.yes); });

    auto dump = std::make_shared<InspectCommand>();
    CLI::App* dumpCommand = app.add_subcommand(
        "dump", "The schedule, its seats, employees and toolbox codes as one JSON object");
    dumpCommand->add_option("FILE", dump->file, "Schedule file")->required();
    dumpCommand->add_flag("--raw", dump->raw, "As loaded, without Build Blocks' model steps");
    dumpCommand->callback([dump, &run] { run.status = RunDump(*dump, run.yes); });
}

}  // namespace tallow::cli
