#pragma once
// The fill's copy of the month, on which every placement is tried with the
// real engine before it is proposed: the rest check of an assignment, the
// French crew check of the cabin group, the block rules of the line and of
// the lines flying the same pairing that day, and the block credit. A
// placement stays only when the assignment would ask nothing, it changes
// no line's exceptions and the line stays within its maximum block credit.
// Every change is logged, so a series of changes can be taken back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/fill/silent_desktop.h"
#include "core/model/schedule.h"

namespace tallow {

// Warning items and warning days of a line; exception items and days.
int WarningMarks(const TPilot& line);
int ExceptionMarks(const TPilot& line);

class TrialMonth {
  public:
    explicit TrialMonth(const TSchedule& month);
    TrialMonth(const TrialMonth&) = delete;
    TrialMonth& operator=(const TrialMonth&) = delete;

    const TSchedule& Month() const { return *month_; }
    const TPilot& Line(int row) const { return month_->employees[static_cast<size_t>(row)]; }
    // The line's block credit, as the block-holder line reads it.
    int32_t Credit(int row) const;
    // The row holding `seat` on `day`; -1 when it is open.
    int HolderOf(int seat, int day) const;

    // Why a placement was refused.
    enum class Refusal { None, Taken, Rest, HardTime, Rules };
    struct Placement {
        bool placed = false;
        int warningsAdded = 0;  // warning marks the placement added to its line
        Refusal refusal = Refusal::None;
        // A refusal by the hard-time limits: the latest day they newly flag.
        int flaggedDay = -1;
    };
    // Places an open seat on a free day of an employee row of the copy.
    Placement Place(int row, int seat, int day, int32_t maxCredit);
    // Takes a seat off the line that holds it on `day`.
    void Remove(int row, int seat, int day);

    // The point to roll back to; RollBack undoes every change made since.
    size_t Mark() const { return log_.size(); }
    void RollBack(size_t mark);
    // Keeps every change made so far: they can no longer be rolled back.
    void Forget() { log_.clear(); }

  private:
    struct SavedLine {
        int row;
        TPilot line;
    };
    struct SavedSeat {
        int seat;
        int day;
        int32_t operates;
        int holder;
    };

    // The hard-time limits over 28 and 90 days, the rules that refuse most
    // placements of a busy month, run alone before the whole rule set: a
    // placement that changes their items would change the line's exceptions.
    // None when they pass; else the latest day they newly flag (at least the
    // start day).
    std::optional<int> HardTimeRefusal(int row, int seat, int day);
    // Rows holding the other seats of the pairing numbered like `seat` on `day`.
    std::vector<int> CrewOf(int row, int seat, int day) const;
    void SaveLine(int row);
    void SaveSeat(int seat, int day);
    void SetHolder(int seat, int day, int row);
    // The rules after a change of `row`, with the schedule-wide passes of
    // the crew group that an assignment runs.
    void CheckAfterChange(int row, const std::vector<int>& crew);

    std::unique_ptr<TSchedule> month_;
    SilentDesktop desktop_;
    std::vector<int> holders_;                      // by day and seat
    std::vector<std::vector<int32_t>> sameNumber_;  // seats of each seat's pairing number
    std::vector<std::variant<SavedLine, SavedSeat>> log_;
    // Changes of each row, so that the line the hard-time rules ran on is
    // known to be the line as it is.
    std::vector<uint32_t> versions_;
    int screenRow_ = -1;
    uint32_t screenVersion_ = 0;
    TPilot screenLine_;
    std::string screenItems_;
    PerDay<uint8_t> screenDays_{};
};

}  // namespace tallow
