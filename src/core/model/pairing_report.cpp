#include "core/model/pairing_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"

namespace tallow {

namespace {

constexpr size_t kLinePrefix = 5;  // "Pair "

// Seats in use that the table can hold.
int32_t SeatsInUse(const TSchedule& schedule) {
    return std::clamp<int32_t>(schedule.lastPairing + 1, 0,
                               static_cast<int32_t>(schedule.pairings.size()));
}

// printf's "%0*d": the sign first, then zeros up to `width` characters.
void AppendZeroPadded(std::string& text, int64_t value, size_t width) {
    std::array<char, 24> digits{};
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value < 0 ? -value : value).ptr;
    const auto count = static_cast<size_t>(end - digits.data());
    const size_t used = count + (value < 0 ? 1 : 0);
    if (value < 0) {
        text += '-';
    }
    if (used < width) {
        text.append(width - used, '0');
    }
    text.append(digits.data(), count);
}

// FormatTime(minutes, false, true) and "%d:%02d", written without printf: the
// listing has a line per seat.
void AppendHoursMinutes(std::string& text, int64_t minutes, size_t hourWidth) {
    AppendZeroPadded(text, static_cast<int>(minutes / 60), hourWidth);
    text += ':';
    AppendZeroPadded(text, static_cast<int>(minutes % 60), 2);
}

// The average credit per day gathered seat by seat: each seat's credit and
// length for every period day it starts on.
class AverageCredit {
  public:
    explicit AverageCredit(int32_t dayCount) : dayCount_(dayCount) {}

    void Add(const TPair& seat) {
        for (int32_t d = 0; d < dayCount_; ++d) {
            if (seat.operates[static_cast<size_t>(d)] != kOperatesNot) {
                credit_ += seat.totalCredit;
                days_ += seat.lengthDays;
            }
        }
    }
    std::string Text() const {
        // Operating seats of length 0 are invalid but must not divide by zero.
        const int64_t average = days_ == 0 ? 0 : credit_ / days_;
        return Format("%d:%02d", static_cast<int>(average / 60), static_cast<int>(average % 60));
    }

  private:
    int32_t dayCount_;
    int64_t credit_ = 0;
    int64_t days_ = 0;
};

// Appends the figures of the seat that follows those already in `figures`.
void AddSeatFigures(PairingCredits& figures, const TPair& seat, int32_t dayCount) {
    int64_t runningTotal = figures.seats.empty() ? 0 : figures.seats.back().runningTotal;
    for (int32_t d = 0; d < dayCount; ++d) {
        if (seat.operates[static_cast<size_t>(d)] != kOperatesNot) {
            runningTotal += seat.CreditInPeriod(d, dayCount);
            figures.totalWithCarryOver += seat.totalCredit;
        }
    }
    figures.seats.push_back({seat.number, seat.totalCredit, seat.TotalHard(),
                             seat.OperatingDays(dayCount), runningTotal});
}

}  // namespace

std::string AverageCreditPerDay(const TSchedule& schedule) {
    AverageCredit average(schedule.PeriodDays());
    for (int32_t s = 0; s < SeatsInUse(schedule); ++s) {
        average.Add(schedule.pairings[static_cast<size_t>(s)]);
    }
    return average.Text();
}

PairingCredits PairingCreditFigures(const TSchedule& schedule) {
    PairingCredits figures;
    const int32_t seats = SeatsInUse(schedule);
    figures.seats.reserve(static_cast<size_t>(seats));
    for (int32_t s = 0; s < seats; ++s) {
        AddSeatFigures(figures, schedule.pairings[static_cast<size_t>(s)], schedule.PeriodDays());
    }
    return figures;
}

std::vector<std::string> PairingReportLines(TSchedule& schedule) {
    // The seat table is large: one pass over it validates the seats and
    // gathers the average and the figures, which validation leaves as they were.
    const int32_t seats = SeatsInUse(schedule);
    AverageCredit average(schedule.PeriodDays());
    PairingCredits figures;
    figures.seats.reserve(static_cast<size_t>(seats));
    std::vector<std::string> warnings;
    for (int32_t s = 0; s < seats; ++s) {
        TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        seat.Validate(schedule.dayCount, schedule.airportDetails);
        if (seat.valid == 0) {
            std::string line = "Pair ";
            AppendZeroPadded(line, seat.number, 4);
            line += "  ";
            line += seat.validationText;
            warnings.push_back(std::move(line));
        }
        average.Add(seat);
        AddSeatFigures(figures, seat, schedule.PeriodDays());
    }

    std::vector<std::string> lines;
    lines.reserve(warnings.size() + figures.seats.size() + 10);
    lines.push_back(Format("Number of Pairings %d  Average Pairing Credit per day is %s",
                           schedule.lastPairing + 1, average.Text().c_str()));
    lines.insert(lines.end(), {"", "====== Pairing Warnings Report ======", ""});
    std::move(warnings.begin(), warnings.end(), std::back_inserter(lines));

    lines.insert(lines.end(), {"", "====== End of Pairing Warnings ======", "",
                               "====== Begin Pairing Report ======"});
    const std::string month(schedule.MonthNameText());
    const std::string year(schedule.YearText());
    lines.push_back(Format("Pairing Report for %s %s Carry Over Removed from Running Total",
                           month.c_str(), year.c_str()));

    for (const SeatCredit& seat : figures.seats) {
        std::string line = "Pair ";
        AppendZeroPadded(line, seat.number, 4);
        line += "  Credit ";
        AppendHoursMinutes(line, seat.credit, 2);
        line += "  Hard ";
        AppendHoursMinutes(line, seat.hard, 2);
        line += "  OPER ";
        AppendZeroPadded(line, seat.operatingDays, 2);
        line += "  Running Total ";
        AppendHoursMinutes(line, seat.runningTotal, 0);
        lines.push_back(std::move(line));
    }
    lines.push_back(Format("Total Hours including Carry Over %d:%02d",
                           static_cast<int>(figures.totalWithCarryOver / 60),
                           static_cast<int>(figures.totalWithCarryOver % 60)));
    return lines;
}

int32_t PairingReportSeat(const TSchedule& schedule, std::string_view line) {
    if (line.size() <= kLinePrefix) {
        return -1;
    }
    size_t consumed = 0;
    const int32_t number = LeadingInt(line.substr(kLinePrefix), &consumed);
    // Header and total lines carry no number there; they must not select a
    // seat numbered 0.
    if (consumed == 0) {
        return -1;
    }
    for (int32_t s = 0; s < SeatsInUse(schedule); ++s) {
        if (schedule.pairings[static_cast<size_t>(s)].number == number) {
            return s;
        }
    }
    return -1;
}

}  // namespace tallow
