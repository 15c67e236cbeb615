/*
 * Tests the commands that write stripped copies of the open schedule, and the one that mails it
 * whole. SaveForViewer and SaveForCompany follow the order recorded in events_ through CopyBoard's
 * callbacks. Each shows the warnings report, the viewer command then asks its export dialog for a
 * kind, and the schedule's own file is saved. After the board closes, the own file is reloaded,
 * bringing the personal data back, and the board reopens; the copy without personal data goes into
 * a Viewer or Company folder beside the schedule file. Each finally offers to mail the copy.
 * MailSchedule instead saves and mails the full file after a warning, and FailingFiles keeps
 * written files in memory so copies can be loaded back.
 */
#include "core/reports/viewer_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "failing_files.h"
#include "report_month.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::FailingFiles;
using testing::ReportMonth;
using testing::ScriptedDesktop;
using testing::TempFolder;

// Shown when the schedule's own file, or a file in a copy folder, cannot be created.
constexpr const char* kUnableToCreate =
    "Unable to create file. File may be Read Only or In use by Another Application. Use Save As "
    "to Save as a new name";

// A desktop whose mail program is missing.
class NoMailDesktop : public ScriptedDesktop {
  public:
    // Records the path asked for and reports failure with the error text, which may be empty.
    MailResult MailFile(const std::string& path) override {
        mailed.push_back(path);
        return {false, error};
    }
    std::string error;
};

class CopyTest : public ::testing::Test {
  protected:
    // Gives A SMITH each kind of personal data, and gives C BROWN, the schedule file and the undo
    // history their own data. Marking the schedule modified makes each command save its own file.
    // The requests sit inside the month (7), just after it (31) and at index 61, which shows how
    // far each copy clears them.
    void SetUp() override {
        TPilot& smith = month_.Row(0);
        smith.phone1 = "604-555-0101";
        smith.phone2 = "778-555-0102";
        smith.quickNotes = "prefers mornings";
        smith.pairingFilterText = "V81";
        smith.bidText = "8101 8102";
        smith.dayLocked[2] = 1;
        smith.dayOffRequest[7] = 3;
        smith.dayOffRequest[31] = 5;  // after the month
        smith.dayOffRequest[61] = 4;  // the last day the tables hold
        month_.Row(2).quickNotes = "second notes";
        month_.schedule.fileNotes = "shared notes";
        month_.schedule.undoHistory.Record(0, 0, 2, ActionKind::Assigned);
        month_.schedule.modified = 1;

        // Each board callback appends to events_, so tests can check the order of report, close
        // and reopen. The windows handed to the reopen are kept for checking.
        board_.windows = {true, false, false};
        board_.showWarningsReport = [this] { events_.push_back("report"); };
        board_.closeBoard = [this] { events_.push_back("close"); };
        board_.reopenBoard = [this](const LoadResult& result) {
            events_.push_back(result.loaded ? "reopen" : "reopen failed");
            reopenedWindows_ = result.windows;
        };
    }

    ViewerExportDialog Dialog(FileKind kind) {
        // The stub logs itself, checks that the form was reset to PreBuild before it appears, then
        // picks the kind and accepts.
        return [this, kind](ViewerExportForm& form) {
            events_.push_back("dialog");
            EXPECT_EQ(form.kind, FileKind::PreBuild);
            form.kind = kind;
            return true;
        };
    }

    std::unique_ptr<TSchedule> Load(FileSystem& files, const std::string& path) {
        // Loads into a fresh schedule through the given file system and expects a load that
        // succeeds with no messages.
        auto loaded = std::make_unique<TSchedule>();
        loaded->DeleteAll();
        ScriptedDesktop desktop;
        EXPECT_TRUE(LoadSchedule(*loaded, path, files, desktop).loaded) << path;
        EXPECT_TRUE(desktop.messages.empty()) << path;
        return loaded;
    }

    // The personal data of SetUp, in `schedule` as far as it was kept.
    static void ExpectPersonalData(const TSchedule& schedule) {
        const TPilot& smith = schedule.employees[0];
        EXPECT_EQ(smith.phone1, "604-555-0101");
        EXPECT_EQ(smith.phone2, "778-555-0102");
        EXPECT_EQ(smith.quickNotes, "prefers mornings");
        EXPECT_EQ(smith.pairingFilterText, "V81");
        EXPECT_EQ(smith.bidText, "8101 8102");
        EXPECT_EQ(smith.dayLocked[2], 1);
        EXPECT_EQ(smith.dayOffRequest[7], 3);
        EXPECT_EQ(smith.dayOffRequest[31], 5);
        EXPECT_EQ(schedule.employees[2].quickNotes, "second notes");
        EXPECT_EQ(schedule.fileNotes, "shared notes");
        EXPECT_EQ(schedule.undoHistory.Size(), 1u);
    }

