#pragma once
// The desktop of the fill's copy of the month: trial placements show nothing
// and ask nothing; a question counts as answered No.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/desktop.h"

namespace tallow {

class SilentDesktop final : public Desktop {
  public:
    Answer ShowMessage(const Message& message) override {
        return message.IsQuestion() ? Answer::No : Answer::Ok;
    }
    std::optional<std::string> ChooseOpenFile(const FileChooser&) override { return {}; }
    std::vector<std::string> ChooseOpenFiles(const FileChooser&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileChooser&) override { return {}; }
    void ShowList(const std::string&, const std::vector<std::string>&) override {}
    std::unique_ptr<ProgressView> OpenProgress(const std::string&) override { return nullptr; }
    void SetWaitCursor(bool) override {}
    void Beep() override {}
    bool SetClipboardText(const std::string&) override { return false; }
    std::string ClipboardText() override { return {}; }
    PrintResult Print(Printout&) override { return PrintResult::NoPrinter; }
    MailResult MailFile(const std::string&) override { return {}; }
    bool StartCalculator() override { return false; }
};

}  // namespace tallow
