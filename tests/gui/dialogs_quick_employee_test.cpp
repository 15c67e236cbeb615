// The quick employee dialog: its two flags stored by OK only, and where the
// board's run opens it.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QScrollArea>
#include <QToolBar>

#include <memory>
#include <string>

#include "core/rules/quick_employee_form.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/dialogs/quick_employee_dialog.h"

namespace tallow {
namespace {

using testing::Press;

// Every test reads and writes employees[kRow], so the sample month needs more than kRow employees.
constexpr int kRow = 3;

// Each test starts from a sample month with assigned blocks and with the row's reserve flag off
// and block-complete flag on. Each checkbox therefore starts in a different state, and one press
// of each changes both flags.
class QuickEmployeeDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QuietDesktop quiet;
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        Employee().reserveBidder = 0;
        Employee().blockComplete = 1;
    }

    // This returns a reference into the schedule the form reads, so a write through it is what the
    // dialog shows next.
    TPilot& Employee() { return month->employees[kRow]; }

    std::unique_ptr<TSchedule> month;
};

// One closing button and the two flag values expected after both checkboxes have been pressed
// once.
struct FlagsCase {
    const char* button;
    uint8_t reserveBidder;
    int32_t blockComplete;
};

TEST_F(QuickEmployeeDialogTest, ShowsTheFlagsAndStoresThemOnOkOnly) {
    // OK stores both toggles (0 becomes 1, 1 becomes 0). Cancel leaves the starting 0 and 1.
    const FlagsCase cases[] = {{"OK", 1, 0}, {"Cancel", 0, 1}};
    for (const FlagsCase& test : cases) {
        SCOPED_TRACE(test.button);
        // The flags are reset on each pass because the OK pass stored toggled values.
        Employee().reserveBidder = 0;
        Employee().blockComplete = 1;
        // The last two arguments are the click point that sets the dialog's placement. This test
        // does not check placement.
        QuickEmployeeForm form(*month, kRow, 100, 200);
        ASSERT_TRUE(form.Load());
        QuickEmployeeDialog dialog(form, nullptr);
        dialog.show();
        EXPECT_TRUE(testing::ShowsLabel(dialog, QString::fromStdString(Employee().name)));
        auto* reserve =
            testing::FindButton<QCheckBox>(dialog, QStringLiteral("Bidding Res or On Leave"));
        auto* complete =
            testing::FindButton<QCheckBox>(dialog, QStringLiteral("Block is Complete"));
        ASSERT_NE(reserve, nullptr);
        ASSERT_NE(complete, nullptr);
        EXPECT_FALSE(reserve->isChecked());
        EXPECT_TRUE(complete->isChecked());
        EXPECT_EQ(testing::PushButtonCaptions(dialog), (std::vector<std::string>{"OK", "Cancel"}));

        Press(dialog, QStringLiteral("Bidding Res or On Leave"));
        Press(dialog, QStringLiteral("Block is Complete"));
        // Both checkboxes are already toggled, so only the closing button decides whether the new
        // values reach the employee.
        Press(dialog, QString::fromLatin1(test.button));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Employee().reserveBidder, test.reserveBidder);
        EXPECT_EQ(Employee().blockComplete, test.blockComplete);
    }
}

// A frame like the program's: a tool bar above a scrolling board whose
// viewport sits inside its frame.
struct BoardFrame {
    // The tool bar pushes the board down and the 5-pixel box frame insets its viewport. The
    // viewport's screen origin therefore differs from the window's, so a dialog placed against the
    // wrong widget gives a different position.
    BoardFrame() {
        frame.addToolBar(new QToolBar(&frame));
        auto* board = new QScrollArea(&frame);
        board->setFrameShape(QFrame::Box);
        board->setLineWidth(5);
        frame.setCentralWidget(board);
        frame.setGeometry(40, 30, 700, 500);
        frame.show();
    }
    QWidget& Client() {
        // The viewport is the client area that the click point is measured in.
        return *static_cast<QAbstractScrollArea*>(frame.centralWidget())->viewport();
    }

    QMainWindow frame;
};

TEST_F(QuickEmployeeDialogTest, TheBoardsRunOpensItBelowTheClickOnTheScreen) {
    BoardFrame board;
    QWidget plain;
    plain.setGeometry(60, 50, 500, 400);
    plain.show();
    // A main window, whose client is the scroll area's viewport, and a plain widget, which is its
    // own client.
    const struct {
        const char* name;
        QWidget* parent;
        QWidget* client;
    } cases[] = {
        {"the frame's board", &board.frame, &board.Client()},
        {"a parent without a board", &plain, &plain},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A client at the screen origin would let an unmapped position pass by chance.
        ASSERT_NE(test.client->mapToGlobal(QPoint(0, 0)), QPoint(0, 0));
        QtBoardDialogs dialogs(test.parent);
        QuickEmployeeForm form(*month, kRow, 120, 45);
        ASSERT_TRUE(form.Load());
        QPoint opened;
        // The callback runs on the next dialog the run opens. It saves the dialog's position and
        // then closes it with a toggle and OK, so the run returns.
        testing::OnNextDialog([&opened](QDialog& dialog) {
            EXPECT_NE(qobject_cast<QuickEmployeeDialog*>(&dialog), nullptr);
            opened = dialog.pos();
            Press(dialog, QStringLiteral("Block is Complete"));
            Press(dialog, QStringLiteral("OK"));
        });
        const int32_t before = Employee().blockComplete;
        EXPECT_TRUE(dialogs.RunQuickEmployeeDialog(form));
        // The dialog is expected 30 pixels below the click, mapped to the screen. For example,
        // with the client's origin at (100, 200) the expected top-left is (220, 275).
        EXPECT_EQ(opened, test.client->mapToGlobal(QPoint(120, 45 + 30)));
        // The run stored the toggled block-complete flag, because the callback pressed OK.
        EXPECT_NE(Employee().blockComplete, before);

        testing::OnNextDialog([](QDialog& dialog) { Press(dialog, QStringLiteral("Cancel")); });
        // The same form can be run again, and Cancel makes the run answer false.
        EXPECT_FALSE(dialogs.RunQuickEmployeeDialog(form));
    }
}

}  // namespace
}  // namespace tallow
