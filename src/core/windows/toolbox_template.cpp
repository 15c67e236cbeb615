#include "core/windows/toolbox_template.h"

namespace tallow {

// Spreads a template's times, credit and flags into the day-detail slots a placement writes, each
// bool as 1 or 0; the value-initialised array leaves every other slot 0. For a request the credit
// slot receives its negative credit.
std::array<int32_t, kDayDetailSlots> ToolboxDayDetail(const ToolboxTemplate& value) {
    std::array<int32_t, kDayDetailSlots> detail{};
    detail[kDetailStart] = value.start;
    detail[kDetailTimeAtWork] = value.timeAtWork;
    detail[kDetailCredit] = value.credit;
    detail[kDetailHard] = value.hardTime;
    detail[kDetailReserve] = value.reserve ? 1 : 0;
    detail[kDetailContainsDuty] = value.duty ? 1 : 0;
    detail[kDetailExcludeCredit] = value.excludeCredit ? 1 : 0;
    detail[kDetailCarsDuty] = value.carsDuty ? 1 : 0;
    return detail;
}

}  // namespace tallow
