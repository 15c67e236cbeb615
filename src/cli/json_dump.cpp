/*
 * Turns a whole schedule into indented JSON text. Small helpers make each kind of stored value
 * into JSON. Text is converted from Windows-1252 to UTF-8. A fixed character array is cut at its
 * first zero byte. A date becomes a day/month/year object, or a Julian day number where a field
 * calls JulianDay(). ScheduleJson writes the schedule's own fields first, then the seat, employee
 * and toolbox lists, each bounded by its count. Because the JSON type is ordered_json, keys come
 * out in the order they are set here, not sorted.
 */
#include "cli/json_dump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "cli/windows1252.h"
#include "core/model/schedule.h"

namespace tallow::cli {
namespace {

using Json = nlohmann::ordered_json;

// Every text field passes through here, so the JSON holds UTF-8 rather than the stored single-byte
// text. nlohmann's dump rejects invalid UTF-8 by default, so raw bytes above 0x7F could otherwise
// make it throw.
std::string Text(std::string_view text) {
    return Windows1252ToUtf8(text);
}

// A fixed character field: up to its first zero byte.
template <size_t N>
std::string Chars(const std::array<char, N>& chars) {
    // When the array has no zero byte, find returns end and the whole array is kept. For N = 4,
    // "MAR\0" gives "MAR", while "ABCD" gives all four characters.
    const auto end = std::find(chars.begin(), chars.end(), '\0');
    return Text(std::string_view(chars.data(), static_cast<size_t>(end - chars.begin())));
}

// The loop binds each element as const std::string&, so the container must hold strings. Element
// order is kept, and each element is converted on its own.
template <typename Container>
Json Texts(const Container& texts) {
    Json list = Json::array();
    for (const std::string& text : texts) {
        list.push_back(Text(text));
    }
    return list;
}

// With ordered_json the keys appear as day, month, year, in the order written here.
Json DateJson(const CalendarDate& date) {
    return Json{{"day", date.day}, {"month", date.month}, {"year", date.year}};
}

// All N dates of the fixed array are written, including any the period does not use.
template <size_t N>
Json Dates(const std::array<CalendarDate, N>& dates) {
    Json list = Json::array();
    for (const CalendarDate& date : dates) {
        list.push_back(DateJson(date));
    }
    return list;
}

// The index is the seat's position in the pairings table, so a reader can match entries to seat
// numbers. Text members are converted and createdDate is written as a Julian day number; every
// other member goes in as stored.
Json SeatJson(const TPair& seat, int index) {
    Json j;
    j["index"] = index;
    j["reportTime"] = seat.reportTime;
    j["releaseTime"] = seat.releaseTime;
    j["totalCredit"] = seat.totalCredit;
    j["lengthDays"] = seat.lengthDays;
    j["countedDays"] = seat.countedDays;
    j["tafb"] = seat.tafb;
    j["number"] = seat.number;
    j["position"] = Text(seat.position);
    j["operates"] = seat.operates;
    j["excludedCredit"] = seat.excludedCredit;
    j["dayType"] = seat.dayType;
    j["dailyStart"] = seat.dailyStart;
    j["dutyStartAt"] = seat.dutyStartAt;
    j["layoverRest"] = seat.layoverRest;
    j["dailyDuty"] = seat.dailyDuty;
    j["dailyHard"] = seat.dailyHard;
    j["dailyCredit"] = seat.dailyCredit;
    j["carsDuty"] = seat.carsDuty;
    j["fatigueUnits"] = seat.fatigueUnits;
    j["minRestAfter"] = seat.minRestAfter;
    j["continuousDuty"] = seat.continuousDuty;
    j["usaSegments"] = seat.usaSegments;
    j["filterMatch"] = seat.filterMatch;
    j["valid"] = seat.valid;
    j["creditClass"] = seat.creditClass;
    j["validationText"] = Text(seat.validationText);
    j["displayText"] = Text(seat.displayText);
    j["sourceText"] = Text(seat.sourceText);
    j["route"] = Text(seat.route);
    j["seriesCode"] = Text(seat.seriesCode);
    j["createdDate"] = seat.createdDate.JulianDay();
    return j;
}

// Each mark goes in as stored, with no text conversion, as one nested object under the employee.
Json SearchMarksJson(const SearchMarks& marks) {
    return Json{{"name", marks.name},
                {"employeeNumber", marks.employeeNumber},
                {"bid", marks.bid},
                {"pairingOrCode", marks.pairingOrCode},
                {"emptySearch", marks.emptySearch},
                {"matches", marks.matches}};
}

// The index is the employee's row in the table. Whole fixed arrays such as dayPairing become JSON
// arrays through nlohmann's container conversion. The per-day code lists go through Texts, so each
// code is converted to UTF-8.
Json EmployeeJson(const TPilot& employee, int index) {
    Json j;
    j["index"] = index;
    j["name"] = Text(employee.name);
    j["phone1"] = Text(employee.phone1);
    j["phone2"] = Text(employee.phone2);
    j["quickNotes"] = Text(employee.quickNotes);
    j["illegalitiesText"] = Text(employee.illegalitiesText);
    j["carsText"] = Text(employee.carsText);
    j["warningsText"] = Text(employee.warningsText);
    j["pairingFilterText"] = Text(employee.pairingFilterText);
    j["bidText"] = Text(employee.bidText);
    j["qualificationCodes"] = Text(employee.qualificationCodes);
    j["hardTimeHistory"] = Text(employee.hardTimeHistory);
    j["employeeNumber"] = employee.employeeNumber;
    j["reservedA"] = employee.reservedA;
    j["dayPairing"] = employee.dayPairing;
    j["dayOffRequest"] = employee.dayOffRequest;
    j["dayLocked"] = employee.dayLocked;
    j["dayIllegal"] = employee.dayIllegal;
    j["dayWarning"] = employee.dayWarning;
    j["dayCode"] = Texts(employee.dayCode);
    j["dayCrewCode"] = Texts(employee.dayCrewCode);
    j["dayDetail"] = employee.dayDetail;
    j["history"] = employee.history;
    j["historyCode"] = Texts(employee.historyCode);
    j["dutyTotals"] = employee.dutyTotals;
    j["hardTimeDays"] = employee.hardTimeDays;
    j["draftCredits"] = employee.draftCredits;
    j["reservedB"] = employee.reservedB;
    j["extraCredits"] = employee.extraCredits;
    j["timeBank"] = employee.timeBank;
    j["timeBankUsed"] = employee.timeBankUsed;
    j["albCredit"] = employee.albCredit;
    j["trainingAtHome"] = employee.trainingAtHome;
    j["trainingOutsideWindow"] = employee.trainingOutsideWindow;
    j["carryInCredit"] = employee.carryInCredit;
    j["legalCheckIn"] = employee.legalCheckIn;
    j["carryInFatigue"] = employee.carryInFatigue;
    j["reservedC"] = employee.reservedC;
    j["blockComplete"] = employee.blockComplete;
    j["minBlockOverride"] = employee.minBlockOverride;
    j["maxBlockOverride"] = employee.maxBlockOverride;
    j["minDaysOffOverride"] = employee.minDaysOffOverride;
    j["specialQualification"] = employee.specialQualification;
    j["ageMedFlags"] = employee.ageMedFlags;
    j["trainee"] = employee.trainee;
    j["noTZ"] = employee.noTZ;
    j["noYCG"] = employee.noYCG;
    j["reservedD"] = employee.reservedD;
    j["reserveBidder"] = employee.reserveBidder;
    j["belowLine"] = employee.belowLine;
    j["absentWholePeriod"] = employee.absentWholePeriod;
    j["blockHours"] = employee.blockHours;
    j["blockMinutes"] = employee.blockMinutes;
    j["clipSelected"] = employee.clipSelected;
    j["searchMarks"] = SearchMarksJson(employee.searchMarks);
    j["rulesCurrent"] = employee.rulesCurrent;
    j["exportSelected"] = employee.exportSelected;
    return j;
}

// One toolbox entry; the index is its position in the toolboxCodes table.
Json CodeJson(const TAbsence& code, int index) {
    Json j;
    j["index"] = index;
    j["code"] = Text(code.code);
    j["trackingCode"] = Text(code.trackingCode);
    j["caption"] = Text(code.caption);
    j["startTime"] = code.startTime;
    j["endTime"] = code.endTime;
    j["credit"] = code.credit;
    j["hardTime"] = code.hardTime;
    j["containsDuty"] = code.containsDuty;
    j["isCarsDuty"] = code.isCarsDuty;
    j["countsCredit"] = code.countsCredit;
    j["inToolbox"] = code.inToolbox;
    return j;
}

// Entries are written in the order Entries() yields them, each with its kind, day, row and pairing
// as stored.
Json HistoryJson(const TransactionHistory& history) {
    Json list = Json::array();
    for (const TAction& action : history.Entries()) {
        list.push_back(Json{{"kind", action.kind},
                            {"day", action.day},
                            {"row", action.row},
                            {"pairing", action.pairing}});
    }
    return list;
}

// Each day name is a fixed character array, so Chars cuts it at its first zero byte.
Json DayNames(const ScheduleCalendar& calendar) {
    Json list = Json::array();
    for (const auto& name : calendar.dayNames) {
        list.push_back(Chars(name));
    }
    return list;
}

Json ShortTexts(const TSchedule& schedule) {
    Json list = Json::array();
    for (const auto& text : schedule.reservedShortTexts) {
        list.push_back(Chars(text));
    }
    return list;
}

// Rows in use within the table, also where a damaged count says otherwise.
template <typename T>
int InTable(int32_t used, const std::vector<T>& table) {
    // This keeps a loop bound inside the vector even when the stored count is wrong. For example,
    // used = -1 gives 0, and used = 500 with a 300-row table gives 300.
    return std::clamp(used, 0, static_cast<int32_t>(table.size()));
}

}  // namespace

// Writes the scalar and list fields first, then the three tables, and returns the dumped text.
std::string ScheduleJson(const TSchedule& schedule) {
    Json j;
    j["fileName"] = Text(schedule.fileName);
    // The enum is cast so the JSON holds its number.
    j["fileKind"] = static_cast<int32_t>(schedule.fileKind);
    j["scheduleTitle"] = Text(schedule.scheduleTitle);
    j["crewGroup"] = static_cast<int>(schedule.crewGroup);
    j["setup"] = schedule.setup;
    j["dayCount"] = schedule.dayCount;
    j["firstWeekday"] = schedule.firstWeekday;
    j["days"] = Dates(schedule.days);
    j["dayNames"] = DayNames(schedule);
    j["weekend"] = schedule.weekend;
    j["previousDays"] = Dates(schedule.previousDays);
    j["scheduleMonth"] = schedule.scheduleMonth;
    j["scheduleYear"] = schedule.scheduleYear;
    j["monthName"] = Chars(schedule.monthName);
    j["yearText"] = Chars(schedule.yearText);
    j["dstChangeAt"] = schedule.dstChangeAt;
    j["dstShift"] = schedule.dstShift;
    j["dstSpringDate"] = schedule.dstSpringDate.JulianDay();
    j["dstAutumnDate"] = schedule.dstAutumnDate.JulianDay();
    j["employeeCount"] = schedule.employeeCount;
    j["lastPairing"] = schedule.lastPairing;
    j["lastImportedPairing"] = schedule.lastImportedPairing;
    // The raw count is written here as stored, even though the toolbox list below is clamped. A
    // reader can compare the two.
    j["toolboxCodeCount"] = schedule.toolboxCodeCount;
    j["currentPairing"] = schedule.currentPairing;
    j["pairingFilters"] = Texts(schedule.pairingFilters);
    j["toolboxTitle"] = Text(schedule.toolboxTitle);
    j["segmentSummary"] = Text(schedule.segmentSummary);
    j["fileNotes"] = Text(schedule.fileNotes);
    j["airportDetails"] = Text(schedule.airportDetails);
    j["showAssignedPairings"] = schedule.showAssignedPairings;
    j["boardBuilt"] = schedule.boardBuilt;
    j["modified"] = schedule.modified;
    j["untitled"] = schedule.untitled;
    j["freshFile"] = schedule.freshFile;
    j["searchActive"] = schedule.searchActive;
    j["dayBalance"] = schedule.dayBalance;
    j["lastBlockHolder"] = schedule.lastBlockHolder;
    j["undoHistory"] = HistoryJson(schedule.undoHistory);
    // The seat count is clamped to 0..kMaxPairings before it ends the pairingOrder slice. With
    // SeatCount() = 12, the first 12 entries are written.
    const int seats = std::clamp(schedule.SeatCount(), 0, kMaxPairings);
    j["pairingOrder"] =
        std::vector<int32_t>(schedule.pairingOrder.begin(), schedule.pairingOrder.begin() + seats);
    // Both rowOrder and the employee list below use this one value, so the two always have the
    // same length.
    const int rows = schedule.RowsInUse();
    j["rowOrder"] =
        std::vector<int32_t>(schedule.rowOrder.begin(), schedule.rowOrder.begin() + rows);
    j["displayedRows"] = schedule.displayedRows;
    j["filtersOn"] = schedule.filtersOn;
    j["filterOwner"] = Text(schedule.filterOwner);
    j["reservedFlags"] = schedule.reservedFlags;
    j["reservedTexts"] = Texts(schedule.reservedTexts);
    j["reservedWord"] = schedule.reservedWord;
    j["reservedShortTexts"] = ShortTexts(schedule);
    j["reservedTextBlock"] = Texts(schedule.reservedTextBlock);

    Json seatList = Json::array();
    // The seat count is also held to the pairings vector's size. This length can differ from the
    // pairingOrder slice above, which is bounded by kMaxPairings instead.
    const int seatsInTable = InTable(schedule.SeatCount(), schedule.pairings);
    for (int s = 0; s < seatsInTable; ++s) {
        seatList.push_back(SeatJson(schedule.pairings[static_cast<size_t>(s)], s));
    }
    j["pairings"] = std::move(seatList);
    Json employeeList = Json::array();
    for (int r = 0; r < rows; ++r) {
        employeeList.push_back(EmployeeJson(schedule.employees[static_cast<size_t>(r)], r));
    }
    j["employees"] = std::move(employeeList);
    Json codeList = Json::array();
    // toolboxCodeCount is held to the size of the toolboxCodes table, so a damaged count never
    // indexes past it.
    const int codes = InTable(schedule.toolboxCodeCount, schedule.toolboxCodes);
    for (int c = 0; c < codes; ++c) {
        codeList.push_back(CodeJson(schedule.toolboxCodes[static_cast<size_t>(c)], c));
    }
    j["toolboxCodes"] = std::move(codeList);
    // dump(1) indents each level by one space. The appended newline makes the output end with a
    // line break.
    return j.dump(1) + "\n";
}

}  // namespace tallow::cli
