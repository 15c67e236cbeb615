#pragma once
// The "Fill Open Pairings" dialog as a form: the range of days and the
// priorities, the proposals with a check box each and the totals of the
// checked ones, Apply and Undo Fill.

#include <string>
#include <vector>

#include "core/fill/fill_apply.h"
#include "core/fill/fill_assistant.h"
#include "core/rules/assignment_context.h"

namespace tallow {

// One proposal as the dialog lists it.
struct FillLineText {
    std::string employee;  // "%03d %s": roster position and name
    std::string pairing;   // base letter and number
    std::string day;       // "%02d %s": day of month and month
    std::string creditBefore;
    std::string creditAfter;
    std::string bid;       // "Yes" when the employee asked for the pairing
    std::string warnings;  // warning marks added, when any
};

// The proposal texts of the command line and the dialog.
FillLineText DescribeProposal(const TSchedule& month, const FillProposal& proposal);
// "Credit covered 12:00 of 40:00 open   Lines touched 3   Warnings added 0   Bids honoured 1"
std::string DescribeTotals(const FillTotals& totals);

class FillForm {
  public:
    static constexpr const char* kTitle = "Fill Open Pairings";
    static constexpr const char* kBadRange = "The first day is after the last day";
    static constexpr const char* kNothing = "No open pairing of these days can be given legally";
    static constexpr const char* kCancelled = "Cancelled";

    explicit FillForm(EditContext& context);

    // What the controls hold.
    std::vector<std::string> dayChoices;  // "%02d %s", one per day of the period
    int fromDay = 0;                      // indices into dayChoices
    int toDay = 0;
    bool honourBids = true;
    bool evenCredit = true;
    bool fewWarnings = true;
    std::vector<FillLineText> lines;  // one per proposal
    std::vector<bool> checked;        // each line's check box
    std::string status;

    // The days of the period, all of them chosen, and no proposals.
    void Load();
    // "Propose": runs the assistant over the chosen days; false when the
    // range is empty, the run was cancelled or nothing can be proposed.
    bool Propose(const FillProgress& progress);
    // The totals of the checked proposals.
    std::string TotalsText() const;
    bool CanApply() const;
    // "Apply": assigns the checked proposals as one step of the history and
    // empties the list.
    FillApplied Apply();
    // "Undo Fill": while the fill this dialog applied is the newest change.
    bool CanUndo() const;
    bool Undo();

  private:
    std::vector<FillProposal> Checked() const;

    EditContext& context_;
    FillResult result_;
    bool applied_ = false;
};

}  // namespace tallow
