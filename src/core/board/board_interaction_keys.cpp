// The board's keys, the wheel, the hover texts, the pairings window's
// clicks and what an event's edits leave to repaint.

#include <algorithm>

#include "core/board/board_interaction.h"
#include "core/board/board_window.h"
#include "core/board/hover_text.h"
#include "core/pairings/pair_window.h"
#include "core/rules/block_credit.h"
#include "core/rules/block_rules.h"
#include "core/rules/who_is_legal.h"
#include "core/windows/toolbox.h"

namespace tallow {
namespace {

// Wheel units per notch.
constexpr int kWheelNotch = 120;

// The command a key raises on the board; 0 for none.
int CommandOf(BoardKey key) {
    // Tab and F3 share a command. Keys not listed, such as F2 and F7, give 0.
    switch (key) {
        case BoardKey::Tab:
        case BoardKey::F3:
            return cmd::kOnlyOpenPairings;
        case BoardKey::F1:
            return cmd::kUndo;
        case BoardKey::F4:
            return cmd::kPairingsWindow;
        case BoardKey::F5:
            return cmd::kToolbox;
        case BoardKey::F6:
            return cmd::kFiltersWindow;
        case BoardKey::F8:
            return cmd::kBackup;
        case BoardKey::F9:
            return cmd::kGlobalInfo;
        case BoardKey::Equal:
            return cmd::kPairingReportToClipboard;
        default:
            return 0;
    }
}

}  // namespace

BoardResponse BoardInteraction::Move(const BoardMouse& mouse) {
    BoardResponse response;
    // During a drag only the cursor changes; no hover text is worked out.
    if (dragDay_ >= 0) {
        response.cursor = BoardCursor::UpArrow;
        return response;
    }
    const HoverText hover = BoardHoverText(board_.Schedule(), board_.View(), mouse.at);
    switch (hover.area) {
        case HoverArea::Day:
            // A new status text goes out only when the hovered cell changes, not on every pixel
            // moved. Day and name hovers clear each other.
            if (hover.day == hoverDay_ && hover.row == hoverRow_) {
                return response;
            }
            hoverDay_ = hover.day;
            hoverRow_ = hover.row;
            hoverNameRow_ = -1;
            break;
        case HoverArea::Names:
            if (hover.row == hoverNameRow_) {
                return response;
            }
            hoverNameRow_ = hover.row;
            hoverDay_ = -1;
            hoverRow_ = -1;
            break;
        case HoverArea::None:
            // Leaving every area keeps the last hover, so coming back to the same cell sends no
            // new text.
            return response;
    }
    response.status = hover.text;
    return response;
}

BoardResponse BoardInteraction::Wheel(int delta) {
    BoardResponse response;
    // Integer division truncates toward zero, so a positive delta scrolls up. For example, 240
    // gives -2 rows, and -60 gives 0.
    response.scrollRows = -(delta / kWheelNotch);
    return response;
}

BoardResponse BoardInteraction::KeyDown(BoardKey key) {
    BoardResponse response;
    BoardView& view = board_.View();
    if (!board_.BoardBuilt()) {
        return response;
    }
    // Up and Down scroll even while last month's view is held; every other key is ignored then.
    if (key == BoardKey::Up || key == BoardKey::Down) {
        response.scrollRows = key == BoardKey::Up ? -1 : 1;
        return response;
    }
    if (view.lastMonthView) {
        return response;
    }
    board_.Damage().Clear();
    switch (key) {
        case BoardKey::Escape:
            // Holding Escape shows payroll credits until the key is released. Repeats do not
            // recredit, because the flag is already set.
            if (!view.showAllCredits) {
                view.showAllCredits = true;
                RecreditAll(true);
                response.repaintAll = true;
            }
            break;
        case BoardKey::Left:
            view.lastMonthView = true;
            hoverDay_ = hoverRow_ = hoverNameRow_ = -1;
            response.repaintAll = true;
            break;
        case BoardKey::Right:
            // Rechecks with the old duty rules on every press, repeats included, since KeyDown
            // does not know about repeats.
            RecheckAll(true);
            response.repaintAll = true;
            break;
        case BoardKey::Insert:
            if (!board_.FlightAttendantFile()) {
                board_.Execute(cmd::kBidsWindow);
            }
            break;
        default:
            if (const int id = CommandOf(key); id != 0) {
                board_.Execute(id);
            }
    }
    Collect(response);
    return response;
}

BoardResponse BoardInteraction::KeyUp(BoardKey key, bool autoRepeat) {
    BoardResponse response;
    BoardView& view = board_.View();
    // Repeated releases are ignored, so a held key's view lasts until the real release.
    if (!board_.BoardBuilt() || autoRepeat) {
        return response;
    }
    board_.Damage().Clear();
    switch (key) {
        case BoardKey::Escape:
            if (view.showAllCredits) {
                view.showAllCredits = false;
                RecreditAll(false);
                response.repaintAll = true;
            }
            break;
        case BoardKey::Left:
            if (view.lastMonthView) {
                view.lastMonthView = false;
                hoverDay_ = hoverRow_ = hoverNameRow_ = -1;
                response.repaintAll = true;
            }
            break;
        case BoardKey::Right:
            // Releasing Right runs the rules again with the current duty rules.
            RecheckAll(false);
            response.repaintAll = true;
            break;
        default:
            // Other keys return without collecting damage.
            return response;
    }
    Collect(response);
    return response;
}

void BoardInteraction::RecheckAll(bool oldDutyRules) {
    TSchedule& schedule = board_.Schedule();
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        CheckEmployee(schedule, row, oldDutyRules);
    }
}

