#pragma once
// The quick employee dialog, opened by a right click on a free day of a line:
// the employee's reserve-bidding and block-complete flags.

#include <string>

namespace tallow {

class TSchedule;

class QuickEmployeeForm {
  public:
    // The dialog opens this far below the click point.
    static constexpr int kBelowClick = 30;

    QuickEmployeeForm(TSchedule& schedule, int row, int clickX, int clickY);

    // What the controls hold.
    std::string name;
    bool reserveBidder = false;  // "Bidding Res or On Leave"
    bool blockComplete = false;  // "Block is Complete"
    // Where the dialog opens.
    int left = 0;
    int top = 0;

    // False for a row outside the roster.
    bool Load();
    // Stores both flags; the dialog closes.
    void Ok();

  private:
    TSchedule& schedule_;
    int row_;
};

}  // namespace tallow
