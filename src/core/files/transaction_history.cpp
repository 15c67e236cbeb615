/*
 * Keeps a bounded list of schedule actions, newest first, and the import groups tied to them by
 * number. Record pushes to the front and evicts the oldest entry once there are more than
 * kMaxEntries. An import entry carries its group number in its pairing field, and Forget erases
 * that group whenever the entry leaves. ToText and FromText store only the entries, as fixed-width
 * digits, so a restored import entry finds a group only if one sits under its number. DisplayLines
 * turns each entry into a tab-separated line, with placeholders for indexes outside the tables.
 */
#include "core/files/transaction_history.h"

#include <algorithm>

#include "core/model/calendar.h"
#include "core/model/pair.h"
#include "core/model/pilot.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {

namespace {

constexpr size_t kCountDigits = 4;
// 14 = 2 digits of kind + 4 of day + 4 of row + 4 of pairing, the same widths ToText writes.
constexpr size_t kEntryLength = 14;

bool IsImport(const TAction& entry) {
    return entry.kind == static_cast<int8_t>(ActionKind::Import);
}

// Whether `index` addresses one of the first `used` entries of a table of `size`.
bool InRange(int32_t index, int32_t used, size_t size) {
    return index >= 0 && index < used && static_cast<size_t>(index) < size;
}

}  // namespace

void TransactionHistory::Record(int32_t row, int32_t pairing, int32_t day, ActionKind kind) {
    // The braces follow TAction's field order: kind, day, row, pairing. This differs from the
    // order of this method's parameters.
    entries_.push_front(TAction{static_cast<int8_t>(kind), day, row, pairing});
    // At most one entry is ever over the limit, so a single eviction is enough, and the evicted
    // import takes its group with it.
    if (entries_.size() > kMaxEntries) {
        Forget(entries_.back());
        entries_.pop_back();
    }
}

void TransactionHistory::RecordGroup(ChangeGroup group) {
    // The smallest number no entry uses, those read from a file included; with
    // at most 201 entries it always fits the four digits stored.
    int32_t number = 1;
    while (std::any_of(entries_.begin(), entries_.end(), [number](const TAction& entry) {
        return IsImport(entry) && entry.pairing == number;
    })) {
        ++number;
    }
    // This overwrites any group left under this number that no entry refers to.
    groups_[number] = std::move(group);
    Record(0, number, 0, ActionKind::Import);
}

const ChangeGroup* TransactionHistory::GroupOf(const TAction& entry) const {
    if (!IsImport(entry)) {
        return nullptr;
    }
    const auto found = groups_.find(entry.pairing);
    return found == groups_.end() ? nullptr : &found->second;
}

void TransactionHistory::DropFront() {
    if (!entries_.empty()) {
        Forget(entries_.front());
        entries_.pop_front();
    }
}

void TransactionHistory::Forget(const TAction& entry) {
    if (IsImport(entry)) {
        groups_.erase(entry.pairing);
    }
}

std::string TransactionHistory::ToText() const {
    // For example, 3 entries start the text with "0003", and kind 1, day 5, row 12, pairing 7 add
    // "01000500120007".
    std::string text = Format("%04d", static_cast<int>(entries_.size()));
    for (const TAction& action : entries_) {
        text += Format("%02d%04d%04d%04d", action.kind, action.day, action.row, action.pairing);
    }
    return text;
}

void TransactionHistory::FromText(std::string_view text) {
    Clear();
    // Reading stops at the stored count, at the limit, or at the first entry the text cannot hold
    // whole; the entries after that are dropped.
    int32_t count = GetInt(text, 0, kCountDigits);
    size_t position = kCountDigits;
    // A history never holds more than its limit, whatever a file claims.
    for (int32_t i = 0; i < count && entries_.size() < kMaxEntries; ++i) {
        if (text.size() < position + kEntryLength) {
            break;
        }
        TAction action;
        action.kind = static_cast<int8_t>(GetInt(text, position, 2));
        action.day = GetInt(text, position + 2, 4);
        action.row = GetInt(text, position + 6, 4);
        action.pairing = GetInt(text, position + 10, 4);
        // push_back keeps the text's order, which ToText wrote newest first, so the front stays
        // the newest entry.
        entries_.push_back(action);
        position += kEntryLength;
    }
}

std::vector<std::string> TransactionHistory::DisplayLines(const ScheduleCalendar& calendar,
                                                          const std::vector<TPair>& pairings,
                                                          int32_t lastPairing,
                                                          const std::vector<TPilot>& employees,
                                                          int32_t employeeCount) const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const TAction& action : entries_) {
        if (IsImport(action)) {
            const ChangeGroup* group = GroupOf(action);
            lines.push_back(std::string("Import\t\t\t") + (group ? group->source : "?"));
            continue;
        }
        // Entries come from files too: an index outside the tables shows a placeholder.
        std::string number = "?";
        // A seat index must be below lastPairing + 1 and inside the vector.
        if (InRange(action.pairing, lastPairing + 1, pairings.size())) {
            number = Format("%d", pairings[static_cast<size_t>(action.pairing)].number);
        }
        std::string date = "--/--/----";
        if (InRange(action.day, calendar.dayCount, calendar.days.size())) {
            const CalendarDate& day = calendar.days[static_cast<size_t>(action.day)];
            date = Format("%02d/%02d/%04d", day.day, day.month, day.year);
        }
        std::string name = "?";
        if (InRange(action.row, employeeCount, employees.size())) {
            name = employees[static_cast<size_t>(action.row)].name;
        }
        // Any kind other than Import and Assigned shows as "Remove".
        bool assigned = action.kind == static_cast<int8_t>(ActionKind::Assigned);
        lines.push_back(std::string(assigned ? "Assign" : "Remove") + '\t' + number + '\t' + date +
                        '\t' + name);
    }
    return lines;
}

}  // namespace tallow