void BoardInteraction::RecreditAll(bool payroll) {
    TSchedule& schedule = board_.Schedule();
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        BlockCredit(schedule, board_.DesktopPort(), row, payroll);
    }
}

void BoardInteraction::PairWindowLeftRelease(Point at) {
    if (!board_.BoardBuilt()) {
        return;
    }
    const PairWindowClick click =
        PairWindowLeftClick(board_.Schedule(), board_.View(), board_.Lanes(), board_.Selection(),
                            board_.PairWindow(), at);
    switch (click.action) {
        case PairClickAction::Selected:
            // Selecting a pairing leaves toolbox assign mode, so the next day click assigns the
            // pairing.
            board_.Tools().LeaveAssignMode();
            board_.Host().ToolboxChanged();
            board_.Host().PairingsChanged();
            break;
        case PairClickAction::OpenDetail:
            board_.Schedule().currentPairing = click.pairing;
            board_.Host().OpenPairDetail(click.pairing, click.day);
            break;
        case PairClickAction::ShowedAssigned:
            board_.Host().PairingsChanged();
            break;
        default:
            break;
    }
}

void BoardInteraction::PairWindowRightPress(Point at) {
    if (!board_.BoardBuilt()) {
        return;
    }
    const PairWindowClick click = PairWindowRightClick(board_.Schedule(), board_.View(),
                                                       board_.Lanes(), board_.PairWindow(), at);
    BoardDialogs* dialogs = board_.Dialogs();
    // Only an open-who-is-legal click acts here.
    if (click.action != PairClickAction::OpenWhoIsLegal || dialogs == nullptr) {
        return;
    }
    EditContext context = board_.Context();
    WhoIsLegalForm form(context, click.pairing, click.day);
    // Cleared before the dialog runs, so the collected response holds only what the dialog
    // changed.
    board_.Damage().Clear();
    if (form.Load()) {
        dialogs->RunWhoIsLegalDialog(form);
    }
    BoardResponse response;
    Collect(response);
    // The response is not returned, so any damage is answered with a full repaint.
    if (!response.RepaintsNothing()) {
        board_.Host().Repaint();
    }
}

void BoardInteraction::Collect(BoardResponse& response) {
    BoardDamage& damage = board_.Damage();
    const TSchedule& schedule = board_.Schedule();
    // Maps each damaged employee row to its displayed position by searching the shown part of
    // rowOrder. Rows not shown and repeats are skipped. For example, with rowOrder 4, 2, 7 and 3
    // shown, row 7 gives 2, while row 9 gives 3 and is skipped.
    for (int row : damage.rows) {
        const auto shown = std::find(schedule.rowOrder.begin(),
                                     schedule.rowOrder.begin() + schedule.displayedRows, row);
        const auto displayed = static_cast<int>(shown - schedule.rowOrder.begin());
        if (displayed < schedule.displayedRows &&
            std::find(response.rows.begin(), response.rows.end(), displayed) ==
                response.rows.end()) {
            response.rows.push_back(displayed);
        }
    }
    response.names = response.names || damage.names;
    response.header = response.header || damage.header;
    if (damage.pairings) {
        board_.LayOutPairings();
    }
    // The month status is redone for status, header or row damage.
    if (damage.status || damage.header || !damage.rows.empty()) {
        board_.UpdateMonthStatus();
    }
    // The journal reads the damage, so it must be written before the clear.
    JournalChanges(response);
    damage.Clear();
}

void BoardInteraction::JournalChanges(const BoardResponse& response) {
    const BoardDamage& damage = board_.Damage();
    // A dialog opened from the board may change any part of the month.
    if (response.repaintAll || damage.names) {
        board_.JournalEdits(EverythingChanged());
        return;
    }
    // Damage only to the header is not journalled.
    if (damage.rows.empty() && !damage.pairings && !damage.status) {
        return;
    }
    const PairingSelection& selection = board_.Selection();
    board_.JournalEdits({false, damage.rows, {selection.selectedPair, selection.previousPair}});
}

}  // namespace tallow
