/*
 * Every override declared here either does nothing or returns a fixed result, so code that drives
 * a month can run where no user is there to see or answer.
 */
#pragma once
// A desktop that shows nothing and asks nothing: the fill's copy of the
// month answers every question No, the benchmarks Yes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/desktop.h"

namespace tallow {

class SilentDesktop final : public Desktop {
  public:
    explicit SilentDesktop(Answer questions = Answer::No) : questions_(questions) {}

    // A message that is not a question gets Ok; a question gets the answer fixed at construction.
    Answer ShowMessage(const Message& message) override {
        return message.IsQuestion() ? questions_ : Answer::Ok;
    }
    // The file choosers always report that nothing was chosen.
    std::optional<std::string> ChooseOpenFile(const FileChooser&) override { return {}; }
    std::vector<std::string> ChooseOpenFiles(const FileChooser&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileChooser&) override { return {}; }
    void ShowList(const std::string&, const std::vector<std::string>&) override {}
    // Returns null, so callers must cope with having no progress view.
    std::unique_ptr<ProgressView> OpenProgress(const std::string&) override { return nullptr; }
    void SetWaitCursor(bool) override {}
    void Beep() override {}
    // Setting the clipboard reports failure, and reading it gives an empty string.
    bool SetClipboardText(const std::string&) override { return false; }
    std::string ClipboardText() override { return {}; }
    // Printing reports NoPrinter instead of success.
    PrintResult Print(Printout&) override { return PrintResult::NoPrinter; }
    MailResult MailFile(const std::string&) override { return {}; }
    bool StartCalculator() override { return false; }

  private:
    Answer questions_;
};

}  // namespace tallow
