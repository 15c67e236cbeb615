// File New on the frame: the wizard dialog driven step by step with real
// clicks, the generator's files coming from a scripted file chooser. The
// month it makes must be the month the command line's "new" makes from the
// same files.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/files/schedule_file.h"
#include "core/import/new_file_wizard_form.h"
#include "core/import/pairing_import.h"
#include "core/model/setup_month_form.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/command_menus.h"
#include "gui/dialogs/setup_month_dialog.h"
#include "sample/sample_files.h"
#include "support/wizard_answers.h"

namespace tallow::testing {
namespace {

// Clicks OK through the dialog's button box when it has a button in the Ok role. A dialog without
// such a box falls back to Press on a button captioned "OK", so both kinds close the same way.
void ClickOk(QDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QAbstractButton* ok = box != nullptr ? box->button(QDialogButtonBox::Ok) : nullptr;
    if (ok == nullptr) {
        Press(dialog, QStringLiteral("OK"));
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The instructions are read from the first plain-text edit among the wizard's children, and are
// compared against kWizardInstructions entry by entry.
std::string Instructions(QDialog& wizard) {
    return wizard.findChild<QPlainTextEdit*>()->toPlainText().toStdString();
}

// Counts labels whose whole text equals `text`. The tests count the file status labels with it:
// four read "Not Loaded" when the wizard opens and four read "Done" at its end.
int LabelsReading(QDialog& wizard, const QString& text) {
    int count = 0;
    for (QLabel* label : wizard.findChildren<QLabel*>()) {
        count += label->text() == text ? 1 : 0;
    }
    return count;
}

// A caption with no button counts as disabled, so a missing button and a greyed one read the same.
bool Enabled(QDialog& wizard, const char* caption) {
    QAbstractButton* button = FindButton(wizard, QString::fromLatin1(caption));
    return button != nullptr && button->isEnabled();
}

class NewFileWizardTest : public FrameTest {
  protected:
    // Every generated file of the month is written under Inputs() before each test. The wizard's
    // scripted choosers and the command line then read the same files.
    NewFileWizardTest() : month(sample::BuildSampleMonth(Options())) {
        // The dates dialog then starts on the generated month, April 2027.
        clock.Set(DateTime{Date::FromDmy(12, 3, 2027), 9, 30, 0});
        // WriteSampleFiles reports failure through `error`, which must stay empty.
        std::string error;
        sample::WriteSampleFiles(sample::AllSampleFiles(month), Inputs(), error);
        EXPECT_TRUE(error.empty()) << error;
    }

    // Fixed options, including seed 11, make the generated month the same on every run. The final
    // checks compare the frame's employee and seat counts with what this month selected.
    static sample::SampleOptions Options() {
        sample::SampleOptions options;
        options.employees = 24;
        options.pairings = 16;
        options.seed = 11;
        return options;
    }

    // Inputs() is the "in" folder under the test's folder, and In() joins a file name to it.
    std::string Inputs() const { return folder / "in"; }
    std::string In(const std::string& name) const { return Inputs() + "/" + name; }

    // The command line's "new" on the same files; the file it wrote.
    std::string RunCommandLineNew() {
        const std::string out = folder / "cli.jx2";
        // The configuration, home and XDG folders point inside the test's folder, so the child
        // process keeps its settings there rather than in the user's own folders.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALLOW_CONFIG_DIR", QString::fromStdString(folder / "cli-config"));
        environment.insert("HOME", QString::fromStdString(folder / "cli-home"));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(folder / "cli-home/config"));
        environment.insert("XDG_STATE_HOME", QString::fromStdString(folder / "cli-home/state"));
        QProcess cli;
        cli.setProcessEnvironment(environment);
        QStringList arguments;
        // These arguments mirror the wizard's answers: April 2027, base YYZ, equipment DH8, status
        // CA, and each generator file taken from Inputs().
        for (const std::string& argument : {std::string("new"),
                                            out,
                                            std::string("--month"),
                                            std::string("2027-04"),
                                            std::string("--base"),
                                            std::string("YYZ"),
                                            std::string("--eqp"),
                                            std::string("DH8"),
                                            std::string("--status"),
                                            std::string("CA"),
                                            std::string("--toolbox"),
                                            In(sample::ToolboxFileName(month)),
                                            std::string("--roster"),
                                            In(sample::RosterFileName(month)),
                                            std::string("--absences"),
                                            In(sample::AbsencesFileName(month)),
                                            std::string("--activity"),
                                            In(sample::ActivityFileName(month)),
                                            std::string("--prior-pairings"),
                                            In(sample::PriorPairingFileName(month)),
                                            std::string("--pairings"),
                                            In(sample::PrgFileName(month)),
                                            std::string("--lis"),
                                            In(sample::LisFileName(month))}) {
            arguments << QString::fromStdString(argument);
        }
        // The wait allows up to 120000 ms. A timeout, an abnormal exit or a non-zero exit code
        // fails the test, and the child's standard error is printed.
        cli.start(QStringLiteral(TALLOW_CLI_PATH), arguments);
        EXPECT_TRUE(cli.waitForFinished(120000));
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return out;
    }

    // File New up to the wizard, whose dialog `drive` then works.
    void FileNew(std::function<void(QDialog&)> drive) {
        // Queues a Yes for the next message the scripted desktop is asked to show.
        desktop.Answer(Answer::Yes);
        // The wizard's wait is registered inside the dates dialog's handler and before its OK
        // click, because the wizard opens from that click.
        OnDialog(QStringLiteral("Set Start and End Dates for the New Month"),
                 [drive](QDialog& dates) {
                     OnDialog(QStringLiteral("Create a New File Wizard"), drive);
                     ClickOk(dates);
                 });
        // Raising the command starts the chain; the handlers above run as each dialog shows.
        mainFrame->Raise(cmd::kNew);
    }

    sample::SampleMonth month;
};

TEST_F(NewFileWizardTest, StepByStepMakesTheMonthTheCommandLineMakes) {
    // The command line runs first, so its file already exists before the frame starts with no
    // document.
    const std::string commandLineFile = RunCommandLineNew();
    MainFrame& frame = StartFrame(std::nullopt);
    const std::string saved = folder / "April DH8 Capt.jx2";
    // The answers feed the scripted choosers step by step from Inputs(), and give `saved` as the
    // path to save to.
    const WizardAnswers answers{month, Inputs(), saved};
    bool finished = false;

    FileNew([&](QDialog& wizard) {
        EXPECT_EQ(Instructions(wizard), kWizardInstructions[0]);
        EXPECT_EQ(LabelsReading(wizard, QStringLiteral("Not Loaded")), 4);
        EXPECT_FALSE(Enabled(wizard, "<< Back <<"));
        EXPECT_FALSE(Enabled(wizard, "Finished"));
        // YYZ starts checked. The presses set the same base, equipment and captain's status that
        // the command line is given.
        EXPECT_TRUE(FindButton<QRadioButton>(wizard, QStringLiteral("YYZ"))->isChecked());
        Press(wizard, QStringLiteral("YYZ"));
        Press(wizard, QStringLiteral("DH8"));
        Press(wizard, QStringLiteral("Capt"));

        // Each entry is the 1-based number of the instructions shown after Next on that step. For
        // example, after Next on step 4 the wizard shows number 8, that is kWizardInstructions[7].
        // After step 5 it shows number 7, that is kWizardInstructions[6].
        const int expectedText[] = {2, 3, 4, 5, 8, 7};
        for (int step = 0; step < NewFileWizardForm::kLastStep; ++step) {
            SCOPED_TRACE("Next on step " + std::to_string(step));
            // The step's answers are queued before Next is pressed, because the step's choosers
            // are asked during that press.
            answers.Queue(desktop, static_cast<NewMonthStep>(step), true);
            // Next on the crew-group step opens Setup Month, which is accepted as it stands.
            if (step == static_cast<int>(NewMonthStep::CrewGroup)) {
                OnDialog(QStringLiteral("Setup Month"), [](QDialog& setup) { ClickOk(setup); });
            }
            // Next on the pairings step shows a report listing under kPairingReportTitle. The
            // title is a string view, so it is built from its data and size.
            if (step == static_cast<int>(NewMonthStep::Pairings)) {
                OnDialog(QString::fromLatin1(kPairingReportTitle.data(),
                                             static_cast<int>(kPairingReportTitle.size())),
                         [](QDialog& listing) { ClickOk(listing); });
            }
            Press(wizard, QStringLiteral(">> Next >>"));
            EXPECT_EQ(Instructions(wizard),
                      kWizardInstructions.at(static_cast<size_t>(expectedText[step] - 1)));
            EXPECT_TRUE(Enabled(wizard, "<< Back <<"));
        }
        EXPECT_EQ(LabelsReading(wizard, QStringLiteral("Done")), 4);
        EXPECT_FALSE(Enabled(wizard, ">> Next >>"));
        ASSERT_TRUE(Enabled(wizard, "Finished"));
        // `finished` is set only after every check above has passed. The ASSERT outside therefore
        // proves the handler ran to its end, since a failed ASSERT inside the lambda only leaves
        // the lambda.
        finished = true;
        Press(wizard, QStringLiteral("Finished"));
    });

    ASSERT_TRUE(finished);
    EXPECT_TRUE(frame.Board().DocumentOpen());
    EXPECT_TRUE(frame.Board().BoardBuilt());
    EXPECT_EQ(frame.Menus().Kind(), MenuKind::Full);
    // The window title carries the path the wizard saved to.
    EXPECT_EQ(frame.windowTitle().toStdString(), "Tallowbright - " + saved);
    ASSERT_TRUE(std::filesystem::exists(saved));

    // The month, stored as the command line stores it, is the same byte for byte.
    const std::optional<std::string> wizardMonth =
        ScheduleBytes(Schedule(), FileKind::Working, OpenWindows{});
    ASSERT_TRUE(wizardMonth.has_value());
    const std::string commandLineMonth = TempFolder::Read(commandLineFile);
    EXPECT_EQ(wizardMonth->size(), commandLineMonth.size());
    EXPECT_TRUE(*wizardMonth == commandLineMonth);
    EXPECT_EQ(Schedule().employeeCount, month.SelectedEmployees());
    EXPECT_EQ(Schedule().SeatCount(), month.SelectedSeats());
}

TEST_F(NewFileWizardTest, ButtonsEditsAndSetupMonthThenCancel) {
    MainFrame& frame = StartFrame(std::nullopt);
    bool cancelled = false;

    FileNew([&](QDialog& wizard) {
        // Cabin crew choose no equipment.
        Press(wizard, QStringLiteral("FA / PU"));
        EXPECT_FALSE(FindButton<QRadioButton>(wizard, QStringLiteral("DH8"))->isEnabled());
        Press(wizard, QStringLiteral("F/O"));
        EXPECT_TRUE(FindButton<QRadioButton>(wizard, QStringLiteral("E75"))->isEnabled());

        // Typed names too short for a title are refused and the step stays.
        Press(wizard, QStringLiteral("Ignore Info above. Use This..."));
        // Four line edits are expected, and typing fills them in order. The first keeps only "YUL"
        // of "YULX", so it takes at most three characters.
        const QList<QLineEdit*> edits = wizard.findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 4);
        QTest::keyClicks(edits[0], QStringLiteral("YULX"));
        QTest::keyClicks(edits[1], QStringLiteral("CRJ"));
        QTest::keyClicks(edits[2], QStringLiteral("FO"));
        EXPECT_EQ(edits[0]->text(), QStringLiteral("YUL"));
        // Answers the refusal message that the next press of Next shows.
        desktop.Answer(Answer::Ok);
        Press(wizard, QStringLiteral(">> Next >>"));
        EXPECT_EQ(desktop.MessageTexts().back(),
                  "YULCRJFO Is Not a Valid Base/Eqp/Status/Pairing Combination");
        EXPECT_EQ(Instructions(wizard), kWizardInstructions[0]);

        // With the letter the step goes on; Setup Month shows its values and
        // stores a movement at once.
        QTest::keyClicks(edits[3], QStringLiteral("M"));
        desktop.Answer(Answer::Yes);
        desktop.ChooseFile(std::nullopt);
        OnDialog(QStringLiteral("Setup Month"), [&](QDialog& setup) {
            auto& dialog = static_cast<SetupMonthDialog&>(setup);
            // One right-arrow step moves the bar from 21 to 22. The schedule's setup holds 22 at
            // once, before OK is clicked, and a label shows it.
            QScrollBar& days = dialog.Bar(SetupBar::ReducedMinDaysOff);
            EXPECT_EQ(days.value(), 21);  // pilots' new-file value
            QTest::keyClick(&days, Qt::Key_Right);
            EXPECT_EQ(Schedule().setup[kReducedMinDaysOff], 22);
            EXPECT_TRUE(ShowsLabel(setup, QStringLiteral("22")));
            // The Global Information wait is registered before Info is pressed, because the press
            // opens that dialog.
            OnDialog(QStringLiteral("Global Information"), [](QDialog& info) { ClickOk(info); });
            Press(setup, QStringLiteral("Info"));
            ClickOk(setup);
        });
        Press(wizard, QStringLiteral(">> Next >>"));
        EXPECT_EQ(Instructions(wizard), kWizardInstructions[1]);
        EXPECT_EQ(Schedule().scheduleTitle, "YULCRJFOM");

        // Back shows the first step's instructions again and undoes nothing.
        Press(wizard, QStringLiteral("<< Back <<"));
        EXPECT_EQ(Instructions(wizard), kWizardInstructions[0]);
        EXPECT_EQ(Schedule().scheduleTitle, "YULCRJFOM");

        cancelled = true;
        Press(wizard, QStringLiteral("Cancel"));
    });

    ASSERT_TRUE(cancelled);
    // Cancel leaves no open document and the short menus. The title and the setup value stored by
    // the earlier steps remain, and the settings hold 1 under BuildingStatus.
    EXPECT_FALSE(frame.Board().DocumentOpen());
    EXPECT_EQ(frame.Menus().Kind(), MenuKind::Short);
    EXPECT_EQ(Schedule().scheduleTitle, "YULCRJFOM");
    EXPECT_EQ(Schedule().setup[kReducedMinDaysOff], 22);
    EXPECT_EQ(frame.AppSettings().Number(keys::BuildingStatus), 1);
}

}  // namespace
}  // namespace tallow::testing
