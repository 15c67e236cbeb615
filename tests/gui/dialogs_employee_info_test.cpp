// "Employee Info" on a generated month: what it shows for each crew group,
// what OK stores, the refusals that keep it open, Cancel, and what each edit
// lets the user type.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <string>
#include <tuple>
#include <vector>

#include "dialog_test_support.h"
#include "employee_info_fixture.h"
#include "frame_fixture.h"
#include "gui/dialogs/qt_board_dialogs.h"

namespace tallow {
namespace {

using testing::EmployeeInfoDialogTest;
using testing::Press;

// Searches every descendant group box, not just direct children, and answers true on the first one
// whose title matches exactly.
bool ShowsGroup(QWidget& parent, const QString& title) {
    for (QGroupBox* box : parent.findChildren<QGroupBox*>()) {
        if (box->title() == title) {
            return true;
        }
    }
    return false;
}

// Collects the caption of every descendant radio button in the order findChildren yields them, so
// the qualification captions are compared as an ordered list.
std::vector<std::string> RadioCaptions(QWidget& parent) {
    std::vector<std::string> captions;
    for (QRadioButton* radio : parent.findChildren<QRadioButton*>()) {
        captions.push_back(radio->text().toStdString());
    }
    return captions;
}

// The captions that change with the crew status: the qualification radio buttons, the title of the
// flags group and the caption of its first check box.
struct GroupCaptions {
    const char* status;
    std::vector<std::string> qualifications;
    const char* flags;
    const char* firstFlag;
};

TEST_F(EmployeeInfoDialogTest, ShowsTheRecordWithItsCrewGroupsCaptions) {
    const GroupCaptions groups[] = {
        {"CA", {"None", "LTC", "Check B", "Checker", "LTC and TP"}, "Flags", "65+"},
        {"FA", {"None", "LTC", "No Fams", "Checker", "LTC and TP"}, "F/A Language", "FR"},
    };
    // Each status rebuilds the month with that status and fills one record with the same values,
    // so both groups are checked against identical data.
    for (const GroupCaptions& group : groups) {
        SCOPED_TRACE(group.status);
        Build(group.status);
        TPilot& e = Employee();
        e.name = "SMITH J";
        e.employeeNumber = 123456;
        // 1440 + 390 minutes is one day and 06:30; the test expects it shown as "2:06:30".
        // Likewise 125 minutes shows as "02:05".
        e.legalCheckIn = 1440 + 390;
        e.carryInCredit = 125;
        e.timeBank = 6000;  // wider than the edit's picture, shown whole
        // 2 selects the third radio button, the one the test finds through
        // group.qualifications[2].
        e.specialQualification = 2;
        // 1 ticks the first flag check box and leaves Med clear.
        e.ageMedFlags = 1;
        e.noTZ = 1;
        // The \r\n pair appears as a single line break in the editor.
        e.quickNotes = "Call first\r\nthen mail";
        // A '+' ends each result line and is not shown, so this text becomes two list rows and
        // "60/7 OK+" becomes one. An empty warnings text gives an empty list.
        e.illegalitiesText = " Consec Days On 3 4+ French Pair  12+";
        e.warningsText = "";
        e.carsText = "60/7 OK+";
        EmployeeInfoDialog& shown = Open();

        EXPECT_EQ(shown.windowTitle(), "Employee Info");
        for (const char* label :
             {"Emp #", "Day:Hr:Min Legal for Checkin at", "Credit In", "Extra Credits",
              "Draft Credits", "Time Bank", "Training at Home",
              "Quick Notes for this month:", "Min Days Off", "Min Blk", "Max Blk", "Duty Start",
              "Time on Duty", "Daily Hard Time", "Pairing Start", "Pairing TAFB", "Illegalities",
              "Warnings", "CARs 60/7 or 70/7 Rule Checking Results"}) {
            EXPECT_TRUE(testing::ShowsLabel(shown, QString::fromLatin1(label))) << label;
        }
        for (const char* button :
             {"OutsideW", "Check If Bid Reserve or LOA", group.firstFlag, "Med", "TRN", "No TZ",
              "No YCG", "Blk Complete", "Reset to Default", "Reduced Block",
              "Worked This Day Gray = Res", "CARS Duty"}) {
            EXPECT_NE(testing::FindButton(shown, QString::fromLatin1(button)), nullptr) << button;
        }
        for (const char* title : {"Special Qualifications", group.flags, "Filtering",
                                  "Default Settings Override", "Previous Month Data"}) {
            EXPECT_TRUE(ShowsGroup(shown, QString::fromLatin1(title))) << title;
        }
        EXPECT_EQ(RadioCaptions(shown), group.qualifications);
        EXPECT_TRUE(testing::FindButton(shown, QString::fromStdString(group.qualifications[2]))
                        ->isChecked());
        EXPECT_TRUE(testing::FindButton(shown, QString::fromLatin1(group.firstFlag))->isChecked());
        EXPECT_FALSE(testing::FindButton(shown, QStringLiteral("Med"))->isChecked());
        EXPECT_TRUE(testing::FindButton(shown, QStringLiteral("No TZ"))->isChecked());

        EXPECT_EQ(Shown("Name"), "SMITH J");
        EXPECT_EQ(Shown("Emp #"), "123456");
        EXPECT_EQ(Shown("Day:Hr:Min Legal for Checkin at"), "2:06:30");
        EXPECT_EQ(Shown("Credit In"), "02:05");
        EXPECT_EQ(Shown("Time Bank"), "100:00");
        EXPECT_EQ(shown.QuickNotes().toPlainText(), "Call first\nthen mail");
        // Returns "?" when no list sits beside the caption, so a missing list fails the comparison
        // instead of dereferencing null.
        const auto lines = [&](const char* caption) {
            auto* list = testing::Labelled<QListWidget>(shown, QString::fromLatin1(caption));
            return list != nullptr ? testing::ListLines(*list) : std::vector<std::string>{"?"};
        };
        EXPECT_EQ(lines("Illegalities"),
                  (std::vector<std::string>{" Consec Days On 3 4", " French Pair  12"}));
        EXPECT_EQ(lines("Warnings"), std::vector<std::string>{});
        EXPECT_EQ(lines("CARs 60/7 or 70/7 Rule Checking Results"),
                  std::vector<std::string>{"60/7 OK"});
        // Cancel is expected as the last push button in the order findChildren returns them.
        EXPECT_EQ(testing::PushButtonCaptions(shown).back(), "Cancel");
    }
}

// Trainee, Block Complete and the notes start from known values, so the presses and typing below
// have a definite result.
TEST_F(EmployeeInfoDialogTest, OkStoresWhatWasTypedAndTicked) {
    Employee().trainee = 0;
    Employee().blockComplete = 0;
    Employee().quickNotes = "old";
    Open();
    Type("Name", "ABEL ANNE");
    Type("Day:Hr:Min Legal for Checkin at", "2:06:30");
    // Draft credits are read as hours, so 2.5 is stored as 150 minutes; Time Bank 12:15 is stored
    // as 735.
    Type("Draft Credits", "2.5");
    Type("Time Bank", "12:15");
    Press(*dialog, QStringLiteral("TRN"));
    Press(*dialog, QStringLiteral("Blk Complete"));
    QPlainTextEdit& notes = dialog->QuickNotes();
    // Ctrl+End puts the cursor after "old", so the typed line is added after the old text instead
    // of replacing it or going before it.
    QTest::keyClick(&notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&notes, Qt::Key_Return);
    QTest::keyClicks(&notes, QStringLiteral("new"));
    Press(*dialog, QStringLiteral("OK"));

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Employee().name, "ABEL ANNE");
    EXPECT_EQ(Employee().legalCheckIn, 1440 + 390);
    EXPECT_EQ(Employee().draftCredits, 150);
    EXPECT_EQ(Employee().timeBank, 735);
    EXPECT_EQ(Employee().trainee, 1);
    EXPECT_EQ(Employee().blockComplete, 1);
    EXPECT_EQ(Employee().quickNotes, "old\r\nnew") << "the notes keep the file's line ends";
    EXPECT_TRUE(desktop.messages.empty());
}

// A typed name stops at 15 characters (see EditsTakeOnlyWhatTheirFieldHolds), yet a 19-character
// name loaded from the record is shown and stored unchanged.
TEST_F(EmployeeInfoDialogTest, ALongerNameFromTheRosterIsKeptWhole) {
    Employee().name = "VANDERHOOGSTRATEN J";  // 19 characters
    Open();
    EXPECT_EQ(Shown("Name"), "VANDERHOOGSTRATEN J");
    Press(*dialog, QStringLiteral("OK"));
    EXPECT_EQ(Employee().name, "VANDERHOOGSTRATEN J");
}

// One refused value: the edit and the text typed into it, whether a Yes must be queued first, and
// the exact message expected last.
struct Refusal {
    const char* name;
    const char* caption;  // the edit typed into
    std::string typed;
    bool asksToChangeTheNumber;
    std::string message;
};

TEST_F(EmployeeInfoDialogTest, ARefusedValueKeepsTheDialogOpenAndTheRecord) {
    // The next row's employee number is already in use; the last refusal types it into Emp #.
    const TPilot& other = month->employees[kRow + 1];
    const Refusal refusals[] = {
        {"empty name", "Name", "", false, "Pilot Name Error"},
        {"minutes above 59", "Extra Credits", "12:75", false,
         "C/I Days > 5 or Hr:Min not correct on one field"},
        {"check-in hour above 23", "Day:Hr:Min Legal for Checkin at", "2:24:00", false,
         "C/I Days > 5 or Hr:Min not correct on one field"},
        {"duty start of last month's day", "Duty Start", "24:00", false, " ,Duty Start Time Error"},
        {"employee number in use", "Emp #", std::to_string(other.employeeNumber), true,
         "You Have Entered an Employee Number that is being used by " + other.name +
             ". Enter a Valid Number"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Each case gets a fresh month and an empty message list, so messages.back() can only be
        // this case's refusal and the saved values come from the untouched record.
        Build();
        desktop.messages.clear();
        const std::string name = Employee().name;
        const int32_t number = Employee().employeeNumber;
        const int32_t carryIn = Employee().carryInCredit;
        Open();
        Type(refusal.caption, refusal.typed.c_str());
        // A valid value typed beside the refused one is not stored either.
        Type("Credit In", "22:22");
        if (refusal.asksToChangeTheNumber) {
            // Queues a Yes for the question that the number change raises, so OK goes on to the
            // in-use check.
            desktop.Answer(Answer::Yes);
        }
        Press(*dialog, QStringLiteral("OK"));

        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages.back().text, refusal.message);
        EXPECT_EQ(Employee().name, name);
        EXPECT_EQ(Employee().employeeNumber, number);
        EXPECT_EQ(Employee().carryInCredit, carryIn);
        // Closes the dialog, which is still open, so the next case starts with a new one.
        dialog->reject();
    }
}

TEST_F(EmployeeInfoDialogTest, CancelLeavesTheRecordAsItWas) {
    const TPilot& e = Employee();
    const auto image = [&e] {
        // Snapshots every field the actions below could touch, history included, so one comparison
        // shows that Cancel wrote none of them; e is a reference, so each call reads the record as
        // it stands.
        return std::tuple(e.name, e.employeeNumber, e.carryInCredit, e.trainee, e.blockComplete,
                          e.reserveBidder, e.specialQualification, e.maxBlockOverride,
                          e.minBlockOverride, e.minDaysOffOverride, e.quickNotes, e.history);
    };
    const auto before = image();
    Open();
    Type("Name", "SOMEONE ELSE");
    Type("Credit In", "9:09");
    Press(*dialog, QStringLiteral("TRN"));
    Press(*dialog, QStringLiteral("Check If Bid Reserve or LOA"));
    Press(*dialog, QStringLiteral("Checker"));
    Press(*dialog, QStringLiteral("Reduced Block"));
    QTest::keyClicks(&dialog->QuickNotes(), QStringLiteral("note"));
    Press(*dialog, QStringLiteral("Cancel"));

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(image() == before);
}

struct Typing {
    const char* caption;
    const char* typed;
    const char* shown;
};

// Each edit filters as the user types. Names stop at 15 characters. Emp # keeps digits and a
// leading minus, up to 9 characters. The check-in day takes one digit. Credit In and Duty Start
// take two hour digits, so "123:45" becomes "12:45", while Pairing TAFB takes three. Time Bank
// accepts 99:99 as typed.
TEST_F(EmployeeInfoDialogTest, EditsTakeOnlyWhatTheirFieldHolds) {
    const Typing typings[] = {
        {"Name", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"Emp #", "12ab-34", "1234"},
        {"Emp #", "-1", "-1"},
        {"Emp #", "12345678901", "123456789"},
        {"Day:Hr:Min Legal for Checkin at", "12:06:30", "1:06:30"},
        {"Credit In", "1a2:3x4", "12:34"},
        {"Credit In", "123:45", "12:45"},
        {"Extra Credits", "7:5", "7:5"},
        {"Draft Credits", "2x.5:", "2.5:"},
        {"Time Bank", "99:99", "99:99"},
        {"Training at Home", "1;30", "13"},
        {"Pairing TAFB", "123:45", "123:45"},
        {"Duty Start", "123:45", "12:45"},
    };
    Open();
    // All the edits are typed in one dialog. Type replaces an edit's text, as the three Emp # rows
    // show, so earlier rows do not affect later ones.
    for (const Typing& typing : typings) {
        SCOPED_TRACE(std::string(typing.caption) + " <- " + typing.typed);
        Type(typing.caption, typing.typed);
        EXPECT_EQ(Shown(typing.caption), typing.shown);
    }
}

struct NotesCase {
    const char* name;
    std::string typed;
    std::string kept;  // as the record would store it
};

TEST_F(EmployeeInfoDialogTest, QuickNotesStopAtTheRecordsLength) {
    // The notes hold 499 characters, and each line end counts as two because the record stores
    // \r\n. So 505 letters keep 499, and 497 letters plus a line end fill all 499, which drops
    // "xy".
    const NotesCase cases[] = {
        {"plain text", std::string(505, 'n'), std::string(499, 'n')},
        {"a line end counts two", std::string(497, 'n') + "\nxy", std::string(497, 'n') + "\r\n"},
        {"short notes", "one\ntwo", "one\r\ntwo"},
    };
    for (const NotesCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The notes are cleared before each Open, so the limit is measured on the typed text
        // alone.
        Employee().quickNotes.clear();
        Open();
        // Line by line: QTest types no line feed character.
        const QStringList lines = QString::fromStdString(test.typed).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(&dialog->QuickNotes(), Qt::Key_Return);
            }
            QTest::keyClicks(&dialog->QuickNotes(), lines[i]);
        }
        // The editor shows bare line feeds, so the stored form's \r\n is folded before comparing.
        QString expected = QString::fromStdString(test.kept);
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(dialog->QuickNotes().toPlainText(), expected);
        // Closes this dialog so the next case opens a fresh one.
        dialog->reject();
    }
}

