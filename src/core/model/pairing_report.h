#pragma once
// The Pairing Warnings and Report listing: the validation messages of every
// seat that is not valid, then each seat's credit, hard time, operating days
// and the month's running credit total.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallow {

class TSchedule;

// Average pairing credit per day as "%d:%02d": total credit over total length
// of every operating seat-day of the period; "0:00" when nothing operates.
std::string AverageCreditPerDay(const TSchedule& schedule);

// One seat's figures in the pairing reports.
struct SeatCredit {
    int32_t number = 0;
    int32_t credit = 0;        // totalCredit
    int32_t hard = 0;          // over the pairing's whole length
    int operatingDays = 0;     // period days the seat starts on
    int64_t runningTotal = 0;  // this seat's and every earlier seat's credit inside the period
};

struct PairingCredits {
    std::vector<SeatCredit> seats;  // in index order
    int64_t totalWithCarryOver = 0;
};

// Every seat's figures and the credit of every start, carry-over included.
PairingCredits PairingCreditFigures(const TSchedule& schedule);

// Validates every seat and returns the listing's lines in order.
std::vector<std::string> PairingReportLines(TSchedule& schedule);

// The seat a double-clicked listing line names: the first seat whose number
// is the one following the line's first five characters ("Pair "); -1 when
// the line names none (headers, totals).
int32_t PairingReportSeat(const TSchedule& schedule, std::string_view line);

}  // namespace tallow
