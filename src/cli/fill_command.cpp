// fill: the fill assistant from the command line. Prints each proposal and
// the totals, as text or JSON; without --dry-run it applies them with the
// ordinary assignment, as one step of the history, and saves the file.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/windows1252.h"
#include "core/fill/fill_apply.h"
#include "core/fill/fill_form.h"
#include "core/model/text_format.h"

namespace tallow::cli {
namespace {

// from and to count period days from 1, as the user sees them; RunFill changes them to indexes
// from 0.
struct FillCommand {
    std::string file;
    int from = 1;  // period days, from 1
    int to = 0;    // 0: the period's last day
    bool dryRun = false;
    bool json = false;
};

// row and day are shifted by one to the user's numbering, while seat is passed through unchanged.
// The name is converted from Windows-1252 to UTF-8 because nlohmann::json expects UTF-8 text when
// it dumps.
nlohmann::json ProposalJson(const TSchedule& month, const FillProposal& proposal) {
    const FillLineText text = DescribeProposal(month, proposal);
    const TPilot& employee = month.employees[static_cast<size_t>(proposal.row)];
    return {{"row", proposal.row + 1},
            {"employee", Windows1252ToUtf8(employee.name)},
            {"employeeNumber", employee.employeeNumber},
            {"seat", proposal.seat},
            {"pairing", text.pairing},
            {"day", proposal.day + 1},
            {"date", text.day},
            {"creditBefore", proposal.creditBefore},
            {"creditAfter", proposal.creditAfter},
            {"openCredit", proposal.openCredit},
            {"bid", proposal.bid},
            {"warningsAdded", proposal.warningsAdded}};
}

// applied is null only for a dry run, and then "placed" and "refused" are left out. "to" shows the
// resolved last day, because RunFill has already replaced 0 in its own copy of the command.
void PrintJson(const TSchedule& month, const FillCommand& command, const FillResult& result,
               const FillApplied* applied) {
    nlohmann::json proposals = nlohmann::json::array();
    for (const FillProposal& proposal : result.proposals) {
        proposals.push_back(ProposalJson(month, proposal));
    }
    const FillTotals& totals = result.totals;
    nlohmann::json out = {{"file", command.file},
                          {"from", command.from},
                          {"to", command.to},
                          {"proposals", proposals},
                          {"totals",
                           {{"openCredit", totals.openCredit},
                            {"creditCovered", totals.creditCovered},
                            {"linesTouched", totals.linesTouched},
                            {"warningsAdded", totals.warningsAdded},
                            {"bidsHonoured", totals.bidsHonoured}}},
                          {"applied", applied != nullptr}};
    if (applied != nullptr) {
        nlohmann::json refused = nlohmann::json::array();
        for (const FillProposal& proposal : applied->refused) {
            refused.push_back(ProposalJson(month, proposal));
        }
        out["placed"] = applied->placed;
        out["refused"] = refused;
    }
    // dump(2) indents the output by two spaces.
    std::printf("%s\n", out.dump(2).c_str());
}

void PrintText(const TSchedule& month, const FillResult& result, const FillApplied* applied) {
    for (const FillProposal& proposal : result.proposals) {
        const FillLineText text = DescribeProposal(month, proposal);
        // The inner Format's temporary string lives until the end of the full expression, so its
        // c_str() stays valid while the outer Format runs.
        const std::string line = Format(
            "%-28s %s  %s  %s -> %s%s%s", text.employee.c_str(), text.pairing.c_str(),
            text.day.c_str(), text.creditBefore.c_str(), text.creditAfter.c_str(),
            proposal.bid ? "  bid" : "",
            proposal.warningsAdded > 0 ? Format("  %d warnings", proposal.warningsAdded).c_str()
                                       : "");
        std::printf("%s\n", line.c_str());
    }
    std::printf("%s\n", DescribeTotals(result.totals).c_str());
    // The "Applied" line appears whenever applied is given, even when there were no proposals to
    // apply.
    if (applied != nullptr) {
        std::printf("Applied %d of %d proposals\n", applied->placed,
                    static_cast<int>(result.proposals.size()));
    }
}

// The command is taken by value so that to can be resolved here. For example, with a 30-day
// period, --from 5 and no --to become days 5 to 30, which gives firstDay 4 and lastDay 29; --from
// 31 fails because from > to.
int RunFill(FillCommand command, bool yes) {
    CliSession session(yes);
    if (!session.Open(command.file, Preparation::Built)) {
        return kExitFailed;
    }
    TSchedule& month = session.Schedule();
    const int days = month.PeriodDays();
    command.to = command.to == 0 ? days : command.to;
    if (command.from < 1 || command.to > days || command.from > command.to) {
        return Fail(Format("--from and --to must be days of the period, 1 to %d, in order", days));
    }
    // The settings start from WholeMonth and only the day range is narrowed.
    FillSettings settings = WholeMonth(month);
    settings.firstDay = command.from - 1;
    settings.lastDay = command.to - 1;
    const FillResult result = ProposeFill(month, settings);

    FillApplied applied;
    // A single EditContext covers the whole ApplyFill call. If the save fails, the command returns
    // before anything is printed.
    if (!command.dryRun && !result.proposals.empty()) {
        EditContext edit = session.Edit();
        applied = ApplyFill(edit, result.proposals);
        if (!session.Save()) {
            return Fail("the file was not saved");
        }
    }
    // Without a dry run, applied is shown even when it was never filled because there were no
    // proposals.
    const FillApplied* shown = command.dryRun ? nullptr : &applied;
    if (command.json) {
        PrintJson(month, command, result, shown);
    } else {
        PrintText(month, result, shown);
    }
    return kExitOk;
}

}  // namespace

void AddFillCommand(CLI::App& app, CommandRun& run) {
    auto command = std::make_shared<FillCommand>();
    CLI::App* sub = app.add_subcommand(
        "fill", "Propose legal assignments for the open pairings, apply them and save");
    sub->add_option("FILE", command->file, "Schedule file")->required();
    sub->add_option("--from", command->from, "First day of the period to fill, from 1");
    sub->add_option("--to", command->to, "Last day of the period to fill (default: the last)");
    sub->add_flag("--dry-run", command->dryRun, "Print the proposals without applying them");
    sub->add_flag("--json", command->json, "Print the proposals and totals as JSON");
    sub->callback([command, &run] { run.status = RunFill(*command, run.yes); });
}

}  // namespace tallow::cli
