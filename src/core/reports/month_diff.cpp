/*
 * Compares the schedules of two months for the difference report. DiffMonths matches employees
 * across the months by number, and placeholder lines by row. It collects each line's pairing
 * starts and toolbox codes and records added and removed items, credit changes, and exceptions and
 * warnings that appeared or went away. FindMoves then turns a removal in one line and a matching
 * addition in another into a move. DiffSeats matches pairing seats by number and keeps seats found
 * in only one month, or whose times, length, route or operating days differ. DiffLines renders the
 * result as text, with dates taken from the second month.
 */
#include "core/reports/month_diff.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {
namespace {

// What a line holds on its days: pairing starts and toolbox codes.
struct LineItem {
    // code keeps toolbox codes apart from pairing names with the same text on the same day. The
    // defaulted comparison orders by code, then text, then day, and this is the set's order.
    bool code = false;
    std::string what;
    int day = 0;

    auto operator<=>(const LineItem&) const = default;
};

std::set<LineItem> ItemsOf(const TSchedule& schedule, int row) {
    std::set<LineItem> items;
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    for (int day = 0; day < schedule.PeriodDays(); ++day) {
        const int32_t held = employee.dayPairing[static_cast<size_t>(day)];
        // A seat index counts only when it is within both lastPairing and kPairingSlots.
        if (held >= 0 && held <= schedule.lastPairing && held < kPairingSlots) {
            items.insert({false, PairingName(schedule, held), day});
        } else if (held == kDayToolbox) {
            items.insert({true, employee.dayCode[static_cast<size_t>(day)], day});
        }
    }
    return items;
}

// The items of a "+"-ended list such as the exceptions of a line.
std::set<std::string> ListItems(const std::string& text) {
    std::set<std::string> items;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('+', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > start) {
            items.insert(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return items;
}

std::vector<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> rest;
    // Both inputs are sorted sets, as set_difference needs. The result lists the items of a
    // missing from b, in order.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rest));
    return rest;
}

int32_t CreditOf(const TPilot& employee) {
    return employee.blockHours * 60 + employee.blockMinutes;
}

// The rows of the employees, by number; placeholder lines by their row.
std::map<std::pair<int32_t, int>, int> RowsByEmployee(const TSchedule& schedule) {
    std::map<std::pair<int32_t, int>, int> rows;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        rows[{employee.employeeNumber, employee.IsPlaceholder() ? row : 0}] = row;
    }
    return rows;
}

void CompareSeatFields(const TSchedule& before, int a, const TSchedule& after, int b,
                       std::vector<std::string>& fields) {
    const TPair& x = before.pairings[static_cast<size_t>(a)];
    const TPair& y = after.pairings[static_cast<size_t>(b)];
    // Adds a field only when the two values differ, with both sides shown through FormatTime.
    auto time = [&](const char* name, int32_t from, int32_t to) {
        if (from != to) {
            fields.push_back(Format("%s %s -> %s", name, FormatTime(from, false, true).c_str(),
                                    FormatTime(to, false, true).c_str()));
        }
    };
    time("report", x.reportTime, y.reportTime);
    time("release", x.releaseTime, y.releaseTime);
    time("credit", x.totalCredit, y.totalCredit);
    time("tafb", x.tafb, y.tafb);
    if (x.lengthDays != y.lengthDays) {
        fields.push_back(Format("days %d -> %d", x.lengthDays, y.lengthDays));
    }
    if (x.route != y.route) {
        fields.push_back("route " + x.route + " -> " + y.route);
    }
    std::string fromDays;
    std::string toDays;
    // Operating days are compared only over the shorter period, as strings with "X" for an
    // operating day and "." otherwise.
    for (int day = 0; day < std::min(before.PeriodDays(), after.PeriodDays()); ++day) {
        fromDays += x.operates[static_cast<size_t>(day)] != kOperatesNot ? 'X' : '.';
        toDays += y.operates[static_cast<size_t>(day)] != kOperatesNot ? 'X' : '.';
    }
    if (fromDays != toDays) {
        fields.push_back("operates " + fromDays + " -> " + toDays);
    }
}

// Seats with the same pairing number are listed in index order, so the k-th seat of a number in
// one month is compared with the k-th in the other.
std::map<int32_t, std::vector<int>> SeatsByNumber(const TSchedule& schedule) {
    std::map<int32_t, std::vector<int>> seats;
    for (int seat = 0; seat <= schedule.lastPairing && seat < kPairingSlots; ++seat) {
        seats[schedule.pairings[static_cast<size_t>(seat)].number].push_back(seat);
    }
    return seats;
}

std::vector<SeatDiff> DiffSeats(const TSchedule& before, const TSchedule& after) {
    std::vector<SeatDiff> seats;
    const auto a = SeatsByNumber(before);
    const auto b = SeatsByNumber(after);
    std::set<int32_t> numbers;
    for (const auto& [number, list] : a) {
        numbers.insert(number);
    }
    for (const auto& [number, list] : b) {
        numbers.insert(number);
    }
    for (int32_t number : numbers) {
        const auto fa = a.find(number);
        const auto fb = b.find(number);
        const size_t countA = fa == a.end() ? 0 : fa->second.size();
        const size_t countB = fb == b.end() ? 0 : fb->second.size();
        // For example, two seats numbered 100 before and one after: k=0 compares the first pair,
        // and k=1 has seatAfter -1, so it is reported as gone.
        for (size_t k = 0; k < std::max(countA, countB); ++k) {
            SeatDiff seat;
            seat.seatBefore = k < countA ? fa->second[k] : -1;
            seat.seatAfter = k < countB ? fb->second[k] : -1;
            seat.pairing = seat.seatAfter >= 0 ? PairingName(after, seat.seatAfter)
                                               : PairingName(before, seat.seatBefore);
            if (seat.seatBefore >= 0 && seat.seatAfter >= 0) {
                CompareSeatFields(before, seat.seatBefore, after, seat.seatAfter, seat.fields);
                // Matched seats with no differing field are not reported.
                if (seat.fields.empty()) {
                    continue;
                }
            }
            seats.push_back(std::move(seat));
        }
    }
    return seats;
}

// Removals from one line that are additions to another are moves.
void FindMoves(std::vector<EmployeeDiff>& employees) {
    // Only pairing removals are looked at, never codes. A removal matches an addition of the same
    // pairing on the same day in another line, and the first such line in vector order wins.
    // Relabelling the addition as MovedIn stops it from matching a second removal.
    for (EmployeeDiff& from : employees) {
        for (DayChange& out : from.days) {
            if (out.kind != DayChangeKind::Removed || out.code) {
                continue;
            }
            for (EmployeeDiff& to : employees) {
                auto in = std::find_if(to.days.begin(), to.days.end(), [&](const DayChange& c) {
                    return c.kind == DayChangeKind::Added && !c.code && c.what == out.what &&
                           c.day == out.day;
                });
                // The address check rejects a match within the line's own changes.
                if (&to != &from && in != to.days.end()) {
                    out.kind = DayChangeKind::MovedOut;
                    out.otherLine = Format("%s (%d)", to.name.c_str(), to.employeeNumber);
                    in->kind = DayChangeKind::MovedIn;
                    in->otherLine = Format("%s (%d)", from.name.c_str(), from.employeeNumber);
                    break;
                }
            }
        }
    }
}

const char* KindText(const DayChange& change) {
    switch (change.kind) {
        case DayChangeKind::Added:
            return "added";
        case DayChangeKind::Removed:
            return "removed";
        case DayChangeKind::MovedIn:
            return "moved in from";
        case DayChangeKind::MovedOut:
            return "moved out to";
    }
    return "";
}

}  // namespace

