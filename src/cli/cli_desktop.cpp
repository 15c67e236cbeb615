/*
 * Implements the Desktop for the command line on one output stream. Each message is printed as
 * caption and text. A question takes the answer stored for its exact text, or else the blanket
 * answer. Each file chooser takes the next queued path or list, and an empty queue counts as a
 * cancel. Paths are made absolute when they are queued, so choosers return them as stored.
 * Progress, printing, mail and the calculator report that they are not available, and the
 * clipboard is a string kept in memory.
 */
#include "cli/cli_desktop.h"

#include "cli/cli_options.h"

namespace tallow::cli {
namespace {

// The empty string after the switch is returned only for a value outside the four enumerators.
const char* AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return "OK";
        case Answer::Cancel:
            return "Cancel";
        case Answer::Yes:
            return "Yes";
        case Answer::No:
            return "No";
    }
    return "";
}

// OK/Cancel questions map true to OK and false to Cancel; every other button set maps to Yes or
// No. For example, true on a Yes/No question gives Yes.
Answer AnswerFor(MessageButtons buttons, bool yes) {
    if (buttons == MessageButtons::OkCancel) {
        return yes ? Answer::Ok : Answer::Cancel;
    }
    return yes ? Answer::Yes : Answer::No;
}

}  // namespace

void CliDesktop::QueueFile(const std::optional<std::string>& path) {
    files_.push_back(path ? std::optional<std::string>(AbsolutePath(*path)) : std::nullopt);
}

void CliDesktop::QueueFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> absolute;
    for (const std::string& path : paths) {
        absolute.push_back(AbsolutePath(path));
    }
    fileLists_.push_back(std::move(absolute));
}

void CliDesktop::ClearQueues() {
    files_.clear();
    fileLists_.clear();
}

void CliDesktop::Write(const std::string& caption, const std::string& text) {
    if (caption.empty()) {
        std::fprintf(out_, "%s", text.c_str());
    } else {
        std::fprintf(out_, "%s: %s", caption.c_str(), text.c_str());
    }
}

Answer CliDesktop::ShowMessage(const Message& message) {
    Write(message.caption, message.text);
    if (!message.IsQuestion()) {
        std::fputc('\n', out_);
        return Answer::Ok;
    }
    // An answer stored by AnswerQuestion for this exact text wins over the AnswerEverything
    // default.
    const auto settled = answers_.find(message.text);
    const Answer answer =
        AnswerFor(message.buttons, settled != answers_.end() ? settled->second : yes_);
    std::fprintf(out_, " -> %s\n", AnswerName(answer));
    return answer;
}

std::optional<std::string> CliDesktop::NextFile(const FileChooser& chooser) {
    std::optional<std::string> path;
    if (!files_.empty()) {
        path = files_.front();
        files_.pop_front();
    }
    // A cancelled chooser adds one to CancelledChoosers and prints "(cancelled)" after its title.
    cancelledChoosers_ += path ? 0 : 1;
    Write(chooser.title, path ? *path : "(cancelled)");
    std::fputc('\n', out_);
    return path;
}

std::optional<std::string> CliDesktop::ChooseOpenFile(const FileChooser& chooser) {
    return NextFile(chooser);
}

std::optional<std::string> CliDesktop::ChooseSaveFile(const FileChooser& chooser) {
    return NextFile(chooser);
}

std::vector<std::string> CliDesktop::ChooseOpenFiles(const FileChooser& chooser) {
    std::vector<std::string> paths;
    if (!fileLists_.empty()) {
        paths = fileLists_.front();
        fileLists_.pop_front();
    }
    cancelledChoosers_ += paths.empty() ? 1 : 0;
    // Paths are joined with single spaces, so two paths a and b print as "title: a b". An empty
    // list prints "(cancelled)".
    std::string shown = paths.empty() ? "(cancelled)" : "";
    for (const std::string& path : paths) {
        shown += (shown.empty() ? "" : " ") + path;
    }
    Write(chooser.title, shown);
    std::fputc('\n', out_);
    return paths;
}

void CliDesktop::ShowList(const std::string& title, const std::vector<std::string>& lines) {
    std::fprintf(out_, "%s:\n", title.c_str());
    for (const std::string& line : lines) {
        std::fprintf(out_, "  %s\n", line.c_str());
    }
}

std::unique_ptr<ProgressView> CliDesktop::OpenProgress(const std::string&) {
    return nullptr;
}

void CliDesktop::SetWaitCursor(bool) {}

void CliDesktop::Beep() {
    std::fputc('\a', out_);
}

bool CliDesktop::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    return true;
}

PrintResult CliDesktop::Print(Printout&) {
    return PrintResult::NoPrinter;
}

MailResult CliDesktop::MailFile(const std::string&) {
    return {false, "There is no mail program on the command line."};
}

}  // namespace tallow::cli