    // Checks all three rows, not only those SetUp filled, along with the undo history of a loaded
    // copy.
    static void ExpectStripped(const TSchedule& copy) {
        for (int r = 0; r < 3; ++r) {
            const TPilot& employee = copy.employees[static_cast<size_t>(r)];
            EXPECT_EQ(employee.phone1, "");
            EXPECT_EQ(employee.phone2, "");
            EXPECT_EQ(employee.quickNotes, "");
            EXPECT_EQ(employee.pairingFilterText, "");
            EXPECT_EQ(employee.bidText, "");
            EXPECT_EQ(employee.dayLocked[2], 0);
            EXPECT_EQ(employee.dayOffRequest[7], 0);
        }
        EXPECT_TRUE(copy.undoHistory.Empty());
        // The blocks themselves travel.
        EXPECT_EQ(copy.employees[0].dayPairing[2], 0);
        EXPECT_EQ(copy.employees[1].dayCode[29], "RB");
    }

    ReportMonth month_;
    CopyBoard board_;
    FailingFiles files_;
    ScriptedDesktop desktop_;
    std::vector<std::string> events_;
    OpenWindows reopenedWindows_;
};

TEST(ViewerCopyPathsTest, CopiesGoIntoTheirFolderNextToTheScheduleFile) {
    // The folder is everything before the last slash, the base drops only the last extension, and
    // the prefix goes in front: JUL.2025.jx2 gives Presked_JUL.2025.jxv. The company path keeps
    // the whole file name, extension included.
    EXPECT_EQ(ViewerFilePath("/b/APR.jx2", "Final_"), "/b/Viewer/Final_APR.jxv");
    EXPECT_EQ(ViewerFilePath("/b.x/OC09V8CA", "PreBuild_"), "/b.x/Viewer/PreBuild_OC09V8CA.jxv");
    EXPECT_EQ(ViewerFilePath("/b/JUL.2025.jx2", "Presked_"), "/b/Viewer/Presked_JUL.2025.jxv");
    EXPECT_EQ(CompanyFilePath("/b/APR.jx2"), "/b/Company/APR.jx2");
    EXPECT_EQ(CompanyFilePath("/b/APR.skd"), "/b/Company/APR.skd");
}

TEST(ViewerExportFormTest, OpensOnPreBuildAndNamesEachKind) {
    ViewerExportForm form;
    form.kind = FileKind::Final;
    // Load resets the kind to PreBuild whatever it held before. kKinds, kKindLabels and the
    // prefixes are matched by position.
    form.Load();
    EXPECT_EQ(form.kind, FileKind::PreBuild);
    const std::vector<std::string_view> prefixes = {"PreBuild_", "Presked_", "Final_"};
    for (size_t i = 0; i < ViewerExportForm::kKinds.size(); ++i) {
        form.kind = ViewerExportForm::kKinds[i];
        EXPECT_EQ(form.FilePrefix(), prefixes[i]) << ViewerExportForm::kKindLabels[i];
    }
}

