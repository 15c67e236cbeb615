#pragma once
// The desktop of the command line: messages and questions go to stderr as
// "caption: text", questions are answered from the command's options and
// echoed with their answer, and the file choosers take the paths the command
// line named, in the order the command queued them.

#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/desktop.h"

namespace tallow::cli {

class CliDesktop final : public Desktop {
  public:
    explicit CliDesktop(std::FILE* out = stderr) : out_(out) {}

    // The answer to every question the command did not settle otherwise:
    // Yes (or OK) when true, No (or Cancel) when false.
    void AnswerEverything(bool yes) { yes_ = yes; }
    // The answer to one question, whatever AnswerEverything says.
    void AnswerQuestion(const std::string& text, bool yes) { answers_[text] = yes; }

    // The next chooser's path, made absolute as a chooser gives it;
    // std::nullopt cancels it. An empty queue cancels too.
    void QueueFile(const std::optional<std::string>& path);
    void QueueFiles(const std::vector<std::string>& paths);
    // Forgets the paths no chooser asked for.
    void ClearQueues();
    // Choosers that found no path to answer with.
    int CancelledChoosers() const { return cancelledChoosers_; }

    Answer ShowMessage(const Message& message) override;
    std::optional<std::string> ChooseOpenFile(const FileChooser& chooser) override;
    std::vector<std::string> ChooseOpenFiles(const FileChooser& chooser) override;
    std::optional<std::string> ChooseSaveFile(const FileChooser& chooser) override;
    void ShowList(const std::string& title, const std::vector<std::string>& lines) override;
    std::unique_ptr<ProgressView> OpenProgress(const std::string& title) override;
    void SetWaitCursor(bool waiting) override;
    void Beep() override;
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override { return clipboard_; }
    PrintResult Print(Printout& printout) override;
    MailResult MailFile(const std::string& path) override;
    bool StartCalculator() override { return false; }

  private:
    std::optional<std::string> NextFile(const FileChooser& chooser);
    void Write(const std::string& caption, const std::string& text);

    std::FILE* out_;
    bool yes_ = false;
    std::map<std::string, bool> answers_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::vector<std::string>> fileLists_;
    std::string clipboard_;
    int cancelledChoosers_ = 0;
};

}  // namespace tallow::cli
