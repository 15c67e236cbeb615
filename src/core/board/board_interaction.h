#pragma once
// What the mouse, the wheel and the keys do on the board: picking up,
// dragging and dropping pairings, assigning the selected pairing or toolbox
// entry, removing and locking, the dialogs a click opens, the hover texts
// and the keys that hold a temporary view. Each handler performs the edit
// through the assignment operations and answers what the window must do.

#include "core/board/board_events.h"

namespace tallow {

class BoardWindow;
class TPilot;

class BoardInteraction {
  public:
    explicit BoardInteraction(BoardWindow& board) : board_(board) {}

    BoardResponse Press(MouseButton button, const BoardMouse& mouse);
    BoardResponse Release(MouseButton button, const BoardMouse& mouse);
    BoardResponse Move(const BoardMouse& mouse);
    // `delta` in wheel units, 120 a notch.
    BoardResponse Wheel(int delta);
    BoardResponse KeyDown(BoardKey key);
    BoardResponse KeyUp(BoardKey key, bool autoRepeat);

    // The pairings window's clicks, in its client pixels.
    void PairWindowLeftRelease(Point at);
    void PairWindowRightPress(Point at);

    int DragDay() const { return dragDay_; }
    int DragEmployee() const { return dragEmployee_; }
    // The board was torn down or rebuilt: no drag and no hover survive.
    void Reset();

  private:
    // The employee row shown on displayed row `row`; -1 outside them.
    int EmployeeOn(int displayedRow) const;
    TPilot& Employee(int row);

    void LeftDown(const BoardMouse& mouse);
    void LeftUp(const BoardMouse& mouse, BoardResponse& response);
    void CornerClick(Point at, BoardResponse& response);
    void NameClick(int row, BoardResponse& response);
    void Drop(int row, BoardResponse& response);
    void DayClick(int row, int day, const BoardMouse& mouse, BoardResponse& response);
    void ToolboxClick(int row, int day, BoardResponse& response);
    void ToggleLock(const BoardMouse& mouse, BoardResponse& response);
    void RightDown(const BoardMouse& mouse, BoardResponse& response);
    bool RemoveByRightClick(int row, int day, bool ctrl);
    bool RemoveCodeByRightClick(int row, int day, bool shift, BoardResponse& response);
    void AfterRightClick(int row);
    // Runs every line's rules or credits again for a temporary view.
    void RecheckAll(bool oldDutyRules);
    void RecreditAll(bool payroll);
    void EndDrag();
    // Adds what the edits reported to the response and lays out the
    // pairings window when its pairings changed.
    void Collect(BoardResponse& response);
    // Appends what the event changed to the month's journal.
    void JournalChanges(const BoardResponse& response);

    BoardWindow& board_;
    int dragDay_ = -1;
    int dragEmployee_ = -1;
    int hoverDay_ = -1;
    int hoverRow_ = -1;
    int hoverNameRow_ = -1;
};

}  // namespace tallow
