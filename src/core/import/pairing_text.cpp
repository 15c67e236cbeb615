/*
 * Turns PRG header, leg, deadhead, surface and duty records into the fixed-column text shown for a
 * pairing, appending to a string the caller owns. AppendHeaderText is called once when a pairing
 * starts. After that comes one detail function for each leg, deadhead or surface line, and
 * AppendDutyText for each duty, so a duty's totals land on the line of the detail before it. Days
 * are printed as offsets from the pairing's start day, and times go through TimeText straight into
 * the text. The pairing-wide totals are printed from the TPair as it stands when a duty with a
 * blank free-text mark is appended.
 */
#include "core/import/pairing_text.h"

#include <array>
#include <charconv>
#include <initializer_list>

#include "core/import/prg_records.h"
#include "core/model/pair.h"
#include "core/model/time_text.h"

namespace tallow {

namespace {

// Indexed by position in the weekday column. Each name carries the blank that separates it from
// the next, and the list's trailing blank is later turned into the newline by EndLine.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"MON ", "TUE ", "WED ", "THU ",
                                                           "FRI ", "SAT ", "SUN "};
// Only the first six of a pairing's daily values are summed for the BLOCK and DUTY totals.
constexpr int kSummedDays = 6;

// FormatTime's texts, written without printf into a buffer of their own
// rather than a string each: most of a pairing's text is times.
class TimeText {
  public:
    // Hours and minutes come from plain division, e.g. 75 minutes gives "01:15" as a clock and "
    // 1:15" as a duration.
    TimeText(int32_t minutes, char hoursPad) {
        Put(minutes / 60, hoursPad);
        chars_[size_++] = ':';
        Put(minutes % 60, '0');
    }
    // The view points into this object, so it must be used before the TimeText is destroyed.
    // Passing a temporary to Append works because it lives until the end of the full expression.
    operator std::string_view() const { return {chars_.data(), size_}; }

  private:
    // printf's "%02d" or "%2d": at least two characters; a negative number
    // already has two.
    void Put(int32_t value, char pad) {
        // Only a single digit is padded by hand. Two or more digits, or a sign, go through
        // to_chars, which writes after the current size.
        if (value >= 0 && value < 10) {
            chars_[size_++] = pad;
            chars_[size_++] = static_cast<char>('0' + value);
            return;
        }
        char* end = std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), value).ptr;
        size_ = static_cast<size_t>(end - chars_.data());
    }

    std::array<char, 2 * 11 + 1> chars_{};  // two int32_t with their signs, and the colon
    size_t size_ = 0;
};

// Appends the pieces in order, so TimeText temporaries can sit between literals in one call.
void Append(std::string& text, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        text += piece;
    }
}

// hh:mm
TimeText Clock(int32_t minutes) {
    return TimeText(minutes, '0');
}

// h:mm, the hours right-aligned in two characters
TimeText Duration(int32_t minutes) {
    return TimeText(minutes, ' ');
}

// The trailing blank becomes the newline; a text that does not end in a
// blank keeps its last character.
void EndLine(std::string& text) {
    if (!text.empty() && text.back() == ' ') {
        text.back() = '\n';
    } else {
        text += '\n';
    }
}

void AppendDay(std::string& text, std::string_view line, const DateColumns& date, int64_t startDay,
               EventLog* log) {
    text += "  ";
    // The day is 1-based from the pairing's start: a record dated on the start day prints 1, the
    // next day 2.
    text += std::to_string(DayNumber(ReadDate(line, date, log)) - startDay + 1);
}

void AppendPeriodDate(std::string& text, std::string_view line, const DateColumns& date, char after,
                      EventLog* log) {
    text += MonthCode(ColumnInt(line, date.month, log));
    text += '.';
    // The day is printed without padding here, unlike the exception dates.
    text += std::to_string(ColumnInt(line, date.day, log));
    text += after;
}