// The copy leaves out the personal data and the file notes, and carries the
// kind in its tag; the schedule in memory has everything back afterwards.
TEST_F(CopyTest, ViewerCopyWithoutPersonalDataOrNotes) {
    // Answering No to the mail question ends the command without mailing.
    desktop_.Answer(Answer::No);
    ASSERT_TRUE(SaveForViewer(month_.schedule, desktop_, files_, board_, Dialog(FileKind::Final)));

    // The report comes before the dialog, and the board closes only after the dialog has been
    // accepted.
    EXPECT_EQ(events_, (std::vector<std::string>{"report", "dialog", "close", "reopen"}));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].text,
              "Viewer File Saved as /blocks/Viewer/Final_APR.jxv without personal data.\nDo you "
              "want to e-mail the jxv file now.");
    EXPECT_EQ(desktop_.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(desktop_.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(desktop_.mailed.empty());

    // The copy can be read back because FailingFiles keeps what was written.
    std::unique_ptr<TSchedule> copy = Load(files_, "/blocks/Viewer/Final_APR.jxv");
    EXPECT_EQ(copy->fileKind, FileKind::Final);
    ExpectStripped(*copy);
    EXPECT_EQ(copy->fileNotes, "");
    // Only the month's days lose their requests in the viewer copy.
    EXPECT_EQ(copy->employees[0].dayOffRequest[31], 5);
    EXPECT_EQ(copy->employees[0].dayOffRequest[61], 4);

    ExpectPersonalData(month_.schedule);
    // The own file was saved before the stripping, so it holds the personal data too.
    ExpectPersonalData(*Load(files_, "/blocks/APR.jx2"));
    EXPECT_EQ(month_.schedule.fileName, "/blocks/APR.jx2");
    EXPECT_EQ(month_.schedule.fileKind, FileKind::Working);
    // modified is back to 0 because the own file was saved and then reloaded.
    EXPECT_EQ(month_.schedule.modified, 0);
    EXPECT_EQ(month_.schedule.days[31].day, 2);  // the calendar runs past the month again
    // The windows passed back on reopen keep the pairing window open.
    EXPECT_TRUE(reopenedWindows_.pairings);
}

TEST_F(CopyTest, EachViewerKindWritesItsTag) {
    struct Case {
        FileKind kind;
        const char* path;
    };
    // PreSked's prefix is spelled Presked_. Each kind's file is loaded back so its tag can be
    // checked.
    for (const Case& c : {Case{FileKind::PreBuild, "/blocks/Viewer/PreBuild_APR.jxv"},
                          Case{FileKind::PreSked, "/blocks/Viewer/Presked_APR.jxv"}}) {
        ScriptedDesktop desktop;
        desktop.Answer(Answer::No);
        ASSERT_TRUE(SaveForViewer(month_.schedule, desktop, files_, board_, Dialog(c.kind)));
        EXPECT_EQ(Load(files_, c.path)->fileKind, c.kind) << c.path;
    }
}

// The company copy is an ordinary schedule file that keeps the file notes;
// requests go on every day up to 30 days after the month.
TEST_F(CopyTest, CompanyCopyKeepsTheFileNotes) {
    // Answering Yes to the mail question sends the company copy.
    desktop_.Answer(Answer::Yes);
    ASSERT_TRUE(SaveForCompany(month_.schedule, desktop_, files_, board_));

    // The company command has no export dialog.
    EXPECT_EQ(events_, (std::vector<std::string>{"report", "close", "reopen"}));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].text,
              "File Saved as /blocks/Company/APR.jx2 without personal data.\nDo you want to "
              "e-mail the jx2 file now.");
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(desktop_.mailed, std::vector<std::string>{"/blocks/Company/APR.jx2"});

    std::unique_ptr<TSchedule> copy = Load(files_, "/blocks/Company/APR.jx2");
    EXPECT_EQ(copy->fileKind, FileKind::Working);
    ExpectStripped(*copy);
    EXPECT_EQ(copy->fileNotes, "shared notes");
    // Index 31 lies within dayCount + 30, so its request is cleared here, though the viewer copy
    // keeps it.
    EXPECT_EQ(copy->employees[0].dayOffRequest[31], 0);
    EXPECT_EQ(copy->employees[0].dayOffRequest[61], 4);  // day 61 is past dayCount + 30

    ExpectPersonalData(month_.schedule);
}

// The question names the copy as a ".jx2" file; the mail carries the file
// that was written.
TEST_F(CopyTest, CompanyCopyOfAnotherExtensionMailsTheFileWritten) {
    month_.schedule.fileName = "/blocks/APR.skd";
    desktop_.Answer(Answer::Yes);
    ASSERT_TRUE(SaveForCompany(month_.schedule, desktop_, files_, board_));
    EXPECT_EQ(desktop_.MessageTexts().at(0),
              "File Saved as /blocks/Company/APR.jx2 without personal data.\nDo you want to "
              "e-mail the jx2 file now.");
    EXPECT_EQ(desktop_.mailed, std::vector<std::string>{"/blocks/Company/APR.skd"});
    // The copy keeps the .skd extension from CompanyFilePath, even though the question names a
    // .jx2 file.
    EXPECT_TRUE(files_.Exists("/blocks/Company/APR.skd"));
}

