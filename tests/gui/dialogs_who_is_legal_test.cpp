// "Who Is Legal" on a generated month: the lists of the search for one seat,
// "Assign..." with and without a line picked, and Cancel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "core/pairings/pairing_selection.h"
#include "core/rules/who_is_legal.h"
#include "dialog_fields.h"
#include "dialog_test_support.h"
#include "frame_fixture.h"
#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/dialogs/who_is_legal_dialog.h"

namespace tallow {
namespace {

using testing::ListLines;
using testing::Press;

// Every test searches for pairing index 0.
constexpr int kSeat = 0;

// Who holds what: every line's days and every seat's starts.
struct Holdings {
    // Each row's per-day entries, which hold a pairing index on days the row works that pairing.
    std::vector<PerDay<int32_t>> days;
    // Each pairing's per-day operates state, for indexes 0 through lastPairing.
    std::vector<PairDays> operates;
    // The defaulted equality compares everything in one check, which proves that a refused or
    // cancelled assignment changed nothing.
    friend bool operator==(const Holdings&, const Holdings&) = default;
};

Holdings HoldingsOf(const TSchedule& month) {
    Holdings holdings;
    for (int r = 0; r < month.RowsInUse(); ++r) {
        holdings.days.push_back(month.employees[static_cast<size_t>(r)].dayPairing);
    }
    for (int s = 0; s <= month.lastPairing; ++s) {
        holdings.operates.push_back(month.pairings[static_cast<size_t>(s)].operates);
    }
    return holdings;
}

// The row a list line names by its roster position.
int RowOf(const std::string& line) {
    // The first three characters are the 1-based roster position, so "012 ..." gives row 11. atoi
    // gives 0 for non-digits, which yields -1.
    return std::atoi(line.substr(0, 3).c_str()) - 1;
}

class WhoIsLegalDialogTest : public ::testing::Test {
  protected:
    // A month whose seats are all open, searched for the first seat on the
    // first day it starts.
    void Build() {
        // Open blocks leave the seats unassigned, so the search finds legal lines.
        month = testing::BuildSampleSchedule(sample::SampleOptions{}, quiet,
                                             testing::SampleBlocks::Open);
        ASSERT_NE(month, nullptr);
        // Build runs again on each loop pass, so the day found on the previous month must be
        // cleared.
        day = -1;
        // This finds the first day on which pairing 0 operates. The loop stops once day is set.
        for (int d = 0; d < month->PeriodDays() && day < 0; ++d) {
            if (month->pairings[kSeat].operates[static_cast<size_t>(d)] != kOperatesNot) {
                day = d;
            }
        }
        ASSERT_GE(day, 0);
        // The context refers to month, desktop and selection, which are declared before it and so
        // are destroyed after it. The form in turn refers to the context.
        context = std::make_unique<EditContext>(EditContext{*month, desktop, selection});
        form = std::make_unique<WhoIsLegalForm>(*context, kSeat, day);
        ASSERT_TRUE(form->Load());
        ASSERT_GE(form->legalLines.size(), 2u);
    }

