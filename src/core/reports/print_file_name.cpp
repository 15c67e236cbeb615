/*
 * Keeps the schedule path's folder, drops the extension, and appends a dash, the printout's name
 * and ".pdf".
 */
#include "core/reports/print_file_name.h"

#include "core/model/schedule.h"

namespace tallow {

std::string PrintFileName(const TSchedule& schedule, std::string_view printout) {
    const std::string& path = schedule.fileName;
    // Only '/' separates folders; a name with no dot keeps its whole name, because rfind gives
    // npos.
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(path).substr(nameStart);
    std::string month(name.substr(0, name.rfind('.')));
    if (month.empty()) {
        month = std::string(schedule.MonthNameText()) + std::string(schedule.YearText());
    }
    const std::string joint = month.empty() ? "" : "-";
    return path.substr(0, nameStart) + month + joint + std::string(printout) + ".pdf";
}

}  // namespace tallow
