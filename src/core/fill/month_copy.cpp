/*
 * Builds a new schedule on the heap and fills it from the given month by assignment. The
 * ScheduleCalendar base part is assigned first, then each member named below, one by one. Any
 * member not named keeps the value a default-constructed schedule gives it.
 */
#include "core/fill/month_copy.h"

#include "core/model/schedule.h"

namespace tallow {

// The source month is only read, and the caller owns the returned copy.
std::unique_ptr<TSchedule> CopyMonth(const TSchedule& month) {
    auto copy = std::make_unique<TSchedule>();
    TSchedule& to = *copy;
    // Assigning through a reference to the ScheduleCalendar base copies only that base part of the
    // month; the member assignments that follow add the rest.
    static_cast<ScheduleCalendar&>(to) = month;
    to.employees = month.employees;
    to.employeeCount = month.employeeCount;
    to.pairings = month.pairings;
    to.lastPairing = month.lastPairing;
    to.lastImportedPairing = month.lastImportedPairing;
    to.toolboxCodes = month.toolboxCodes;
    to.toolboxCodeCount = month.toolboxCodeCount;
    to.pairingOrder = month.pairingOrder;
    to.currentPairing = month.currentPairing;
    to.setup = month.setup;
    to.crewGroup = month.crewGroup;
    to.fileKind = month.fileKind;
    to.fileName = month.fileName;
    to.scheduleTitle = month.scheduleTitle;
    to.pairingFilters = month.pairingFilters;
    to.toolboxTitle = month.toolboxTitle;
    to.segmentSummary = month.segmentSummary;
    to.fileNotes = month.fileNotes;
    to.airportDetails = month.airportDetails;
    to.showAssignedPairings = month.showAssignedPairings;
    to.boardBuilt = month.boardBuilt;
    to.modified = month.modified;
    to.untitled = month.untitled;
    to.freshFile = month.freshFile;
    to.searchActive = month.searchActive;
    to.dayBalance = month.dayBalance;
    to.lastBlockHolder = month.lastBlockHolder;
    to.undoHistory = month.undoHistory;
    to.rowOrder = month.rowOrder;
    to.displayedRows = month.displayedRows;
    to.filtersOn = month.filtersOn;
    to.filterOwner = month.filterOwner;
    to.reservedFlags = month.reservedFlags;
    to.reservedTexts = month.reservedTexts;
    to.reservedWord = month.reservedWord;
    to.reservedShortTexts = month.reservedShortTexts;
    to.reservedTextBlock = month.reservedTextBlock;
    return copy;
}

}  // namespace tallow
