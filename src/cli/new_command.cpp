// new: builds a month from the night's extracts as the new-file wizard does,
// runs Build Blocks and saves the file.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/import/new_month.h"

namespace tallow::cli {
namespace {

// Empty strings stand for options that were not given. Later steps test emptiness to decide
// whether to queue a file and whether a load failure fails the command.
struct NewCommand {
    std::string out;
    std::string month;
    std::string start;
    std::string end;
    std::string title;
    std::string base;
    std::string equipment;
    std::string status;
    std::string toolbox;
    std::string roster;
    std::string absences;
    std::string nextAbsences;
    std::string activity;
    std::string priorPairings;
    std::string pairings;
    std::vector<std::string> lis;
};

// Turns an unnamed file into nullopt, so the step's chooser gets no file at all rather than an
// empty name.
std::optional<std::string> Given(const std::string& path) {
    return path.empty() ? std::nullopt : std::optional<std::string>(path);
}

// The first step's choice: the buttons as the settings left them, changed
// by what the command line names.
CrewGroupChoice ChoiceOf(const NewCommand& command, const Settings& settings) {
    // A --title overrides the buttons completely. For example, "YVRDH8CAV" gives base "YVR",
    // equipment "DH8", status "CA" and letter "V". A shorter "YVRDH8" leaves status and letter
    // empty, and a title under 3 characters gives just that prefix as the base.
    CrewGroupChoice choice = CrewGroupChoice::FromSettings(settings);
    if (!command.title.empty()) {
        const std::string& title = command.title;
        choice.useAlternate = true;
        choice.alternateBase = title.substr(0, 3);
        choice.alternateEquipment = title.size() > 3 ? title.substr(3, 3) : "";
        choice.alternateStatus = title.size() > 6 ? title.substr(6, 2) : "";
        choice.alternateLetter = title.size() > 8 ? title.substr(8) : "";
        return choice;
    }
    // Where a Find call yields nothing, the button keeps the value the settings gave it.
    choice.base = FindWizardBase(command.base).value_or(choice.base);
    choice.status = FindWizardStatus(command.status).value_or(choice.status);
    choice.equipment = FindWizardEquipment(command.equipment).value_or(choice.equipment);
    return choice;
}

Period PeriodOf(const NewCommand& command) {
    MonthOfYear month;
    // The month's default period is used unless --start is given. The parser makes --start and
    // --end need each other, so testing start alone is enough.
    ParseMonth(command.month, month);
    Period period = ScheduleCalendar::DefaultPeriod(month.month, month.year);
    if (!command.start.empty()) {
        ParseDate(command.start, period.start);
        ParseDate(command.end, period.end);
    }
    return period;
}

// Queues the files a step's choosers ask for, and nothing else.
void QueueStepFiles(const NewCommand& command, NewMonthStep step, CliDesktop& desktop) {
    // Clearing first means files queued for an earlier step never reach this step's choosers.
    desktop.ClearQueues();
    switch (step) {
        case NewMonthStep::CrewGroup:
            desktop.QueueFile(Given(command.toolbox));
            break;
        case NewMonthStep::Roster:
            desktop.QueueFile(Given(command.roster));
            break;
        case NewMonthStep::Absences:
            desktop.QueueFile(Given(command.absences));
            desktop.QueueFile(Given(command.nextAbsences));
            break;
        case NewMonthStep::LastMonth:
            desktop.QueueFile(Given(command.activity));
            desktop.QueueFile(Given(command.priorPairings));
            break;
        case NewMonthStep::Pairings:
            desktop.QueueFile(Given(command.pairings));
            break;
        case NewMonthStep::Lis:
            desktop.QueueFiles(command.lis);
            break;
        case NewMonthStep::Save:
            // OUT is a required option, so it is queued as is, without the empty-to-nullopt check.
            desktop.QueueFile(command.out);
            break;
    }
}

// Runs the wizard's steps in order: check the crew group choice, set the period, run the imports,
// Build Blocks, save, and then report each load.
int RunNew(const NewCommand& command, bool yes) {
    CliSession session(yes);
    TSchedule& schedule = session.Schedule();
    const CrewGroupChoice choice = ChoiceOf(command, session.AppSettings());
    const std::string problem = choice.Problem();
    // A bad choice stops the command before anything is logged, the period is set or a file is
    // written.
    if (!problem.empty()) {
        ShowInfo(session.Desktop(), problem, "Tallowbright");
        return kExitFailed;
    }

    schedule.logFile.Write("FileNewBegin\n");
    schedule.untitled = 1;
    const Period period = PeriodOf(command);
    if (!schedule.SetPeriod(period.start, period.end, session.Desktop())) {
        // When the default period was used, start and end are empty, so this message shows empty
        // dates.
        return Fail("the period " + command.start + " to " + command.end + " cannot be set");
    }
    schedule.modified = 1;

    NewMonthSteps steps(schedule, session.Files(), session.Services());
    const SecondMonthAbsences secondMonth =
        command.nextAbsences.empty() ? SecondMonthAbsences::Skip : SecondMonthAbsences::Load;
    // The callback runs before each step, so each step sees only its own files from the command
    // line.
    RunNewMonthImports(steps, choice, secondMonth, [&](NewMonthStep step) {
        QueueStepFiles(command, step, session.Desktop());
    });
    // The board is marked open before BuildBlocks runs on the imported month.
    session.Board().SetDocumentOpen(true);
    session.Board().BuildBlocks();
    // The output path must be queued before Save, whose chooser takes it from the queue.
    QueueStepFiles(command, NewMonthStep::Save, session.Desktop());
    if (!steps.Save()) {
        return Fail("the new file was not saved");
    }

    // A file named on the command line that did not load fails the command,
    // although the wizard goes on without it.
    const std::pair<NewMonthStatus, const std::string*> given[] = {
        {NewMonthStatus::Roster, &command.roster},
        {NewMonthStatus::Absences, &command.absences},
        {NewMonthStatus::OverlapInfo, &command.activity},
        {NewMonthStatus::CurrentPairings, &command.pairings}};
    // Every status line is printed. The exit code fails only for a file that was named but not
    // done. For example, if --roster is given and the roster step is not done, the file is still
    // saved, but the command exits with kExitFailed.
    int status = kExitOk;
    for (const auto& [line, path] : given) {
        std::printf("%s: %s\n", kNewMonthStatusCaptions[static_cast<size_t>(line)].data(),
                    steps.StatusText(line).data());
        if (!path->empty() && !steps.Done(line)) {
            status = kExitFailed;
        }
    }
    std::printf("Saved: %s\n", schedule.fileName.c_str());
    return status;
}

}  // namespace

// The options live in a shared object, so the parsed values outlive this function and reach the
// callback.
void AddNewCommand(CLI::App& app, CommandRun& run) {
    auto command = std::make_shared<NewCommand>();
    CLI::App* sub = app.add_subcommand(
        "new", "Build a new month with the new-file wizard's steps, Build Blocks and save it");
    sub->add_option("OUT", command->out, "The new schedule file (.jx2)")->required();
    sub->add_option("--month", command->month, "Month of the period")
        ->required()
        ->check(MonthText());
    CLI::Option* start =
        sub->add_option("--start", command->start, "First day, instead of the month's default")
            ->check(DateText());
    CLI::Option* end =
        sub->add_option("--end", command->end, "Last day, instead of the month's default")
            ->check(DateText());
    // The two options need each other, so a period is either the month's default or fully given.
    start->needs(end);
    end->needs(start);

    CLI::Option* title =
        sub->add_option("--title", command->title,
                        "Base, equipment, status and pairing letter typed by hand (YVRDH8CAV)");
    title->check(CLI::Validator(
        [](std::string& text) {
            // An empty return string means the text is accepted. More than 9 characters are
            // rejected with the text quoted.
            return text.size() <= 9 ? std::string() : "at most 9 characters: " + text;
        },
        "TEXT"));
    CLI::Option* base = sub->add_option("--base", command->base, "Base")
                            ->check(CLI::IsMember({"YVR", "YYC", "YYZ", "YUL", "YHZ"}));
    CLI::Option* equipment = sub->add_option("--eqp", command->equipment,
                                             "Equipment (pilots; default: the last new file's)")
                                 ->check(CLI::IsMember({"DH8", "DH4", "CRJ", "E75"}));
    CLI::Option* status = sub->add_option("--status", command->status, "Crew status")
                              ->check(CLI::IsMember({"CA", "FO", "FA"}));
    for (CLI::Option* button : {base, equipment, status}) {
        // A title cannot be mixed with the buttons, so ChoiceOf never has to merge the two.
        title->excludes(button);
    }
    // Base and status need each other. Equipment may be left out, and then it falls back to the
    // settings.
    base->needs(status);
    status->needs(base);

    sub->add_option("--toolbox", command->toolbox, "Toolbox definition file (.box)");
    sub->add_option("--roster", command->roster, "Crew roster extract");
    CLI::Option* absences = sub->add_option("--absences", command->absences, "Absences extract");
    sub->add_option("--next-absences", command->nextAbsences, "Next month's absences extract")
        ->needs(absences);
    CLI::Option* activity =
        sub->add_option("--activity", command->activity, "Last month's crew activity extract");
    CLI::Option* prior =
        sub->add_option("--prior-pairings", command->priorPairings, "Prior-period pairing extract");
    activity->needs(prior);
    prior->needs(activity);
    sub->add_option("--pairings", command->pairings, "Pairing file (.PRG)");
    // When --lis is given, at least one path must follow it, with no upper limit.
    sub->add_option("--lis", command->lis, "LIS files to scan")->expected(1, -1);

    sub->callback([command, &run, title, base] {
        // Together with base needing status, this requires either a title or the base and status
        // pair. The parser's own needs rules cannot express that "one of" choice.
        if (title->count() == 0 && base->count() == 0) {
            throw CLI::RequiredError("--title or --base and --status");
        }
        run.status = RunNew(*command, run.yes);
    });
}

}  // namespace tallow::cli
