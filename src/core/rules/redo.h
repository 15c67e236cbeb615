#pragma once
// Redo (Ctrl+Y): makes again what undo (F1) took back, the last undone
// first, until a new edit changes the history, which leaves nothing to redo.
// Only pairing assignments and removals are redone; undoing an import
// leaves nothing to redo.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/files/transaction_history.h"
#include "core/rules/undo.h"

namespace tallow {

enum class RedoResult {
    Empty,    // nothing to redo: a beep
    Redone,   // the transaction is back in the history
    Refused,  // "Unable to REDO that Transaction"; it was dropped
};

class RedoList {
  public:
    // Undo through the list: it remembers what a successful undo took back.
    UndoResult Undo(EditContext& context);
    RedoResult Redo(EditContext& context);
    void Clear();

    // What the next redo makes again; none when nothing can be redone.
    std::optional<TAction> Next(const TransactionHistory& history) const;

  private:
    bool Current(const TransactionHistory& history) const;

    std::vector<TAction> undone_;       // the last undone at the back
    std::deque<TAction> historyAfter_;  // the history as the last undo or redo left it
};

// The menu texts: "&Undo F1" and "&Redo Ctrl+Y", followed by what they will
// do when there is something, such as "&Undo F1: Assign V8101 to ADAMS A (05/03)".
std::string UndoMenuText(const TSchedule& schedule);
std::string RedoMenuText(const TSchedule& schedule, const RedoList& redo);

}  // namespace tallow
