#pragma once
// The generated full-capacity captains' month of the benchmarks: 3000 seats
// and 1000 lines, built and ready for the board. Filled, each line holds the
// open pairings of its next free days up to the average block, placed with
// Shift-click placements; open, every seat is left open for the fill.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/schedule.h"
#include "core/pairings/pairing_selection.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment_context.h"

namespace tallow::bench {

// Answers Yes to every question, so a placement is never held up.
class YesDesktop final : public Desktop {
  public:
    Answer ShowMessage(const Message& message) override {
        return message.IsQuestion() ? Answer::Yes : Answer::Ok;
    }
    std::optional<std::string> ChooseOpenFile(const FileChooser&) override { return {}; }
    std::vector<std::string> ChooseOpenFiles(const FileChooser&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileChooser&) override { return {}; }
    void ShowList(const std::string&, const std::vector<std::string>&) override {}
    std::unique_ptr<ProgressView> OpenProgress(const std::string&) override { return nullptr; }
    void SetWaitCursor(bool) override {}
    void Beep() override {}
    bool SetClipboardText(const std::string&) override { return true; }
    std::string ClipboardText() override { return {}; }
    PrintResult Print(Printout&) override { return PrintResult::NoPrinter; }
    MailResult MailFile(const std::string&) override { return {}; }
    bool StartCalculator() override { return false; }
};

enum class FullMonthLines { Filled, Open };

struct FullMonth {
    YesDesktop desktop;
    std::unique_ptr<TSchedule> schedule = std::make_unique<TSchedule>();
    PairingSelection selection;
    EditContext context{*schedule, desktop, selection};
};

std::unique_ptr<FullMonth> MakeFullMonth(FullMonthLines lines);

}  // namespace tallow::bench
