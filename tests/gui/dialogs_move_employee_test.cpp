// "Tallowbright Move Employee on Roster" on a generated month: the list and
// prompt, OK moving the employee to the line picked, Cancel moving nobody.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/model/move_employee_form.h"
#include "dialog_fields.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/move_employee_dialog.h"
#include "gui/dialogs/qt_board_dialogs.h"

namespace tallow {
namespace {

using testing::Press;

// Zero-based row of the employee being moved, which the list shows as position 005.
constexpr int kRow = 4;

class MoveEmployeeDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { Build(); }

    // Rebuilds a fresh sample month with its blocks assigned and records the name at kRow, so
    // every case starts from the same roster.
    void Build() {
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        moved = month->employees[kRow].name;
    }

    // Names of the rows in use, in roster order, so whole rosters can be compared before and
    // after.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int r = 0; r < month->RowsInUse(); ++r) {
            names.push_back(month->employees[static_cast<size_t>(r)].name);
        }
        return names;
    }

    std::unique_ptr<TSchedule> month;
    std::string moved;
};

TEST_F(MoveEmployeeDialogTest, ShowsTheRosterAndTheEmployeesOwnLine) {
    MoveEmployeeForm form(*month, kRow);
    form.Load();
    MoveEmployeeDialog dialog(form, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tallowbright Move Employee on Roster");
    EXPECT_TRUE(testing::ShowsLabel(
        dialog, QString::fromStdString("Select Position to Move " + moved + " to.")));
    EXPECT_EQ(testing::ListLines(dialog.Positions()), form.lines);
    ASSERT_GT(form.lines.size(), 10u);
    // Lines start with the one-based position in three digits.
    EXPECT_EQ(form.lines[kRow].substr(0, 4), "005 ");
    EXPECT_EQ(dialog.Positions().currentRow(), kRow);
    ASSERT_EQ(dialog.Positions().selectedItems().size(), 1);
    EXPECT_EQ(dialog.Positions().selectedItems().front()->text().toStdString(), form.lines[kRow]);
    EXPECT_EQ(testing::PushButtonCaptions(dialog), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(MoveEmployeeDialogTest, AnEmployeeDownTheRosterOpensInTheMiddleOfTheList) {
    // A row past the middle of the roster, so the list has to scroll to show it.
    const int row = month->RowsInUse() / 2 + 5;
    MoveEmployeeForm form(*month, row);
    form.Load();
    MoveEmployeeDialog dialog(form, nullptr);
    dialog.show();
    // Lets the list finish its layout and scrolling before anything is measured.
    QApplication::processEvents();
    QListWidget& list = dialog.Positions();
    ASSERT_EQ(list.currentRow(), row);
    const QRect own = list.visualItemRect(list.currentItem());
    EXPECT_TRUE(list.viewport()->rect().contains(own));
    // The current row is fully visible, and its centre lies within one row height of the
    // viewport's vertical centre.
    EXPECT_LE(std::abs(own.center().y() - list.viewport()->rect().center().y()), own.height());
}

struct MoveCase {
    const char* name;
    int pick;  // list line clicked; -1 for none
    const char* button;
    int endsAt;  // the moved employee's row afterwards
};

TEST_F(MoveEmployeeDialogTest, OkMovesTheEmployeeToThePickedLine) {
    // A shown parent frame for the board dialogs to open over.
    QWidget frame;
    frame.resize(800, 600);
    frame.show();
    QtBoardDialogs dialogs(&frame);
    const MoveCase cases[] = {
        {"down the roster", 9, "OK", 9},
        {"up the roster", 1, "OK", 1},
        {"own line", -1, "OK", kRow},
        {"Cancel", 9, "Cancel", kRow},
    };
    for (const MoveCase& test : cases) {
        SCOPED_TRACE(test.name);
        Build();
        // Expected roster: take the moved name out of row 4 and insert it at endsAt. With pick 9,
        // the names from rows 5 to 9 each move up one and the moved name lands at 9.
        std::vector<std::string> expected = Names();
        expected.erase(expected.begin() + kRow);
        expected.insert(expected.begin() + test.endsAt, moved);

        MoveEmployeeForm form(*month, kRow);
        form.Load();
        // Runs inside the modal dialog's event loop and clicks the case's line, if it has one,
        // before pressing its button. Any other dialog is rejected so the run cannot hang.
        testing::OnNextDialog([&test](QDialog& dialog) {
            auto* move = qobject_cast<MoveEmployeeDialog*>(&dialog);
            if (move == nullptr) {
                ADD_FAILURE() << "not the move dialog";
                dialog.reject();
                return;
            }
            if (test.pick >= 0) {
                testing::ClickLine(move->Positions(), test.pick);
            }
            Press(dialog, QString::fromLatin1(test.button));
        });
        // The run returns true only when OK was pressed.
        EXPECT_EQ(dialogs.RunMoveEmployeeDialog(form), std::string(test.button) == "OK");
        EXPECT_EQ(Names(), expected);
    }
}

}  // namespace
}  // namespace tallow