TEST_F(CopyTest, ScheduleWithoutAFolderStopsAfterTheReport) {
    // A bare file name has no folder to hold a Viewer or Company folder.
    month_.schedule.fileName = "APR.jx2";
    EXPECT_FALSE(SaveForViewer(month_.schedule, desktop_, files_, board_, Dialog(FileKind::Final)));
    EXPECT_FALSE(SaveForCompany(month_.schedule, desktop_, files_, board_));
    // Each command shows the warnings report before it checks the name, and no dialog, close or
    // reopen follows.
    EXPECT_EQ(events_, (std::vector<std::string>{"report", "report"}));
    ASSERT_EQ(desktop_.messages.size(), 2u);
    for (const Message& message : desktop_.messages) {
        EXPECT_EQ(message.text, "File Must be Named First, Select Save As");
        EXPECT_EQ(message.caption, "File Error");
        EXPECT_EQ(message.icon, MessageIcon::Information);
    }
    EXPECT_TRUE(files_.files.files.empty());
    ExpectPersonalData(month_.schedule);
}

TEST_F(CopyTest, CancelledDialogWritesNothing) {
    // A dialog returning false cancels the command; modified stays 1, so the own file was not
    // saved either.
    EXPECT_FALSE(SaveForViewer(month_.schedule, desktop_, files_, board_,
                               [](ViewerExportForm&) { return false; }));
    EXPECT_TRUE(files_.files.files.empty());
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_EQ(month_.schedule.modified, 1);
}

// When the schedule's own file cannot be saved nothing is stripped: a reload
// would bring back the file as it was before the unsaved changes.
TEST_F(CopyTest, FailedSaveOfTheOwnFileLeavesTheScheduleAsItWas) {
    // Only the schedule's own file fails to write.
    files_.failingPath = "/blocks/APR.jx2";
    EXPECT_FALSE(SaveForViewer(month_.schedule, desktop_, files_, board_, Dialog(FileKind::Final)));
    EXPECT_FALSE(SaveForCompany(month_.schedule, desktop_, files_, board_));
    EXPECT_EQ(desktop_.MessageTexts(),
              (std::vector<std::string>{kUnableToCreate, kUnableToCreate}));
    // The viewer command fails after its dialog and the company command right after its report.
    // The board is never closed, so nothing reopens.
    EXPECT_EQ(events_, (std::vector<std::string>{"report", "dialog", "report"}));
    EXPECT_TRUE(files_.files.files.empty());
    ExpectPersonalData(month_.schedule);
    EXPECT_EQ(month_.schedule.modified, 1);
}

// A copy that cannot be written is reported, and the reload still brings
// the personal data back; no mail is offered.
TEST_F(CopyTest, FailedCopyIsReportedAndTheScheduleComesBack) {
    struct Case {
        const char* failingPath;
        bool viewer;
    };
    // files_ and events_ are shared across iterations, so failingPath is replaced and events
    // cleared to keep each case separate.
    for (const Case& c : {Case{"/Viewer/", true}, Case{"/Company/", false}}) {
        ScriptedDesktop desktop;
        files_.failingPath = c.failingPath;
        files_.failWith = WriteStatus::WriteFailed;
        events_.clear();
        EXPECT_FALSE(c.viewer ? SaveForViewer(month_.schedule, desktop, files_, board_,
                                              Dialog(FileKind::Final))
                              : SaveForCompany(month_.schedule, desktop, files_, board_));
        EXPECT_EQ(desktop.MessageTexts(),
                  std::vector<std::string>{
                      "Error Saving File. Disk may be Full. Try Saving to Another Location"});
        // The reload still runs after the failed copy, and it restores the personal data checked
        // next.
        EXPECT_EQ(events_.back(), "reopen");
        ExpectPersonalData(month_.schedule);
    }
}

TEST_F(CopyTest, WithoutABoardReportTheListDialogShowsIt) {
    // With no report callback on the board, the command shows the report in the desktop's list
    // dialog instead.
    board_.showWarningsReport = nullptr;
    desktop_.Answer(Answer::No);
    ASSERT_TRUE(SaveForCompany(month_.schedule, desktop_, files_, board_));
    ASSERT_EQ(desktop_.lists.size(), 1u);
    EXPECT_EQ(desktop_.lists[0].title, "Tallowbright Exceptions and Warnings Report");
    EXPECT_EQ(desktop_.lists[0].lines.at(0), "------- EXCEPTIONS -------");
}

