#pragma once
// What the new-file wizard's steps ask the desktop for, queued on a scripted
// desktop: the generated month's files from a folder, or every chooser
// cancelled.

#include <optional>
#include <string>
#include <vector>

#include "core/import/new_month.h"
#include "sample/sample_files.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

struct WizardAnswers {
    const sample::SampleMonth& month;
    std::string folder;  // where the month's files are
    std::string saveAs;  // the name the last step saves under

    // Queues what Next on `step` asks for. With `chosen` each chooser gets
    // its file, the first step is confirmed and next month's absences are
    // declined; without, the first step is confirmed and every chooser is
    // cancelled. The LIS step queues the Save As that follows it.
    void Queue(ScriptedDesktop& desktop, NewMonthStep step, bool chosen) const {
        const auto file = [&](const std::string& name) {
            return chosen ? std::optional<std::string>(folder + "/" + name) : std::nullopt;
        };
        switch (step) {
            case NewMonthStep::CrewGroup:
                desktop.Answer(Answer::Yes);
                desktop.ChooseFile(file(sample::ToolboxFileName(month)));
                break;
            case NewMonthStep::Roster:
                desktop.ChooseFile(file(sample::RosterFileName(month)));
                break;
            case NewMonthStep::Absences:
                desktop.ChooseFile(file(sample::AbsencesFileName(month)));
                if (chosen) {
                    desktop.Answer(Answer::No);
                }
                break;
            case NewMonthStep::LastMonth:
                desktop.ChooseFile(file(sample::ActivityFileName(month)));
                if (chosen) {
                    desktop.ChooseFile(file(sample::PriorPairingFileName(month)));
                }
                break;
            case NewMonthStep::Pairings:
                desktop.ChooseFile(file(sample::PrgFileName(month)));
                break;
            case NewMonthStep::Lis:
                desktop.ChooseFiles(
                    chosen ? std::vector<std::string>{*file(sample::LisFileName(month))}
                           : std::vector<std::string>{});
                desktop.ChooseFile(chosen ? std::optional<std::string>(saveAs) : std::nullopt);
                break;
            case NewMonthStep::Save:
                break;
        }
    }
};

}  // namespace tallow::testing
