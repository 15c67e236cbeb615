/*
 * Implements every Desktop call with a fixed, non-interactive result and counts what would have
 * been shown. messages grows by one per ShowMessage, and listedLines adds the length of each list
 * passed to ShowList. The file choosers return nothing, OpenProgress returns null, Print reports
 * no printer and MailFile returns a default-constructed result.
 */
#pragma once
// A desktop for unattended runs (fuzz targets, benchmarks): says No to every question, cancels
// every chooser, shows nothing and cannot write the clipboard.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/desktop.h"

namespace tallow {

class QuietDesktop final : public Desktop {
  public:
    Answer ShowMessage(const Message& message) override {
        ++messages;
        // The answer depends only on IsQuestion, so a plain notice gets Ok and any question gets
        // No without blocking.
        return message.IsQuestion() ? Answer::No : Answer::Ok;
    }
    std::optional<std::string> ChooseOpenFile(const FileChooser&) override { return {}; }
    std::vector<std::string> ChooseOpenFiles(const FileChooser&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileChooser&) override { return {}; }
    void ShowList(const std::string&, const std::vector<std::string>& lines) override {
        listedLines += lines.size();
    }
    // A null view is returned, so callers get no progress object to update.
    std::unique_ptr<ProgressView> OpenProgress(const std::string&) override { return nullptr; }
    void SetWaitCursor(bool) override {}
    void Beep() override {}
    bool SetClipboardText(const std::string&) override { return false; }
    std::string ClipboardText() override { return {}; }
    PrintResult Print(Printout&) override { return PrintResult::NoPrinter; }
    MailResult MailFile(const std::string&) override { return {}; }
    bool StartCalculator() override { return false; }

    int messages = 0;
    size_t listedLines = 0;
};

}  // namespace tallow