// The schedule's base letter, then the pairing number in four digits. For example, number 42 with
// base letter B gives "B0042".
std::string PairingName(const TSchedule& schedule, int seat) {
    return Format("%c%04d", schedule.BaseLetter(),
                  schedule.pairings[static_cast<size_t>(seat)].number);
}

// Day first, then month, each in two digits.
std::string DayText(const TSchedule& schedule, int day) {
    const CalendarDate& date = schedule.days[static_cast<size_t>(day)];
    return Format("%02d/%02d", date.day, date.month);
}

MonthDiff DiffMonths(const TSchedule& before, const TSchedule& after) {
    MonthDiff diff;
    const auto rowsA = RowsByEmployee(before);
    const auto rowsB = RowsByEmployee(after);
    std::set<std::pair<int32_t, int>> keys;
    for (const auto& [key, row] : rowsA) {
        keys.insert(key);
    }
    for (const auto& [key, row] : rowsB) {
        keys.insert(key);
    }
    for (const auto& key : keys) {
        EmployeeDiff line;
        line.employeeNumber = key.first;
        const auto fa = rowsA.find(key);
        const auto fb = rowsB.find(key);
        line.rowBefore = fa == rowsA.end() ? -1 : fa->second;
        line.rowAfter = fb == rowsB.end() ? -1 : fb->second;
        const TPilot* a =
            line.rowBefore >= 0 ? &before.employees[static_cast<size_t>(line.rowBefore)] : nullptr;
        const TPilot* b =
            line.rowAfter >= 0 ? &after.employees[static_cast<size_t>(line.rowAfter)] : nullptr;
        // Every key comes from one of the two maps, so at least one of a and b is set.
        line.name = b != nullptr ? b->name : a->name;
        const std::set<LineItem> itemsA =
            a != nullptr ? ItemsOf(before, line.rowBefore) : std::set<LineItem>();
        const std::set<LineItem> itemsB =
            b != nullptr ? ItemsOf(after, line.rowAfter) : std::set<LineItem>();
        for (const LineItem& item : itemsA) {
            if (!itemsB.contains(item)) {
                line.days.push_back({DayChangeKind::Removed, item.code, item.what, item.day, {}});
            }
        }
        for (const LineItem& item : itemsB) {
            if (!itemsA.contains(item)) {
                line.days.push_back({DayChangeKind::Added, item.code, item.what, item.day, {}});
            }
        }
        line.creditBefore = a != nullptr ? CreditOf(*a) : 0;
        line.creditAfter = b != nullptr ? CreditOf(*b) : 0;
        const auto exceptionsA =
            a != nullptr ? ListItems(a->illegalitiesText) : std::set<std::string>();
        const auto exceptionsB =
            b != nullptr ? ListItems(b->illegalitiesText) : std::set<std::string>();
        const auto warningsA = a != nullptr ? ListItems(a->warningsText) : std::set<std::string>();
        const auto warningsB = b != nullptr ? ListItems(b->warningsText) : std::set<std::string>();
        line.exceptionsAppeared = Minus(exceptionsB, exceptionsA);
        line.exceptionsGone = Minus(exceptionsA, exceptionsB);
        line.warningsAppeared = Minus(warningsB, warningsA);
        line.warningsGone = Minus(warningsA, warningsB);
        // A line present in only one month is always kept, even with no other change.
        const bool changed = a == nullptr || b == nullptr || !line.days.empty() ||
                             line.creditBefore != line.creditAfter ||
                             !line.exceptionsAppeared.empty() || !line.exceptionsGone.empty() ||
                             !line.warningsAppeared.empty() || !line.warningsGone.empty();
        if (changed) {
            diff.employees.push_back(std::move(line));
        }
    }
    FindMoves(diff.employees);
    // Lines present in the second month come first, in their new row order. Lines gone from it
    // follow in their old row order, pushed back by adding kMaxEmployees.
    std::sort(diff.employees.begin(), diff.employees.end(),
              [](const EmployeeDiff& x, const EmployeeDiff& y) {
                  const int rx = x.rowAfter >= 0 ? x.rowAfter : kMaxEmployees + x.rowBefore;
                  const int ry = y.rowAfter >= 0 ? y.rowAfter : kMaxEmployees + y.rowBefore;
                  return rx < ry;
              });
    diff.seats = DiffSeats(before, after);
    return diff;
}

