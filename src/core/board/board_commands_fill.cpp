// The board window's "Fill Open Pairings..." and "Undo Fill".

#include "core/board/board_window.h"
#include "core/fill/fill_apply.h"
#include "core/fill/fill_form.h"

namespace tallow {

bool BoardWindow::ExecuteFill(int id) {
    switch (id) {
        case cmd::kFillOpenPairings:
            FillOpenPairings();
            return true;
        case cmd::kUndoFill: {
            EditContext context = Context();
            if (UndoFill(context) == UndoResult::Undone) {
                ScheduleChanged();
            }
            return true;
        }
        default:
            return false;
    }
}

void BoardWindow::FillOpenPairings() {
    EditContext context = Context();
    FillForm form(context);
    form.Load();
    dialogs_->RunFillDialog(form, [this] {
        // The dialog stays open over the board, which shows each change.
        LayOutPairings();
        damage_.Clear();
        ScheduleChanged();
        host_.CommandsChanged();
    });
}

}  // namespace tallow
