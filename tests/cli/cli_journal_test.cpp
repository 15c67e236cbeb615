// edit-session and its journal (a killed process loses no acknowledged
// edit), redo, and diff.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cli_month.h"
#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/files/file_commands.h"
#include "core/files/journal_format.h"
#include "core/files/schedule_file.h"
#include "core/model/text_format.h"
#include "core/pairings/pairing_selection.h"
#include "core/platform/clock.h"
#include "core/platform/file_system.h"
#include "core/rules/assignment.h"
#include "support/memory_files.h"
#include "support/quiet_desktop.h"

namespace tallow::testing {
namespace {

using Json = nlohmann::json;

// A session command with the row and day counted from 1 and the seat index, ended by the newline
// the session reads by; {3, 5, 7} gives "assign 3 5 7\n".
std::string AssignLine(const CliAssignment& a) {
    return "assign " + std::to_string(a.row) + " " + std::to_string(a.day) + " " +
           std::to_string(a.seat) + "\n";
}

// The bytes a schedule's bytes come back as after a load.
std::string Reloaded(const std::string& bytes) {
    // Loads the bytes into an empty schedule and saves them again, so the result is in the form of
    // a loaded month. A failed load is recorded as a failure, and value() is still called.
    QuietDesktop quiet;
    auto month = std::make_unique<TSchedule>();
    month->DeleteAll();
    EXPECT_TRUE(LoadScheduleBytes(*month, bytes, "month", quiet).loaded);
    return ScheduleBytes(*month, FileKind::Working, {}).value();
}

class CliJournalTest : public CliMonthTest {
  protected:
    // Reads one line the session printed; empty at its end.
    static std::string ReadLine(int fd) {
        // Reads one byte at a time so it never takes anything past the newline, which stays in the
        // pipe for the next call. It stops at end of stream or on a read error, and then returns
        // whatever it has read.
        std::string line;
        char c = 0;
        while (::read(fd, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }
    static void Send(int fd, const std::string& text) {
        // The whole text must go out in one write. Because this helper returns void, the ASSERT
        // only ends the helper, not the test.
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    static int Wait(int pid) {
        // Blocks until the child ends and returns its raw status for WIFSIGNALED; reaping the
        // child also keeps it from staying behind as a zombie.
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    // The month as the desktop program opens it, recovering its journal.
    std::string RecoveredBytes(ScriptedDesktop& desktop) {
        // Settings live in memory files, so no real configuration is read or written. The journal
        // is turned on before the open, so opening the file replays the journal. A modified flag
        // of 1 shows that the recovered edits are not yet in the saved file.
        MemoryFiles settingsFiles;
        Settings settings{"/config/tallow.ini", settingsFiles, "/home"};
        RecentFiles recent{settings};
        SystemClock clock;
        CliMonthDocument window;
        auto schedule = std::make_unique<TSchedule>();
        schedule->DeleteAll();
        FileServices services{desktop, LocalFiles(), settings, recent, clock};
        FileCommands commands(*schedule, window, services);
        commands.KeepJournal(true);
        EXPECT_TRUE(commands.OpenNamedFile(file_));
        EXPECT_EQ(schedule->modified, 1);
        return ScheduleBytes(*schedule, FileKind::Working, {}).value();
    }

    // The saved month with the first `count` assignments made in this process.
    std::string ExpectedBytes(const std::vector<CliAssignment>& assignments, size_t count) {
        // Replays the first count assignments through the core, turning the row and day into
        // indexes from 0, and each one must be placed. The bytes then go through Reloaded so they
        // can be compared with a recovered month.
        std::unique_ptr<TSchedule> month = OpenBuilt(file_);
        QuietDesktop quiet;
        PairingSelection selection;
        EditContext edit{*month, quiet, selection};
        for (size_t i = 0; i < count; ++i) {
            const CliAssignment& a = assignments[i];
            EXPECT_EQ(AssignPairing(edit, a.row - 1, a.seat, a.day - 1, true),
                      AssignResult::Placed);
        }
        return Reloaded(ScheduleBytes(*month, FileKind::Working, {}).value());
    }

    // A document window that builds nothing: the bytes are what matter here.
    class CliMonthDocument final : public DocumentWindow {
      public:
        bool DocumentOpen() const override { return open_; }
        void SetDocumentOpen(bool open) override { open_ = open; }
        bool BoardBuilt() const override { return false; }
        void CloseBoard() override {}
        void BuildBoard(const OpenWindows&) override {}
        OpenWindows ToolWindows() const override { return {}; }
        void SetCaption(const std::string&) override {}
        void ScrollToOrigin() override {}
        bool RunSetDatesDialog(SetDatesForm&) override { return false; }
        bool RunBackupDialog(BackupForm&) override { return false; }

      private:
        bool open_ = false;
    };
};

TEST_F(CliJournalTest, AKilledSessionLosesNoAcknowledgedEditAndRecoversAPrefix) {
    // Sixteen assignments, each on a different line and a different seat.
    const std::vector<CliAssignment> assignments = FreeAssignments(16);
    ASSERT_EQ(assignments.size(), 16u);
    const std::string saved = [&] {
        std::string bytes;
        EXPECT_TRUE(LocalFiles().ReadFile(file_, bytes));
        return bytes;
    }();
    CliRunner::Process session = runner_.Start({"edit-session", file_});
    ASSERT_GT(session.pid, 0);
    // Each of the first ten waits for its "ok n" before the next is sent, so all ten are
    // acknowledged before the kill.
    for (size_t i = 0; i < 10; ++i) {
        Send(session.input, AssignLine(assignments[i]));
        ASSERT_EQ(ReadLine(session.output), "ok " + std::to_string(i + 1));
    }
    // Six more in flight, and the process is killed in the middle of them.
    std::string rest;
    for (size_t i = 10; i < assignments.size(); ++i) {
        rest += AssignLine(assignments[i]);
    }
    // The last six go out in one write, and the kill comes after a random delay of up to 20 ms, so
    // it can land anywhere among them.
    Send(session.input, rest);
    ::usleep(static_cast<useconds_t>(std::random_device{}() % 20000));
    ::kill(session.pid, SIGKILL);
    // Reaps the child and closes both pipes; the status must show that a signal ended the process.
    const int status = Wait(session.pid);
    ::close(session.input);
    ::close(session.output);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string after;
    ASSERT_TRUE(LocalFiles().ReadFile(file_, after));
    EXPECT_EQ(after, saved) << "the month file itself is only written by a save";
    std::string journal;
    ASSERT_TRUE(LocalFiles().ReadFile(JournalName(file_), journal));
    // The journal must hold the ten acknowledged edits and at most all sixteen.
    const size_t records = ReadJournal(journal).records.size();
    ASSERT_GE(records, 10u);
    ASSERT_LE(records, 16u);

    ScriptedDesktop desktop;
    // The desktop answers Yes to the question asked during the open. The recovered month must then
    // equal the saved month plus exactly the first records assignments, which makes it a prefix of
    // what was sent.
    desktop.Answer(Answer::Yes);
    EXPECT_EQ(RecoveredBytes(desktop), ExpectedBytes(assignments, records));
}

TEST_F(CliJournalTest, RedoAfterUndoGivesBackTheMonthByteForByteUntilTheNextEdit) {
    const std::vector<CliAssignment> assignments = FreeAssignments(3);
    ASSERT_EQ(assignments.size(), 3u);
    // Two copies of the month, so that each session starts from the same bytes.
    const std::string copyA = runner_.Path("a.jx2");
    const std::string copyB = runner_.Path("b.jx2");
    std::filesystem::copy_file(file_, copyA);
    std::filesystem::copy_file(file_, copyB);

    // Two assignments, saved; then undo, redo, save.
    std::string script = AssignLine(assignments[0]) + AssignLine(assignments[1]) + "save\n";
    // Sends all the lines, then closes the input so the session reaches end of input and ends. It
    // gathers every "ok" line until ReadLine returns empty at end of stream, then reaps the
    // process.
    const auto run = [&](const std::string& path, const std::string& lines) {
        CliRunner::Process session = runner_.Start({"edit-session", path});
        Send(session.input, lines);
        ::close(session.input);
        std::string out;
        for (std::string line = ReadLine(session.output); !line.empty();
             line = ReadLine(session.output)) {
            out += line + "\n";
        }
        ::close(session.output);
        Wait(session.pid);
        return out;
    };
    run(copyA, script);
    // The number moves on by one for each assign, undo and redo, while a save repeats it. After
    // undo, undo, redo, redo and save, copy B must match copy A byte for byte.
    EXPECT_EQ(run(copyB, script + "undo\nundo\nredo\nredo\nsave\n"),
              "ok 1\nok 2\nok 2\nok 3\nok 4\nok 5\nok 6\nok 6\n");
    std::string a;
    std::string b;
    ASSERT_TRUE(LocalFiles().ReadFile(copyA, a));
    ASSERT_TRUE(LocalFiles().ReadFile(copyB, b));
    EXPECT_EQ(a, b);

    // An edit after an undo leaves nothing to redo.
    EXPECT_EQ(run(copyB, "undo\n" + AssignLine(assignments[2]) + "redo\n"),
              "ok 1\nok 2\nrefused: nothing redone\n");
}

TEST_F(CliJournalTest, DiffListsTheChangedLinesAndAMonthAgainstItselfHasNone) {
    // The copy keeps the month as it was before AssignSome changes file_.
    const std::string before = runner_.Path("before.jx2");
    std::filesystem::copy_file(file_, before);
    const std::vector<CliAssignment> assigned = AssignSome(2);
    ASSERT_EQ(assigned.size(), 2u);

    // A month against itself gives the text "No differences." and, as JSON, two empty arrays.
    const CliResult same = runner_.Run({"diff", before, before});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "No differences.\n");
    const CliResult sameJson = runner_.Run({"diff", before, before, "--json"});
    EXPECT_EQ(Json::parse(sameJson.out), Json::parse(R"({"employees": [], "seats": []})"));

    const CliResult text = runner_.Run({"diff", before, file_});
    EXPECT_EQ(text.status, 0) << text.err;
    const CliResult json = runner_.Run({"diff", before, file_, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json parsed = Json::parse(json.out);
    std::unique_ptr<TSchedule> month = OpenBuilt(file_);
    ASSERT_EQ(parsed["employees"].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CliAssignment& a = assigned[i];
        const TPilot& employee = month->employees[static_cast<size_t>(a.row - 1)];
        // In the JSON, rowAfter counts from 0 while the assignment's row counts from 1; day,
        // checked below, counts from 1 like the assignment's.
        const auto line = std::find_if(parsed["employees"].begin(), parsed["employees"].end(),
                                       [&](const Json& e) { return e["rowAfter"] == a.row - 1; });
        ASSERT_NE(line, parsed["employees"].end());
        EXPECT_EQ((*line)["employeeNumber"], employee.employeeNumber);
        ASSERT_GE((*line)["changes"].size(), 1u);
        const Json& change = (*line)["changes"][0];
        EXPECT_EQ(change["kind"], "added");
        EXPECT_EQ(change["type"], "pairing");
        EXPECT_EQ(change["day"], a.day);
        // The base letter followed by the pairing number padded to four digits, so pairing 42 is
        // the letter then "0042".
        EXPECT_EQ(change["what"],
                  std::string(1, month->BaseLetter()) +
                      Format("%04d", month->pairings[static_cast<size_t>(a.seat)].number));
        EXPECT_NE((*line)["creditBefore"], (*line)["creditAfter"]);
        EXPECT_NE(text.out.find(employee.name), std::string::npos) << text.out;
    }
}

}  // namespace
}  // namespace tallow::testing
