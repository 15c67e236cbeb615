/*
 * Drives the dialog that loads only pairings from a PRG file, checking that its fields mirror the
 * form and filter what is typed, and that edits reach the form only on OK. The fixture builds a
 * sample schedule and puts one generated sample file at a fixed path in memory. It also gives the
 * form two board actions that only count calls. Each loading test queues the chooser's answer on
 * the scripted desktop before pressing OK, because OK opens the chooser while the press is still
 * running.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

#include "core/app/settings.h"
#include "core/import/load_pairs_only_form.h"
#include "dialog_test_support.h"
#include "gui/dialogs/load_pairs_only_dialog.h"
#include "sample/sample_files.h"
#include "support/memory_files.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::Press;

// One in-memory path serves as both the place the sample file is stored and the answer the chooser
// returns.
constexpr const char* kPrgPath = "/crew/APR27.PRG";

class LoadPairsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sample::SampleOptions options;  // YYZ captains: pairings Z8..., none of a base Q
        // A separate quiet desktop takes any messages raised while the sample is built, so the
        // scripted desktop's record starts empty for each test.
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(options, quiet);
        ASSERT_NE(month, nullptr);
        // The fourth generated sample file's text becomes the PRG file that the dialog loads.
        files.files[kPrgPath] = sample::SampleFiles(sample::BuildSampleMonth(options))[3].text;
        form = std::make_unique<LoadPairsOnlyForm>(
            *month, desktop, files, settings,
            LoadPairsOnlyForm::BoardActions{[this] { ++boardClosed; }, [this] { ++built; }});
        form->Load();
    }

    // Picks line edits by creation order; the typed values in the tests show that 0 is the base
    // code and 1 is the equipment code.
    QLineEdit& Edit(LoadPairsOnlyDialog& dialog, int index) {
        return *dialog.findChildren<QLineEdit*>().at(index);
    }

    testing::ScriptedDesktop desktop;
    testing::MemoryFiles files;
    Settings settings{"/config/tallow.ini", files, "/home/crew"};
    std::unique_ptr<TSchedule> month;
    std::unique_ptr<LoadPairsOnlyForm> form;
    int boardClosed = 0;
    int built = 0;
};

TEST_F(LoadPairsDialogTest, ShowsItsTextsAndTheFormsValues) {
    form->baseCode = "V";
    form->eqpCode = "4";
    form->useManualSettings = true;
    LoadPairsOnlyDialog dialog(*form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Load Oxbellows Pairings");
    for (const char* text :
         {"Enter a Base Code for the Pairings you want to load. This is the First Letter of the "
          "Pairing Number. ",
          "Enter the Eqp Code. Second Digit of Pairings. Leave empty for FA",
          "Click OK to Load the Pairings. Only use settings above if nessasary", "Base Code",
          "Eqp Code"}) {
        EXPECT_TRUE(testing::ShowsLabel(dialog, QString::fromLatin1(text))) << text;
    }
    EXPECT_EQ(Edit(dialog, 0).text(), "V");
    EXPECT_EQ(Edit(dialog, 1).text(), "4");
    auto* manual = testing::FindButton<QCheckBox>(
        dialog, QStringLiteral("Use these Manual Settings instead of previously designated"));
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isChecked());
    EXPECT_EQ(testing::PushButtonCaptions(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(LoadPairsDialogTest, EditsTakeOnlyWhatTheFormTakes) {
    LoadPairsOnlyDialog dialog(*form, nullptr);
    // For "7z" the digit is dropped and "z" is upper-cased, leaving Z.
    QTest::keyClicks(&Edit(dialog, 0), QStringLiteral("7z"));
    EXPECT_EQ(Edit(dialog, 0).text(), "Z") << "a digit is refused, a small letter made capital";
    QTest::keyClicks(&Edit(dialog, 0), QStringLiteral("Y"));
    EXPECT_EQ(Edit(dialog, 0).text(), "Z") << "one letter only";
    QTest::keyClicks(&Edit(dialog, 1), QStringLiteral("x-8"));
    EXPECT_EQ(Edit(dialog, 1).text(), "8");
    EXPECT_TRUE(form->baseCode.empty()) << "the form changes only on OK";
}

// One typed case: the text typed into the base box, the base the form should keep after
// upper-casing, the equipment code typed (kept as typed), and whether the sample file yields any
// pairing for them.
struct TypedLoad {
    const char* typedBase;
    const char* base;  // as the form keeps it
    const char* eqp;
    bool findsPairings;
};

class LoadPairsDialogLoadTest : public LoadPairsDialogTest,
                                public ::testing::WithParamInterface<TypedLoad> {};

TEST_P(LoadPairsDialogLoadTest, OkLoadsTheFileWithTheTypedCodes) {
    const TypedLoad& typed = GetParam();
    LoadPairsOnlyDialog dialog(*form, nullptr);
    QTest::keyClicks(&Edit(dialog, 0), QString::fromLatin1(typed.typedBase));
    QTest::keyClicks(&Edit(dialog, 1), QString::fromLatin1(typed.eqp));
    // The manual-settings box starts unchecked, so this press ticks it and makes the typed codes
    // count.
    Press(dialog, QStringLiteral("Use these Manual Settings instead of previously designated"));
    // Queued before OK, because OK opens the chooser during the press.
    desktop.ChooseFile(std::string(kPrgPath));
    Press(dialog, QStringLiteral("OK"));

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form->baseCode, typed.base);
    EXPECT_EQ(form->eqpCode, typed.eqp);
    EXPECT_TRUE(form->useManualSettings);
    ASSERT_EQ(desktop.choosers.size(), 1u);
    EXPECT_EQ(desktop.choosers[0].title, "Load This Month's Pairings");
    EXPECT_EQ(boardClosed, 1);
    EXPECT_EQ(built, 1);
    // The test counts a non-negative lastPairing as pairings found.
    EXPECT_EQ(month->lastPairing >= 0, typed.findsPairings) << month->lastPairing;
    bool unableMessage = false;
    for (const std::string& text : desktop.MessageTexts()) {
        unableMessage = unableMessage || text == "Unable to load pairings from this file";
    }
    EXPECT_EQ(unableMessage, !typed.findsPairings);
}

// Lower- and upper-case Z both load the sample's Z pairings, and an empty equipment code still
// loads. Base Q has no pairings, so it must bring up the unable message.
INSTANTIATE_TEST_SUITE_P(Codes, LoadPairsDialogLoadTest,
                         ::testing::Values(TypedLoad{"z", "Z", "8", true},
                                           TypedLoad{"Z", "Z", "", true},
                                           TypedLoad{"q", "Q", "8", false}));

// With the box ticked and no base code, OK stops at a message before any chooser opens.
TEST_F(LoadPairsDialogTest, ManualSettingsWithoutABaseCodeKeepTheDialogOpen) {
    LoadPairsOnlyDialog dialog(*form, nullptr);
    dialog.show();
    Press(dialog, QStringLiteral("Use these Manual Settings instead of previously designated"));
    Press(dialog, QStringLiteral("OK"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(desktop.MessageTexts(),
              std::vector<std::string>{"You have not entered a Base Code."});
    EXPECT_TRUE(desktop.choosers.empty());
}

TEST_F(LoadPairsDialogTest, ACancelledChooserClosesTheDialogWithoutLoading) {
    // Holds lastPairing from before OK, to show afterwards that nothing was loaded.
    const int32_t seats = month->lastPairing;
    LoadPairsOnlyDialog dialog(*form, nullptr);
    // A nullopt answer makes the chooser come back with no file.
    desktop.ChooseFile(std::nullopt);
    Press(dialog, QStringLiteral("OK"));
    // The dialog still accepts; only the load is skipped, so the board is never closed.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(form->useManualSettings);
    EXPECT_EQ(boardClosed, 0);
    EXPECT_EQ(month->lastPairing, seats);
}

TEST_F(LoadPairsDialogTest, CancelLeavesTheFormUntouched) {
    LoadPairsOnlyDialog dialog(*form, nullptr);
    QTest::keyClicks(&Edit(dialog, 0), QStringLiteral("v"));
    QTest::keyClicks(&Edit(dialog, 1), QStringLiteral("4"));
    Press(dialog, QStringLiteral("Use these Manual Settings instead of previously designated"));
    // Cancel drops the typed codes and the tick without opening a chooser.
    Press(dialog, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(form->baseCode.empty());
    EXPECT_TRUE(form->eqpCode.empty());
    EXPECT_FALSE(form->useManualSettings);
    EXPECT_TRUE(desktop.choosers.empty());
}

}  // namespace
}  // namespace tallow