TEST_F(CopyTest, MailThatCannotBeSentIsShownNotReportedAsSent) {
    NoMailDesktop desktop;
    desktop.error = "No mail program is set up (xdg-email found no mail client).";
    desktop.Answer(Answer::Yes);
    // The viewer command still returns true when the mail fails. The failure appears as a second
    // message after the question, carrying the desktop's error text.
    EXPECT_TRUE(SaveForViewer(month_.schedule, desktop, files_, board_, Dialog(FileKind::Final)));
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, desktop.error);
    EXPECT_EQ(desktop.messages[1].caption, "Tallowbright");
    EXPECT_EQ(desktop.mailed, std::vector<std::string>{"/blocks/Viewer/Final_APR.jxv"});
}

TEST_F(CopyTest, ViewerCopyOnDisk) {
    TempFolder folder;
    // With a real folder, the command must create the Viewer folder itself.
    month_.schedule.fileName = folder / "APR.jx2";
    desktop_.Answer(Answer::No);
    ASSERT_TRUE(
        SaveForViewer(month_.schedule, desktop_, LocalFiles(), board_, Dialog(FileKind::Final)));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "Viewer" / "Final_APR.jxv"));
    EXPECT_EQ(Load(LocalFiles(), folder / "Viewer/Final_APR.jxv")->fileKind, FileKind::Final);
    ExpectPersonalData(month_.schedule);

    // An existing folder is fine; a file in its place is a save failure.
    ScriptedDesktop again;
    again.Answer(Answer::No);
    EXPECT_TRUE(
        SaveForViewer(month_.schedule, again, LocalFiles(), board_, Dialog(FileKind::Final)));
    // A plain file named Company stands where the company folder would be created.
    TempFolder::Write(folder / "Company", "not a folder");
    ScriptedDesktop blocked;
    EXPECT_FALSE(SaveForCompany(month_.schedule, blocked, LocalFiles(), board_));
    EXPECT_EQ(blocked.MessageTexts(), std::vector<std::string>{kUnableToCreate});
    ExpectPersonalData(month_.schedule);
}

class MailTest : public CopyTest {};

TEST_F(MailTest, ModifiedScheduleIsSavedThenSentAfterTheWarning) {
    desktop_.Answer(Answer::Yes);
    // Answering Yes to the warning lets the modified schedule be saved, then mailed with its
    // personal data.
    EXPECT_TRUE(MailSchedule(month_.schedule, desktop_, files_, board_.windows));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].text,
              "This email file will include all personal data.\n Use Export feature for Saving "
              "without personal data.\n Do you want to Continue?");
    EXPECT_EQ(desktop_.messages[0].caption, "Tallowbright");
    EXPECT_EQ(desktop_.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(desktop_.mailed, std::vector<std::string>{"/blocks/APR.jx2"});
    EXPECT_EQ(month_.schedule.modified, 0);
    ExpectPersonalData(*Load(files_, "/blocks/APR.jx2"));
}

TEST_F(MailTest, NoSendsNothing) {
    month_.schedule.modified = 0;
    desktop_.Answer(Answer::No);
    // The warning is declined on an unmodified schedule, so the command returns false and writes
    // nothing.
    EXPECT_FALSE(MailSchedule(month_.schedule, desktop_, files_, board_.windows));
    EXPECT_TRUE(desktop_.mailed.empty());
    EXPECT_TRUE(files_.files.files.empty());  // nothing to save
}

TEST_F(MailTest, FailedSaveSendsNothing) {
    files_.failingPath = "APR";
    // No answer is scripted and the only message is the save error, so the save happens before the
    // warning.
    EXPECT_FALSE(MailSchedule(month_.schedule, desktop_, files_, board_.windows));
    EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{kUnableToCreate});
    EXPECT_TRUE(desktop_.mailed.empty());
}

TEST_F(MailTest, UnsentMailShowsWhy) {
    NoMailDesktop desktop;
    desktop.Answer(Answer::Yes);
    // Unlike SaveForViewer, a failed mail makes the result false. With an empty error text, the
    // command shows its own text with an exclamation icon.
    EXPECT_FALSE(MailSchedule(month_.schedule, desktop, files_, board_.windows));
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, "No mail program is set up.");
    EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Exclamation);
}

TEST_F(MailTest, UntitledScheduleIsNotSent) {
    // An untitled schedule is refused without any message, not even the warning.
    month_.schedule.untitled = 1;
    EXPECT_FALSE(MailSchedule(month_.schedule, desktop_, files_, board_.windows));
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_TRUE(desktop_.mailed.empty());
}

}  // namespace
}  // namespace tallow
