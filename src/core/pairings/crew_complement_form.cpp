/*
 * Runs the crew complement dialog in two steps over one TSchedule. Load strips every mark the
 * previous selection left on imported seats. It then lists each operating period day of those
 * seats, selects the days that had extra crew, and frees the employees who held that crew. Done
 * reads the entries Load recorded, so Load must come first. It rebuilds the extra crew for the
 * selected lines only: new seats copied from the listed seat in captain and flight-attendant
 * files, or placeholder rows given the seat's day in first-officer files. entries_, lines and
 * selected run in parallel, one item per listed day.
 */
#include "core/pairings/crew_complement_form.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/rules/assignment.h"

namespace tallow {
namespace {

// Both marks begin with a space that separates them from the pairing's text. Load searches without
// it and then drops that space too.
constexpr std::string_view kTwoCaptains = " TWO CAPTS ON";
constexpr std::string_view kExtraAttendant = " EXTRA FA ON";

// True for every value except kOperatesNot, so negated (marked) days count as operating.
bool OperatesOn(int32_t operates) {
    return operates != kOperatesNot;
}

}  // namespace

CrewComplementForm::CrewComplementForm(EditContext context) : context_(context) {}

bool CrewComplementForm::CabinFile() const {
    return context_.schedule.crewGroup == CrewGroup::FlightAttendants;
}

bool CrewComplementForm::FirstOfficerFile() const {
    return context_.schedule.crewGroup == CrewGroup::FirstOfficers;
}

std::string_view CrewComplementForm::Title() const {
    return CabinFile() ? kCabinTitle : kPilotTitle;
}

std::string_view CrewComplementForm::Hint() const {
    return CabinFile() ? kCabinHint : kPilotHint;
}

std::string_view CrewComplementForm::Mark() const {
    return CabinFile() ? kExtraAttendant : kTwoCaptains;
}

void CrewComplementForm::Load() {
    TSchedule& schedule = context_.schedule;
    lines.clear();
    selected.clear();
    entries_.clear();
    const int imported = std::min(schedule.lastImportedPairing, schedule.lastPairing);
    for (int s = 0; s <= imported && s < kMaxPairings; ++s) {
        TPair& pair = schedule.pairings[static_cast<size_t>(s)];
        if (CabinFile() && pair.position != "PU") {
            continue;
        }
        // Example: in "ABC TWO CAPTS ON 4 12" the mark without its space starts at 4, so the text
        // is cut to 3 characters, "ABC". This drops the day list after the mark as well.
        if (const size_t mark = pair.displayText.find(Mark().substr(1));
            mark != std::string::npos) {
            pair.displayText.resize(mark > 0 ? mark - 1 : 0);
        }
        // abs clears every sign mark, across the whole array rather than only the period's days.
        for (int32_t& operates : pair.operates) {
            operates = std::abs(operates);
        }
        AddEntries(s);
    }
    // First-officer files keep their seats. Only the trailing placeholder rows, whose days
    // AddEntries just freed, are trimmed from the end of the roster.
    if (FirstOfficerFile()) {
        while (schedule.employeeCount > 0 &&
               schedule.employees[static_cast<size_t>(schedule.RowsInUse() - 1)].IsPlaceholder()) {
            --schedule.employeeCount;
        }
        return;
    }
    // Drops every extra seat after the imported ones. This must follow the AddEntries calls, which
    // look up those seats to find who held them.
    schedule.lastPairing = std::max(imported, -1);
    // A line left on a dropped seat would point past the table's end.
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            int32_t& held = employee.dayPairing[static_cast<size_t>(d)];
            if (held > schedule.lastPairing) {
                held = kDayFree;
            }
        }
    }
}

