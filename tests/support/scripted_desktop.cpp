/*
 * Implements the scripted desktop: each call is appended to a public record, and questions and
 * choosers take their results from the front of private queues. Unqueued questions and choosers
 * fail the running test and return a declining result. The destructor fails the test on leftover
 * queued results or an unbalanced wait cursor. Progress views write into records kept in the
 * desktop's progress deque, so the desktop must outlive them.
 */
#include "support/scripted_desktop.h"

#include <gtest/gtest.h>

namespace tallow::testing {

namespace {

// Writes updates into its record and marks it closed when destroyed, so tests can see the view was
// released.
class RecordedProgress final : public ProgressView {
  public:
    explicit RecordedProgress(ProgressRecord& record) : record_(record) {}
    ~RecordedProgress() override { record_.closed = true; }
    void Update(const std::string& text, int percent) override {
        record_.updates.emplace_back(text, percent);
    }

  private:
    ProgressRecord& record_;
};

}  // namespace

ScriptedDesktop::~ScriptedDesktop() {
    // Runs at the end of each test, catching scripts that queued more than the code asked for.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answers were never asked for";
    EXPECT_TRUE(files_.empty()) << files_.size() << " queued chooser results were never used";
    EXPECT_TRUE(fileLists_.empty()) << "queued multi-file results were never used";
    EXPECT_EQ(waitCursorDepth, 0) << "the wait cursor was left on";
}

tallow::Answer ScriptedDesktop::ShowMessage(const Message& message) {
    messages.push_back(message);
    // Notices that are not questions return Ok without using a queued answer.
    if (!message.IsQuestion()) {
        return tallow::Answer::Ok;
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question \"" << message.text << "\" (" << message.caption
                      << ")";
        // No for a Yes/No question and Cancel otherwise, so the code under test takes the
        // declining path.
        return message.buttons == MessageButtons::YesNo ? tallow::Answer::No
                                                        : tallow::Answer::Cancel;
    }
    tallow::Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::ChooseOpenFile(const FileChooser& chooser) {
    choosers.push_back(chooser);
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file chooser \"" << chooser.title << "\"";
        return std::nullopt;
    }
    // A queued std::nullopt comes back as a cancelled chooser.
    std::optional<std::string> path = files_.front();
    files_.pop_front();
    return path;
}

std::vector<std::string> ScriptedDesktop::ChooseOpenFiles(const FileChooser& chooser) {
    choosers.push_back(chooser);
    if (fileLists_.empty()) {
        ADD_FAILURE() << "unexpected multi-file chooser \"" << chooser.title << "\"";
        return {};
    }
    std::vector<std::string> paths = fileLists_.front();
    fileLists_.pop_front();
    return paths;
}

std::optional<std::string> ScriptedDesktop::ChooseSaveFile(const FileChooser& chooser) {
    // Save choosers share the open-file queue, so results must be queued in the order the code
    // opens and saves.
    return ChooseOpenFile(chooser);
}

void ScriptedDesktop::ShowList(const std::string& title, const std::vector<std::string>& lines) {
    lists.push_back({title, lines});
}

std::unique_ptr<ProgressView> ScriptedDesktop::OpenProgress(const std::string& title) {
    // The record is added first so the view's reference points at it; deque growth at the back
    // keeps that reference valid.
    progress.push_back({title, {}, false});
    return std::make_unique<RecordedProgress>(progress.back());
}

void ScriptedDesktop::SetWaitCursor(bool waiting) {
    // Counts on calls minus off calls; nested pairs return the depth to zero.
    waitCursorDepth += waiting ? 1 : -1;
}

bool ScriptedDesktop::SetClipboardText(const std::string& text) {
    if (clipboardFails_) {
        return false;
    }
    clipboard = text;
    return true;
}

PrintResult ScriptedDesktop::Print(Printout& printout) {
    // Any other preset result is returned without drawing or recording the printout.
    if (printResult != PrintResult::Printed)
        return printResult;
    PrintRecord record{printout.JobName(), printout.PageCount(), printout.Page(), {}};
    // Pages are numbered from 1, each drawn on its own fresh recording canvas.
    for (int page = 1; page <= record.pageCount; ++page) {
        printout.DrawPage(page, record.pages.emplace_back());
    }
    printed.push_back(std::move(record));
    return PrintResult::Printed;
}

MailResult ScriptedDesktop::MailFile(const std::string& path) {
    mailed.push_back(path);
    // Each mail succeeds; the second member is left empty.
    return {true, {}};
}

std::vector<std::string> ScriptedDesktop::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) {
        texts.push_back(message.text);
    }
    return texts;
}

}  // namespace tallow::testing