// Runs the dialog through QtBoardDialogs. The hook presses Blk Complete and then the button, and
// the run must return true and keep the toggled flag only for OK.
TEST_F(EmployeeInfoDialogTest, TheBoardsRunAnswersTrueForOkAndFalseForCancel) {
    QWidget frame;
    frame.resize(800, 600);
    frame.show();
    QtBoardDialogs dialogs(&frame);
    for (const char* button : {"Cancel", "OK"}) {
        SCOPED_TRACE(button);
        // Each round gets a fresh form, loaded before the run, so the OK round does not start from
        // the Cancel round's form.
        form = std::make_unique<EmployeeInfoForm>(*month, desktop, kRow);
        ASSERT_TRUE(form->Load());
        testing::OnNextDialog([button](QDialog& shown) {
            EXPECT_NE(qobject_cast<EmployeeInfoDialog*>(&shown), nullptr);
            EXPECT_EQ(shown.windowTitle(), "Employee Info");
            Press(shown, QStringLiteral("Blk Complete"));
            Press(shown, QString::fromLatin1(button));
        });
        // Read before the run, so the comparison shows whether the press on Blk Complete reached
        // the record.
        const int32_t before = Employee().blockComplete;
        const bool ok = std::string(button) == "OK";
        EXPECT_EQ(dialogs.RunEmployeeInfoDialog(*form), ok);
        EXPECT_EQ(Employee().blockComplete != before, ok);
    }
}

}  // namespace
}  // namespace tallow