// Adds one listed line per period day the seat operates on. A line holds the series letter,
// pairing number and date, then the seat in three digits and the day in two; for example, seat 7
// on day 3 ends in "00703". When an employee was freed, their row follows in three digits.
void CrewComplementForm::AddEntries(int seat) {
    TSchedule& schedule = context_.schedule;
    TPair& pair = schedule.pairings[static_cast<size_t>(seat)];
    const char base = pair.seriesCode.empty() ? ' ' : pair.seriesCode[0];
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const auto day = static_cast<size_t>(d);
        if (pair.operates[day] == kOperatesNot) {
            continue;
        }
        std::string line = Format(" %c%04d   %-30s%03d%02d", base, pair.number,
                                  ToDate(schedule.days[day]).LongText().c_str(), seat, d);
        bool extra = false;
        int employee = -1;
        for (int r = 0; r < schedule.RowsInUse(); ++r) {
            TPilot& row = schedule.employees[static_cast<size_t>(r)];
            if (FirstOfficerFile()) {
                // A placeholder holding this seat on this day is the extra crew: its day is freed
                // and the seat's day is set to open.
                if (row.IsPlaceholder() && row.dayPairing[day] == seat) {
                    extra = true;
                    row.dayPairing[day] = kDayFree;
                    pair.operates[day] = kOperatesOpen;
                }
            }
        }
        if (!FirstOfficerFile()) {
            // Any extra seat with the same pairing number operating on this day selects the line.
            // Only the first row found holding one of them is freed, unlocked and recorded, so
            // that Done can give that employee the new copy.
            for (int x = schedule.lastImportedPairing + 1;
                 x <= schedule.lastPairing && x < kMaxPairings; ++x) {
                const TPair& other = schedule.pairings[static_cast<size_t>(x)];
                if (other.number != pair.number || !OperatesOn(other.operates[day])) {
                    continue;
                }
                extra = true;
                for (int r = 0; r < schedule.RowsInUse() && employee < 0; ++r) {
                    TPilot& row = schedule.employees[static_cast<size_t>(r)];
                    if (row.dayPairing[day] == x) {
                        employee = r;
                        row.dayPairing[day] = kDayFree;
                        row.dayLocked[day] = 0;
                    }
                }
            }
        }
        if (employee >= 0) {
            line += Format("%03d", employee);
        }
        lines.push_back(std::move(line));
        selected.push_back(extra);
        entries_.push_back({seat, d, employee});
    }
}

bool CrewComplementForm::Done() {
    return FirstOfficerFile() ? DoneWithPlaceholders() : DoneWithExtraSeats();
}

// Each selected line needs one more seat or row. Example: 95 in use, a limit of 100 and 6 lines
// selected make 101, so the refusal is shown and nothing changes.
bool CrewComplementForm::SelectionFits(int inUse, int limit,
                                       std::string (*refusal)(int count, int limit)) {
    const auto count = static_cast<int>(std::count(selected.begin(), selected.end(), true));
    if (inUse + count <= limit) {
        return true;
    }
    ShowInfo(context_.desktop, refusal(count, limit), "Tallowbright");
    return false;
}

// Each selected line gets a new seat at the end of the table. It is a copy of the listed seat,
// operating only on that day, with a negated code that flags it.
bool CrewComplementForm::DoneWithExtraSeats() {
    TSchedule& schedule = context_.schedule;
    if (!SelectionFits(schedule.SeatCount(), kMaxPairings, [](int count, int limit) {
            return Format(
                "The %d days selected need %d more pairing seats, but a month holds at "
                "most %d. Select fewer days.",
                count, count, limit);
        })) {
        return false;
    }
    for (size_t i = 0; i < entries_.size() && i < selected.size(); ++i) {
        if (!selected[i]) {
            continue;
        }
        const Entry& entry = entries_[i];
        // The copy is appended after lastPairing, so existing seats keep their indexes, which
        // rows' dayPairing entries refer to.
        const int copy = ++schedule.lastPairing;
        TPair& pair = schedule.pairings[static_cast<size_t>(copy)];
        pair.CopyFrom(schedule.pairings[static_cast<size_t>(entry.seat)]);
        pair.operates.fill(kOperatesNot);
        const auto day = static_cast<size_t>(entry.day);
        pair.operates[day] = -kOperatesOpen;
        if (CabinFile()) {
            pair.position = "FA";
        }
        // The employee freed by Load, if still a valid row, returns on the new copy, and the day
        // is flagged as assigned.
        if (entry.employee >= 0 && entry.employee < schedule.RowsInUse()) {
            schedule.employees[static_cast<size_t>(entry.employee)].dayPairing[day] = copy;
            pair.operates[day] = -kOperatesAssigned;
        }
    }
    MarkExtraSeats();
    schedule.modified = 1;
    return true;
}

