#pragma once
// "Employee Info" on the first employee of a generated month, opened on the
// form the board would have loaded, and typing into its edits as the user
// does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

#include "core/rules/employee_info_form.h"
#include "dialog_fields.h"
#include "gui/dialogs/employee_info_dialog.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow::testing {

class EmployeeInfoDialogTest : public ::testing::Test {
  protected:
    static constexpr int kRow = 0;

    void Build(const std::string& status = "CA") {
        sample::SampleOptions options;
        options.status = status;
        QuietDesktop quiet;
        month = BuildSampleSchedule(options, quiet, SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        auto& setup = month->setup;
        setup[kMaxBlockCredit] = 5700;
        setup[kMinBlockCredit] = 4200;
        setup[kDaysOffBlockHolder] = 10;
        setup[kReducedMaxBlockCredit] = 3600;
        setup[kReducedMinBlockCredit] = 3000;
        setup[kReducedMinDaysOff] = 14;
    }

    void SetUp() override { Build(); }

    TPilot& Employee() { return month->employees[kRow]; }

    // Loads the form from the record as it is now and shows its dialog.
    EmployeeInfoDialog& Open() {
        form = std::make_unique<EmployeeInfoForm>(*month, desktop, kRow);
        EXPECT_TRUE(form->Load());
        dialog = std::make_unique<EmployeeInfoDialog>(*form, nullptr);
        dialog->show();
        return *dialog;
    }

    QLineEdit* Edit(const char* caption) {
        auto* edit = Labelled<QLineEdit>(*dialog, QString::fromLatin1(caption));
        EXPECT_NE(edit, nullptr) << "no edit " << caption;
        return edit;
    }

    std::string Shown(const char* caption) {
        QLineEdit* edit = Edit(caption);
        return edit != nullptr ? edit->text().toStdString() : std::string("<none>");
    }

    // Replaces what the edit holds with `typed`, key by key.
    void Type(const char* caption, const char* typed) {
        QLineEdit* edit = Edit(caption);
        if (edit == nullptr) {
            return;
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(typed));
    }

    ScriptedDesktop desktop;
    std::unique_ptr<TSchedule> month;
    std::unique_ptr<EmployeeInfoForm> form;
    std::unique_ptr<EmployeeInfoDialog> dialog;
};

}  // namespace tallow::testing
