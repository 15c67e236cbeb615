#pragma once
// The two texts the frame shows about the whole month: the time bank total
// in the status bar and the pairing progress gauge on the tool bar.

#include <cstdint>
#include <string>

#include "core/model/schedule.h"

namespace tallow {

// " TB %d:%02d" of the sum of every employee's time bank and the time bank
// used this month.
std::string UpdateCreditStatus(const TSchedule& schedule);
std::string CreditStatusText(int64_t minutes);

// The gauge: range 0..`range`, at `value`, captioned with the credit still
// to be assigned ("%04d:%02d").
struct PairingProgress {
    int64_t totalCredit = 0;  // minutes
    int64_t openCredit = 0;   // minutes
    int64_t range = 0;
    int64_t value = 0;
    std::string caption;
};
PairingProgress UpdatePairingProgress(const TSchedule& schedule);

}  // namespace tallow
