#pragma once
// The undo history: the newest pairing assignments and removals, newest
// first, stored in the schedule file as one text. An import is one entry of
// its own, a marker whose steps (change_group.h) the history keeps beside
// the entries while the program runs.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/change_group.h"

namespace tallow {

class ScheduleCalendar;
class TPair;
class TPilot;

enum class ActionKind : int8_t { Removed = 0, Assigned = 1, Import = 2 };

struct TAction {
    int8_t kind = 0;  // ActionKind as stored: 1 assigned, 0 removed, 2 import
    int32_t day = 0;
    int32_t row = 0;
    int32_t pairing = 0;  // the seat; for an import, the number of its group

    friend bool operator==(const TAction&, const TAction&) = default;
};

class TransactionHistory {
  public:
    static constexpr size_t kMaxEntries = 201;

    void Record(int32_t row, int32_t pairing, int32_t day, ActionKind kind);
    // Puts an import marker at the front and keeps the group's steps for it.
    void RecordGroup(ChangeGroup group);
    // The steps of an import marker; null for any other entry and for a
    // marker read from a file, whose steps are not known.
    const ChangeGroup* GroupOf(const TAction& entry) const;
    void Clear() {
        entries_.clear();
        groups_.clear();
    }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    const TAction& Front() const { return entries_.front(); }
    void DropFront();
    const std::deque<TAction>& Entries() const { return entries_; }
    // Gives each entry the row `newRow` returns for it, so that entries keep
    // naming the same employee after the roster is reordered.
    template <typename RowMap>
    void RemapRows(RowMap newRow) {
        for (TAction& entry : entries_) {
            if (entry.kind != static_cast<int8_t>(ActionKind::Import)) {
                entry.row = newRow(entry.row);
            }
        }
        for (auto& [number, group] : groups_) {
            for (GroupStep& step : group.steps) {
                step.row = newRow(step.row);
            }
        }
    }

    // "%04d" count, then "%02d%04d%04d%04d" per entry, newest first.
    std::string ToText() const;
    // Replaces the list with the entries of a stored text; reading stops at the
    // end of the text.
    void FromText(std::string_view text);

    // One line per entry for the history dialog: kind, pairing number, date and
    // name separated by tabs.
    std::vector<std::string> DisplayLines(const ScheduleCalendar& calendar,
                                          const std::vector<TPair>& pairings, int32_t lastPairing,
                                          const std::vector<TPilot>& employees,
                                          int32_t employeeCount) const;

  private:
    // Forgets the group of an entry that leaves the history.
    void Forget(const TAction& entry);

    std::deque<TAction> entries_;
    std::map<int32_t, ChangeGroup> groups_;  // by group number
};

}  // namespace tallow