    QuietDesktop quiet;
    testing::ScriptedDesktop desktop;
    PairingSelection selection;
    std::unique_ptr<TSchedule> month;
    std::unique_ptr<EditContext> context;
    std::unique_ptr<WhoIsLegalForm> form;
    int day = -1;
};

TEST_F(WhoIsLegalDialogTest, ShowsBothListsOfTheSearch) {
    Build();
    // One bidder who is legal and one who holds another trip that day.
    const int legalBidder = RowOf(form->legalLines[1]);
    // The busy bidder is the first row holding anything but kDayFree on the searched day.
    int busyBidder = -1;
    for (int r = 0; r < month->RowsInUse() && busyBidder < 0; ++r) {
        if (month->employees[static_cast<size_t>(r)].dayPairing[static_cast<size_t>(day)] ==
            kDayFree) {
            continue;
        }
        busyBidder = r;
    }
    // When no row is busy that day, the first legal line's row is made busy with kDayToolbox.
    if (busyBidder < 0) {
        busyBidder = RowOf(form->legalLines[0]);
        month->employees[static_cast<size_t>(busyBidder)].dayPairing[static_cast<size_t>(day)] =
            kDayToolbox;
    }
    // Both rows get a filter text that carries the seat's pairing number, so both appear in the
    // bid list after the reload.
    const std::string bid = Format("8888%04dTEXT", month->pairings[kSeat].number);
    for (const int row : {legalBidder, busyBidder}) {
        month->employees[static_cast<size_t>(row)].pairingFilterText = bid;
    }
    // The form is loaded again, because its bid lines are built from the filter texts when it
    // loads.
    ASSERT_TRUE(form->Load());
    ASSERT_EQ(form->bidLines.size(), 2u);

    WhoIsLegalDialog dialog(*form, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), form->title);
    EXPECT_EQ(dialog.windowTitle().left(15), "Tallowbright - ");
    EXPECT_EQ(testing::Labelled<QListWidget>(dialog, QStringLiteral("Who Is Legal")),
              &dialog.LegalList());
    EXPECT_EQ(testing::Labelled<QListWidget>(dialog, QStringLiteral("Who Bid this Pairing Number")),
              &dialog.BidList());
    EXPECT_EQ(ListLines(dialog.LegalList()), form->legalLines);
    const auto name = [this](int row) { return month->employees[static_cast<size_t>(row)].name; };
    // Each bid line is a three-digit roster position and a name, and "<<<" marks the legal bidder.
    // The swap puts the two lines in roster order.
    std::vector<std::string> bids = {
        Format("%03d <<< %s", legalBidder + 1, name(legalBidder).c_str()),
        Format("%03d %s", busyBidder + 1, name(busyBidder).c_str())};
    if (busyBidder < legalBidder) {
        std::swap(bids[0], bids[1]);
    }
    EXPECT_EQ(ListLines(dialog.BidList()), bids);
    EXPECT_EQ(testing::PushButtonCaptions(dialog),
              (std::vector<std::string>{"Assign...", "Cancel"}));
}

// A case gives whether a legal line is clicked, whether its day is filled after the search, the
// single message expected and whether Assign closes the dialog.
struct AssignCase {
    const char* name;
    bool pickLine;
    bool dayTakenMeanwhile;  // the line's day filled after the search
    const char* message;     // null for none
    bool closes;
};

TEST_F(WhoIsLegalDialogTest, AssignPlacesTheSeatOrSaysWhyNot) {
    const AssignCase cases[] = {
        {"nothing selected", false, false, "You have not Selected an Employee", false},
        {"day taken since the search", true, true, "Can't Assign. Previous Assignment that day",
         false},
        {"a legal line", true, false, nullptr, true},
    };
    for (const AssignCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The desktop lives across passes, while Build rebuilds the month and form.
        desktop.messages.clear();
        Build();
        const int picked = 1;
        const int row = RowOf(form->legalLines[picked]);
        TPilot& employee = month->employees[static_cast<size_t>(row)];
        // Filling the day after Load leaves the form's list stale, so Assign must check the day
        // again and refuse. The queued Ok answers that refusal's note.
        if (test.dayTakenMeanwhile) {
            employee.dayPairing[static_cast<size_t>(day)] = kDayToolbox;
            desktop.Answer(Answer::Ok);
        }
        const Holdings before = HoldingsOf(*month);

        WhoIsLegalDialog dialog(*form, nullptr);
        dialog.show();
        if (test.pickLine) {
            testing::ClickLine(dialog.LegalList(), picked);
        }
        Press(dialog, QStringLiteral("Assign..."));

        // A refusal keeps the dialog open, and only a successful assignment closes it.
        EXPECT_EQ(dialog.isVisible(), !test.closes);
        EXPECT_EQ(desktop.MessageTexts(), test.message == nullptr
                                              ? std::vector<std::string>{}
                                              : std::vector<std::string>{test.message});
        if (test.closes) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(employee.dayPairing[static_cast<size_t>(day)], kSeat);
            // The sign of the operates entry is ignored, and only its magnitude must equal
            // kOperatesAssigned.
            EXPECT_EQ(std::abs(month->pairings[kSeat].operates[static_cast<size_t>(day)]),
                      kOperatesAssigned);
        } else {
            EXPECT_EQ(HoldingsOf(*month), before);
            // The refused dialog is still open, so it is rejected here.
            dialog.reject();
        }
    }
}

TEST_F(WhoIsLegalDialogTest, TheBoardsRunAnswersTrueOnlyForAnAssignment) {
    Build();
    QWidget frame;
    frame.resize(800, 600);
    frame.show();
    QtBoardDialogs dialogs(&frame);
    const Holdings before = HoldingsOf(*month);

    testing::OnNextDialog([](QDialog& dialog) {
        auto* legal = qobject_cast<WhoIsLegalDialog*>(&dialog);
        // If another dialog appears, the failure is recorded and the dialog is rejected so the run
        // returns instead of waiting.
        if (legal == nullptr) {
            ADD_FAILURE() << "not the who-is-legal dialog";
            dialog.reject();
            return;
        }
        testing::ClickLine(legal->LegalList(), 0);
        Press(dialog, QStringLiteral("Cancel"));
    });
    // Cancel after picking a line makes the run answer false.
    EXPECT_FALSE(dialogs.RunWhoIsLegalDialog(*form));
    EXPECT_EQ(HoldingsOf(*month), before) << "Cancel assigns nothing";

    const int row = RowOf(form->legalLines[0]);
    testing::OnNextDialog([](QDialog& dialog) {
        auto* legal = qobject_cast<WhoIsLegalDialog*>(&dialog);
        if (legal == nullptr) {
            ADD_FAILURE() << "not the who-is-legal dialog";
            dialog.reject();
            return;
        }
        testing::ClickLine(legal->LegalList(), 0);
        Press(dialog, QStringLiteral("Assign..."));
    });
    // Assign with a line picked makes the run answer true and puts the seat on that row's day.
    EXPECT_TRUE(dialogs.RunWhoIsLegalDialog(*form));
    EXPECT_EQ(month->employees[static_cast<size_t>(row)].dayPairing[static_cast<size_t>(day)],
              kSeat);
}

}  // namespace
}  // namespace tallow
