/*
 * Drives the Fill Open Pairings dialog as plain data. Load fills the day choices, and Propose runs
 * ProposeFill over the chosen range and lists each proposal as text with its box checked.
 * TotalsText sums only the checked ones, and Apply hands them to ApplyFill. Undo takes the fill
 * back while it is still the newest history entry. result_ holds the proposals in the same order
 * as lines and checked, and applied_ marks that this form's fill went in.
 */
#include "core/fill/fill_form.h"

#include <algorithm>

#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {
namespace {

std::string DayText(const TSchedule& month, int day) {
    // Clamped to the calendar, so a day outside it still names the nearest date.
    const CalendarDate& date =
        month.days[static_cast<size_t>(std::clamp(day, 0, kCalendarDays - 1))];
    return Format("%02d %s", date.day, MonthCode(date.month).c_str());
}

std::string Hours(int64_t minutes) {
    return FormatTime(static_cast<int32_t>(minutes), true, true);
}

}  // namespace

FillLineText DescribeProposal(const TSchedule& month, const FillProposal& proposal) {
    FillLineText text;
    const TPilot& employee = month.employees[static_cast<size_t>(proposal.row)];
    // Rows are zero-based and the dialog shows the roster position from 1, so row 0 reads "001".
    text.employee = Format("%03d %s", proposal.row + 1, employee.name.c_str());
    // The seat indexes month.pairings; the text is the base letter and that pairing's four-digit
    // number.
    text.pairing = Format("%c%04d", month.BaseLetter(),
                          month.pairings[static_cast<size_t>(proposal.seat)].number);
    text.day = DayText(month, proposal.day);
    text.creditBefore = Hours(proposal.creditBefore);
    text.creditAfter = Hours(proposal.creditAfter);
    text.bid = proposal.bid ? "Yes" : "";
    text.warnings = proposal.warningsAdded > 0 ? Format("%d", proposal.warningsAdded) : "";
    return text;
}

std::string DescribeTotals(const FillTotals& totals) {
    return Format(
        "Credit covered %s of %s open   Lines touched %d   Warnings added %d   Bids "
        "honoured %d",
        Hours(totals.creditCovered).c_str(), Hours(totals.openCredit).c_str(), totals.linesTouched,
        totals.warningsAdded, totals.bidsHonoured);
}

FillForm::FillForm(EditContext& context) : context_(context) {}

void FillForm::Load() {
    const TSchedule& month = context_.schedule;
    dayChoices.clear();
    for (int d = 0; d < month.PeriodDays(); ++d) {
        dayChoices.push_back(DayText(month, d));
    }
    fromDay = 0;
    // The last day index, or 0 when the period has no days.
    toDay = std::max(static_cast<int>(dayChoices.size()) - 1, 0);
    lines.clear();
    checked.clear();
    status.clear();
    result_ = {};
    applied_ = false;
}

bool FillForm::Propose(const FillProgress& progress) {
    // Old proposals are dropped before the range is checked, so a bad range or a cancel leaves an
    // empty list.
    lines.clear();
    checked.clear();
    result_ = {};
    applied_ = false;
    if (fromDay > toDay) {
        status = kBadRange;
        return false;
    }
    FillSettings settings;
    settings.firstDay = fromDay;
    settings.lastDay = toDay;
    settings.honourBids = honourBids;
    settings.evenCredit = evenCredit;
    settings.fewWarnings = fewWarnings;
    result_ = ProposeFill(context_.schedule, settings, progress);
    if (result_.cancelled) {
        status = kCancelled;
        return false;
    }
    for (const FillProposal& proposal : result_.proposals) {
        lines.push_back(DescribeProposal(context_.schedule, proposal));
    }
    checked.assign(lines.size(), true);
    status = lines.empty() ? kNothing : Format("%d proposals", static_cast<int>(lines.size()));
    return !lines.empty();
}

std::vector<FillProposal> FillForm::Checked() const {
    std::vector<FillProposal> chosen;
    // Stops at the shorter of the proposals and the check boxes.
    for (size_t k = 0; k < result_.proposals.size() && k < checked.size(); ++k) {
        if (checked[k]) {
            chosen.push_back(result_.proposals[k]);
        }
    }
    return chosen;
}

std::string FillForm::TotalsText() const {
    // The open credit stays that of the whole range, so the totals set the checked coverage
    // against all open credit.
    return DescribeTotals(TotalsOf(Checked(), result_.totals.openCredit));
}

bool FillForm::CanApply() const {
    return !applied_ && std::find(checked.begin(), checked.end(), true) != checked.end();
}

FillApplied FillForm::Apply() {
    if (!CanApply()) {
        return {};
    }
    const FillApplied applied = ApplyFill(context_, Checked());
    // applied_ is set only when something was placed. With lines and checked cleared, CanApply
    // stays false until the next Propose.
    applied_ = applied.placed > 0;
    lines.clear();
    checked.clear();
    status = Format("Applied %d pairings", applied.placed);
    if (!applied.refused.empty()) {
        status += Format(", %d no longer fit", static_cast<int>(applied.refused.size()));
    }
    return applied;
}

bool FillForm::CanUndo() const {
    // Any later change moves the fill off the front of the history and turns Undo Fill off.
    return applied_ && FillIsNewest(context_.schedule);
}

bool FillForm::Undo() {
    if (!CanUndo() || UndoFill(context_) != UndoResult::Undone) {
        return false;
    }
    applied_ = false;
    status = "Fill undone";
    return true;
}

}  // namespace tallow