std::vector<std::string> DiffLines(const MonthDiff& diff, const TSchedule& after) {
    std::vector<std::string> lines;
    if (diff.Empty()) {
        lines.push_back("No differences.");
        return lines;
    }
    for (const EmployeeDiff& line : diff.employees) {
        std::string heading = Format("%s (%d)", line.name.c_str(), line.employeeNumber);
        if (line.rowBefore < 0) {
            heading += ": new in the second month";
        } else if (line.rowAfter < 0) {
            heading += ": not in the second month";
        }
        lines.push_back(heading);
        for (const DayChange& change : line.days) {
            std::string text = Format("  %s %s %s on day %d", change.code ? "code" : "pairing",
                                      change.what.c_str(), KindText(change), change.day + 1);
            if (change.kind == DayChangeKind::MovedIn || change.kind == DayChangeKind::MovedOut) {
                text = Format("  %s %s on day %d %s %s", change.code ? "code" : "pairing",
                              change.what.c_str(), change.day + 1, KindText(change),
                              change.otherLine.c_str());
            }
            // The date is added only when the day exists in the second month's period.
            if (change.day < after.PeriodDays()) {
                text += " (" + DayText(after, change.day) + ")";
            }
            lines.push_back(text);
        }
        if (line.creditBefore != line.creditAfter) {
            lines.push_back("  block credit " + FormatTime(line.creditBefore, false, true) +
                            " -> " + FormatTime(line.creditAfter, false, true));
        }
        for (const std::string& item : line.exceptionsAppeared) {
            lines.push_back("  exception appeared: " + item);
        }
        for (const std::string& item : line.exceptionsGone) {
            lines.push_back("  exception went away: " + item);
        }
        for (const std::string& item : line.warningsAppeared) {
            lines.push_back("  warning appeared: " + item);
        }
        for (const std::string& item : line.warningsGone) {
            lines.push_back("  warning went away: " + item);
        }
    }
    for (const SeatDiff& seat : diff.seats) {
        std::string text = "Seat " + seat.pairing;
        if (seat.seatBefore < 0) {
            text += Format(" (seat %d): new in the second month", seat.seatAfter);
        } else if (seat.seatAfter < 0) {
            text += Format(" (seat %d): not in the second month", seat.seatBefore);
        } else {
            text += Format(" (seat %d):", seat.seatAfter);
            for (const std::string& field : seat.fields) {
                text += " " + field + ";";
            }
            // Drops the last ";". DiffSeats keeps a matched seat only when it has at least one
            // field, so there is always one to drop.
            text.pop_back();
        }
        lines.push_back(text);
    }
    return lines;
}

}  // namespace tallow