// For each extra seat, flags its first operating period day on every imported seat of the same
// number that operates then, and appends that date's day number to the display text. Example in a
// pilot file: extra seats of one pairing on the 4th and 12th leave "ABC TWO CAPTS ON 4 12". Each
// extra seat copies the text as it stands at its turn, so the first one keeps only "ABC TWO CAPTS
// ON 4".
void CrewComplementForm::MarkExtraSeats() {
    TSchedule& schedule = context_.schedule;
    for (int x = schedule.lastImportedPairing + 1; x <= schedule.lastPairing && x < kMaxPairings;
         ++x) {
        TPair& extra = schedule.pairings[static_cast<size_t>(x)];
        const auto day =
            std::ranges::find_if(extra.operates.begin(),
                                 extra.operates.begin() + schedule.PeriodDays(), OperatesOn) -
            extra.operates.begin();
        if (day >= schedule.PeriodDays()) {
            continue;
        }
        const auto d = static_cast<size_t>(day);
        for (int s = 0; s <= schedule.lastImportedPairing && s < kMaxPairings; ++s) {
            TPair& pair = schedule.pairings[static_cast<size_t>(s)];
            if (pair.number != extra.number || pair.operates[d] == kOperatesNot) {
                continue;
            }
            // Another extra seat may have marked this day already.
            pair.operates[d] = -std::abs(pair.operates[d]);
            // The mark is added once; later days only append their number.
            if (pair.displayText.find(Mark()) == std::string::npos) {
                pair.displayText += Mark();
            }
            pair.displayText += Format(" %d", schedule.days[d].day);
            extra.displayText = pair.displayText;
        }
    }
}

// For each selected line: frees the seat's day from every row holding it, the regular holder
// included, flags the day open and records its number in the display text. The day then goes to
// the first placeholder row that AssignPairing places it on, or else to a new placeholder row
// appended to the roster.
bool CrewComplementForm::DoneWithPlaceholders() {
    TSchedule& schedule = context_.schedule;
    if (!SelectionFits(schedule.RowsInUse(), kMaxEmployees, [](int count, int limit) {
            return Format(
                "The %d days selected may need %d more \"CAPT PAIRINGS\" rows, but a "
                "month holds at most %d employees. Select fewer days.",
                count, count, limit);
        })) {
        return false;
    }
    for (size_t i = 0; i < entries_.size() && i < selected.size(); ++i) {
        if (!selected[i]) {
            continue;
        }
        const Entry& entry = entries_[i];
        const auto day = static_cast<size_t>(entry.day);
        TPair& pair = schedule.pairings[static_cast<size_t>(entry.seat)];
        for (int r = 0; r < schedule.RowsInUse(); ++r) {
            TPilot& row = schedule.employees[static_cast<size_t>(r)];
            if (row.dayPairing[day] == entry.seat) {
                row.dayPairing[day] = kDayFree;
                row.dayLocked[day] = 0;
            }
        }
        pair.operates[day] = -kOperatesOpen;
        // Checks for "TWO CAPTS" without the leading space or " ON"; Load has already removed any
        // earlier mark.
        if (pair.displayText.find("TWO CAPTS") == std::string::npos) {
            pair.displayText += kTwoCaptains;
        }
        pair.displayText += Format(" %d", schedule.days[day].day);
        bool placed = false;
        for (int r = 0; r < schedule.RowsInUse() && !placed; ++r) {
            placed =
                schedule.employees[static_cast<size_t>(r)].IsPlaceholder() &&
                AssignPairing(context_, r, entry.seat, entry.day, false) == AssignResult::Placed;
        }
        // A row is appended only here, at most one per selected line, which is the count
        // SelectionFits checked.
        if (!placed) {
            const int row = schedule.employeeCount++;
            TPilot& placeholder = schedule.employees[static_cast<size_t>(row)];
            placeholder.Clear();
            placeholder.name = std::string(kPlaceholderName);
            placeholder.employeeNumber = kPlaceholderEmployee;
            AssignPairing(context_, row, entry.seat, entry.day, false);
        }
    }
    schedule.modified = 1;
    return true;
}

}  // namespace tallow