// "EXCEPT" and the days marked "N" when most days are marked "Y", otherwise
// the days marked "Y".
void AppendWeekdays(std::string& text, std::string_view weekdays) {
    // Each 'Y' counts +1 and any other character -1. So "YYYYYNN" gives 3 and prints "EXCEPT SAT
    // SUN ", while a tie lists the 'Y' days.
    int count = 0;
    for (char c : weekdays) {
        count += c == 'Y' ? 1 : -1;
    }
    const char listed = count > 0 ? 'N' : 'Y';
    if (count > 0) {
        text += "EXCEPT ";
    }
    // Only the seven named positions are read, whatever the column's length.
    for (size_t k = 0; k < weekdays.size() && k < kWeekdayNames.size(); ++k) {
        if (weekdays[k] == listed) {
            text += kWeekdayNames[k];
        }
    }
}

void AppendExceptionDates(std::string& text, std::string_view line, EventLog* log) {
    bool first = true;
    // Slots with a day of zero or below are skipped, and "EXCEPT " is written once, before the
    // first date found.
    for (int k = 0; k < prg_header::kExceptionDates; ++k) {
        const size_t offset = static_cast<size_t>(k) * prg_header::kExceptionStep;
        const int32_t day = ColumnInt(line, prg_header::kExceptionDay.At(offset), log);
        if (day <= 0) {
            continue;
        }
        if (first) {
            text += "EXCEPT ";
            first = false;
        }
        text += MonthCode(ColumnInt(line, prg_header::kExceptionMonth.At(offset), log));
        text += '.';
        // Days below 10 get a leading zero, so each printed date has a two-digit day.
        if (day < 10) {
            text += '0';
        }
        text += std::to_string(day);
        text += ' ';
    }
}

void AppendStations(std::string& text, std::string_view line, FixedColumn departure,
                    FixedColumn arrival) {
    text += ColumnText(line, departure);
    text += '-';
    text += ColumnText(line, arrival);
    text += "   ";
}

void AppendTimes(std::string& text, std::string_view line, FixedColumn departure,
                 FixedColumn arrival, EventLog* log) {
    text += Clock(ColumnInt(line, departure, log));
    text += ' ';
    text += Clock(ColumnInt(line, arrival, log));
}

int32_t SumOfDays(const PairDays& values) {
    int32_t sum = 0;
    for (int k = 0; k < kSummedDays; ++k) {
        sum += values[static_cast<size_t>(k)];
    }
    return sum;
}

void AppendTotals(std::string& text, const TPair& pairing) {
    // TAFB prints as a clock and the rest as durations. BLOCK and DUTY are summed from the daily
    // arrays rather than read from a record.
    Append(text, {"   TOTALS  TAFB ", Clock(pairing.tafb), "  "});
    Append(text, {" BLOCK ", Duration(SumOfDays(pairing.dailyHard)), "  "});
    Append(text, {" CREDIT ", Duration(pairing.totalCredit), "  "});
    Append(text, {" FAT UNITS: ", Duration(pairing.fatigueUnits), "  "});
    Append(text, {" DUTY: ", Duration(SumOfDays(pairing.dailyDuty)), "  "});
}

}  // namespace

void AppendHeaderText(std::string& text, std::string_view line, int32_t reportTime, EventLog* log) {
    // Writes three lines. The first holds the designator, base report time, operating period and
    // weekdays. The second holds the complement and any exception dates, and the third holds a
    // single blank.
    text += "    ";
    text += ColumnText(line, prg_header::kDesignator);
    Append(text, {"   BSE REPT:", Clock(reportTime), "L   OPERATES - "});
    AppendPeriodDate(text, line, prg_header::kFirstDate, '-', log);
    AppendPeriodDate(text, line, prg_header::kLastDate, ' ', log);
    AppendWeekdays(text, ColumnText(line, prg_header::kWeekdays));
    EndLine(text);
    text += "    ";
    text += ColumnText(line, prg_header::kComplement);
    AppendExceptionDates(text, line, log);
    text += "  ";
    EndLine(text);
    text += "  ";
    EndLine(text);
}

