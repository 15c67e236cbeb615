/*
 * Computes the status bar's values. The credit status is the time bank plus time bank used of
 * every employee in use, shown as signed hours and minutes. The pairing progress sums seat credit
 * over the period's operating days: a seat's total credit for every nonzero day, and its in-period
 * credit from that day for days marked 1 or -1. Those minutes become gauge steps of 1000 and an
 * open-credit caption.
 */
#include "core/board/board_status.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/text_format.h"

namespace tallow {
namespace {

constexpr int64_t kGaugeUnit = 1000;  // minutes per gauge step

}  // namespace

std::string CreditStatusText(int64_t minutes) {
    // The sign goes in front once, so -90 reads "-1:30", not "-1:-30".
    const char* sign = minutes < 0 ? "-" : "";
    const long long magnitude = std::llabs(minutes);
    // For example, 90 gives " TB 1:30" and -90 gives " TB -1:30".
    return Format(" TB %s%lld:%02lld", sign, magnitude / 60, magnitude % 60);
}

std::string UpdateCreditStatus(const TSchedule& schedule) {
    int64_t total = 0;
    for (int r = 0; r < schedule.RowsInUse(); ++r) {
        const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
        // The sum is widened to 64 bits before adding, so large totals do not overflow.
        total += int64_t{employee.timeBank} + employee.timeBankUsed;
    }
    return CreditStatusText(total);
}

PairingProgress UpdatePairingProgress(const TSchedule& schedule) {
    PairingProgress progress;
    const int days = schedule.PeriodDays();
    const int seats = std::min(schedule.SeatCount(), static_cast<int>(schedule.pairings.size()));
    for (int s = 0; s < seats; ++s) {
        const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        for (int d = 0; d < days; ++d) {
            const int32_t operates = seat.operates[static_cast<size_t>(d)];
            if (operates == 0) {
                continue;
            }
            progress.totalCredit += seat.totalCredit;
            // CreditInPeriod gives the seat's credit from day d within the period's days.
            if (operates == 1 || operates == -1) {
                progress.openCredit += seat.CreditInPeriod(d, days);
            }
        }
    }
    // Integer division truncates, so 2500 minutes is 2 gauge steps.
    progress.range = progress.totalCredit / kGaugeUnit;
    progress.value = progress.openCredit / kGaugeUnit;
    // The caption shows open credit as at least four digits of hours, so 95 minutes reads
    // "0001:35".
    progress.caption = Format("%04lld:%02lld", static_cast<long long>(progress.openCredit / 60),
                              static_cast<long long>(progress.openCredit % 60));
    return progress;
}

}  // namespace tallow
