/*
 * Chooses the rows to export and formats the BAW file's fixed-width lines, setting each row's
 * exportSelected as it goes.
 */
#include "core/reports/baw_record.h"

#include "core/model/schedule.h"
#include "core/model/text_format.h"

namespace tallow {

bool IsExported(const TPilot& employee, int32_t dayCount, bool reserveOnly) {
    // A negative employee number leaves the row out, even from a full export.
    if (employee.employeeNumber < 0) {
        return false;
    }
    return !reserveOnly || employee.HasReserveDay(dayCount) || employee.reserveBidder != 0 ||
           employee.belowLine != 0 || employee.qualificationCodes.find("RB") != std::string::npos;
}

std::string BawLine(int32_t employeeNumber, const ExportChoice& choice, int sequence) {
    // Employee 1234 with sequence 5 gives a line that starts "000001234 ", followed by the crew
    // letter, the series, "005" and the crew type.
    return Format("%09d %c%2s%03d%2s\n", employeeNumber, choice.CrewLetter(),
                  choice.Series().c_str(), sequence, std::string(choice.CrewType()).c_str());
}

std::string BawFileText(TSchedule& schedule, const ExportChoice& choice, bool reserveOnly) {
    std::string text;
    int sequence = 1;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        TPilot& employee = schedule.employees[static_cast<size_t>(row)];
        // Cleared before the test, so a mark from an earlier export never survives on a row left
        // out this time.
        employee.exportSelected = 0;
        if (!IsExported(employee, schedule.dayCount, reserveOnly)) {
            continue;
        }
        employee.exportSelected = 1;
        // The sequence counts only exported rows, so skipped rows leave no gaps.
        text += BawLine(employee.employeeNumber, choice, sequence++);
    }
    return text;
}

}  // namespace tallow