void AppendLegText(std::string& text, std::string_view line, int64_t startDay, EventLog* log) {
    using namespace prg_leg;
    AppendDay(text, line, kDate, startDay, log);
    // Deadheading legs are marked "DH"; otherwise the blanks keep the columns aligned.
    text += ColumnText(line, kDeadheading) == "D" ? "  DH" : "    ";
    std::string flight(ColumnText(line, kFlightNumber));
    // Only the flight number's first character is checked; a leading zero becomes a blank.
    if (!flight.empty() && flight[0] == '0') {
        flight[0] = ' ';
    }
    Append(text, {flight, "   "});
    AppendStations(text, line, kDeparture, kArrival);
    AppendTimes(text, line, kDepartureTime, kArrivalTime, log);
    // The trailing blank is the one EndLine turns into the newline, which AppendDutyText may later
    // turn back into a blank.
    Append(text, {"  ", Duration(ColumnInt(line, kBlockTime, log)), " "});
    EndLine(text);
}

void AppendDeadheadText(std::string& text, std::string_view line, int64_t startDay, EventLog* log) {
    using namespace prg_deadhead;
    AppendDay(text, line, kDate, startDay, log);
    text += " DH";
    std::string designator(ColumnText(line, kDesignator));
    // Only the third character is blanked when it is '0'; designators of two characters or fewer
    // are kept as they are.
    if (designator.size() > 2 && designator[2] == '0') {
        designator[2] = ' ';
    }
    Append(text, {designator, " "});
    AppendStations(text, line, kDeparture, kArrival);
    AppendTimes(text, line, kDepartureTime, kArrivalTime, log);
    text += "         ";
    text += ColumnText(line, kCode);
    text += ' ';
    EndLine(text);
}

void AppendSurfaceText(std::string& text, std::string_view line, int64_t startDay, EventLog* log) {
    using namespace prg_surface;
    AppendDay(text, line, kDate, startDay, log);
    text += "     ";
    text += ColumnText(line, kCode);
    text += "   ";
    AppendStations(text, line, kDeparture, kArrival);
    AppendTimes(text, line, kDepartureTime, kArrivalTime, log);
    text += "             ";
    EndLine(text);
}

void AppendDutyText(std::string& text, std::string_view line, const TPair& pairing, EventLog* log) {
    using namespace prg_duty;
    // The duty's totals go on the line of its last leg.
    if (!text.empty() && text.back() == '\n') {
        // Replacing rather than removing the newline keeps a separator between the detail's last
        // column and the totals.
        text.back() = ' ';
    }
    // Each printed total is a duration followed by two blanks, then the duty time in the same
    // form.
    for (FixedColumn total : kPrintedTotals) {
        Append(text, {Duration(ColumnInt(line, total, log)), "  "});
    }
    const int32_t dutyTime = ColumnInt(line, kDutyTime, log);
    Append(text, {Duration(dutyTime), "  "});

    // Built once because two of the three endings below print it.
    std::string reportAndEnd;
    Append(reportAndEnd, {"    REPT: ", Clock(ColumnInt(line, kStart, log)),
                          " D-END: ", Clock(ColumnInt(line, kEnd, log)), " "});
    // A blank free-text mark ends with the report line and then the pairing totals. A zero duty
    // time prints the free text as crew on duty. Otherwise the layover station and time follow on
    // the same line, then the report line with the free text.
    if (IsBlank(line, kFreeTextMark)) {
        EndLine(text);
        text += reportAndEnd;
        EndLine(text);
        // The totals read the TPair as it stands, so values added to it after this call are not
        // printed.
        AppendTotals(text, pairing);
    } else if (dutyTime == 0) {
        EndLine(text);
        text += "     CREW ON DUTY ";
        text += ColumnText(line, kFreeText);
    } else {
        text += ColumnText(line, kStation);
        Append(text, {" ", Duration(ColumnInt(line, kLayover, log)), " "});
        EndLine(text);
        text += reportAndEnd;
        text += ColumnText(line, kFreeText);
    }
    EndLine(text);
}

}  // namespace tallow
