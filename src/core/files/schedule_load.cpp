/*
 * Reads a schedule file back into a TSchedule. LoadScheduleBytes opens the stream, maps the tag's
 * kind part to a FileKind and passes the rest of the tag, the version text, to a ScheduleReader.
 * ReadItems then reads the calendar, records, month data and later additions in the order the
 * writer wrote them. Counts from the file are held to table capacities; a count outside them marks
 * the reader damaged and fails the stream once its table is read. After that the end marker is
 * checked and damage is reported, but the data read so far stays in the schedule and the result
 * still says loaded.
 */
#include "core/files/schedule_file.h"

#include <algorithm>

#include "core/files/record_io.h"
#include "core/files/schedule_layout.h"
#include "core/model/text_format.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"

namespace tallow {

namespace {

class ScheduleReader {
  public:
    // logging_ is taken once here, so the per-record log lines are formatted only when the log was
    // open at the start.
    ScheduleReader(TSchedule& schedule, ObjectReader& in, std::string_view version)
        : s_(schedule),
          in_(in),
          version_(version),
          log_(schedule.logFile),
          logging_(schedule.logFile.IsOpen()) {}

    // Reads everything after the tag; the result's flags come from the file.
    LoadResult ReadItems();
    // Whether the file broke off or held more than the tables take.
    bool Damaged() const { return damaged_ || !in_.Good(); }
    // Versions compare as text, not as numbers: "29" and "3" are both after "25", but "100" is not
    // after "25".
    bool After(std::string_view threshold) const { return version_ > threshold; }

  private:
    // A count from the file held to its table's capacity. A count outside it
    // means the file is damaged: what comes after the table cannot be trusted,
    // so reading stops once the table is full.
    int32_t Bounded(int32_t value, int32_t low, int32_t high, bool& outside) {
        // For example, -4 against 0..high gives 0 with `outside` set. damaged_ never goes back to
        // false once set.
        outside = value < low || value > high;
        damaged_ = damaged_ || outside;
        return std::clamp(value, low, high);
    }
    // Callers run this after the table's loop, so the clamped number of entries is read before the
    // stream is failed.
    void StopIf(bool outside) {
        if (outside) {
            in_.Fail();
        }
    }

    void ReadCalendar();
    void ReadRecords();
    void ReadMonthData(LoadResult& result);
    void ReadLaterAdditions(LoadResult& result);

    TSchedule& s_;
    ObjectReader& in_;
    std::string_view version_;
    EventLog& log_;
    bool logging_;
    bool damaged_ = false;
};

void ScheduleReader::ReadCalendar() {
    in_.ReadText(s_.scheduleTitle);
    for (size_t word = 0; word < kCalendarSetupWords; ++word) {
        s_.setup[word] = in_.ReadWord();
    }
    // dayCount is clamped and written back into setup, so both hold the same value.
    s_.firstWeekday = s_.setup[kSetupFirstWeekday];
    bool outside = false;
    s_.dayCount = Bounded(s_.setup[kSetupDayCount], 0, kMaxPeriodDays, outside);
    s_.setup[kSetupDayCount] = s_.dayCount;
    for (size_t k = 0; k < static_cast<size_t>(s_.dayCount); ++k) {
        s_.days[k].day = in_.ReadWord();
        s_.days[k].month = in_.ReadWord();
        s_.days[k].year = in_.ReadWord();
        for (char& c : s_.dayNames[k]) {
            c = static_cast<char>(in_.ReadByte());
        }
        s_.weekend[k] = in_.ReadFlag();
    }
    StopIf(outside);
}

void ScheduleReader::ReadRecords() {
    bool rowsOutside = false;
    bool seatsOutside = false;
    s_.employeeCount = Bounded(in_.ReadWord(), 0, kMaxEmployees, rowsOutside);
    // lastPairing is an index where -1 means no seats, so the loop below runs lastPairing + 1
    // times.
    s_.lastPairing = Bounded(in_.ReadWord(), -1, kMaxPairings - 1, seatsOutside);
    log_.Write("LoadBlksLoadPairs\n");
    for (size_t i = 0; i < static_cast<size_t>(s_.lastPairing + 1); ++i) {
        ReadPair(in_, s_.pairings[i]);
        // Not stored: derived from the stored fields the way the import and
        // validation derive it, so the reopened month holds it from the start.
        s_.pairings[i].continuousDuty = s_.pairings[i].IsContinuousDuty() ? 1 : 0;
        if (logging_) {
            log_.Write(Format("Pairing %d Loaded\n", s_.pairings[i].number));
        }
    }
    // This check runs before the rows are read, so a bad seat count also stops the rows from being
    // read.
    StopIf(seatsOutside);
    log_.Write("LoadBlksLoadEmployees\n");
    for (size_t i = 0; i < static_cast<size_t>(s_.employeeCount); ++i) {
        ReadPilot(in_, s_.employees[i]);
        if (logging_) {
            log_.Write(Format("Employee %s Loaded\n", s_.employees[i].name.c_str()));
        }
    }
    StopIf(rowsOutside);
}

void ScheduleReader::ReadMonthData(LoadResult& result) {
    log_.Write("LoadMonthDataBegin\n");
    for (size_t j = 0; j < kShortTextBytes; ++j) {
        s_.monthName[j] = static_cast<char>(in_.ReadByte());
        s_.yearText[j] = static_cast<char>(in_.ReadByte());
        s_.reservedShortTexts[0][j] = static_cast<char>(in_.ReadByte());
        s_.reservedShortTexts[1][j] = static_cast<char>(in_.ReadByte());
    }
    // The last byte of each short text is forced to zero, so every text ends inside its array
    // whatever the file held.
    s_.monthName[kShortTextBytes - 1] = 0;
    s_.yearText[kShortTextBytes - 1] = 0;
    s_.reservedShortTexts[0][kShortTextBytes - 1] = 0;
    s_.reservedShortTexts[1][kShortTextBytes - 1] = 0;
    s_.RestoreScheduleYear();
    for (CalendarDate& date : s_.previousDays) {
        date.day = in_.ReadWord();
        date.month = in_.ReadWord();
        date.year = in_.ReadWord();
    }
    s_.scheduleMonth = in_.ReadWord();
    // Only the flag is returned; the board is not built here.
    result.buildBoard = in_.ReadWord() != 0;
    s_.showAssignedPairings = in_.ReadFlag();
    s_.reservedWord = in_.ReadWord();
    result.windows.pairings = in_.ReadFlag() != 0;
    result.windows.toolbox = in_.ReadFlag() != 0;
    s_.crewGroup = static_cast<CrewGroup>(in_.ReadByte());
    log_.Write("LoadUndoRedoString\n");
    std::string history;
    in_.ReadText(history);
    // An empty or one-character text leaves undoHistory as it was.
    if (history.size() > 1) {
        s_.undoHistory.FromText(history);
    }
}

void ScheduleReader::ReadLaterAdditions(LoadResult& result) {
    // A version not after "2" has no stored value, so every seat counts as imported.
    s_.lastImportedPairing = After("2") ? in_.ReadWord() : s_.lastPairing;
    // The extra seats follow the imported ones, so it never passes the last seat.
    s_.lastImportedPairing = std::clamp(s_.lastImportedPairing, -1, s_.lastPairing);
    if (After("21")) {
        for (uint8_t& flag : s_.reservedFlags) {
            flag = in_.ReadFlag();
        }
        for (std::string& text : s_.reservedTexts) {
            in_.ReadText(text);
        }
        in_.ReadFlag();  // searchActive: a search is never active after a load
    }
    // This is cleared for every version, including files that stored no flag.
    s_.searchActive = 0;
    if (After("22")) {
        for (std::string& filter : s_.pairingFilters) {
            in_.ReadText(filter);
        }
    }
    if (After("23")) {
        result.windows.bids = in_.ReadFlag() != 0;
    }
    if (After("25")) {
        bool outside = false;
        // The entries are read up to the clamped count before the stream is failed for a bad
        // count.
        s_.toolboxCodeCount = Bounded(in_.ReadWord(), 0, kMaxToolboxCodes, outside);
        for (size_t i = 0; i < static_cast<size_t>(s_.toolboxCodeCount); ++i) {
            ReadAbsence(in_, s_.toolboxCodes[i]);
        }
        StopIf(outside);
    }
    if (After("26")) {
        in_.ReadText(s_.toolboxTitle);
    }
    if (After("27")) {
        for (size_t word = kCalendarSetupWords; word < s_.setup.size(); ++word) {
            s_.setup[word] = in_.ReadWord();
        }
        in_.ReadText(s_.segmentSummary);
    }
    if (After("28")) {
        in_.ReadText(s_.fileNotes);
        in_.ReadText(s_.airportDetails);
        for (std::string& text : s_.reservedTextBlock) {
            in_.ReadText(text);
        }
    }
}

// The order of these calls must match the writer's order.
LoadResult ScheduleReader::ReadItems() {
    LoadResult result;
    ReadCalendar();
    ReadRecords();
    ReadMonthData(result);
    ReadLaterAdditions(result);
    // This runs after every setup word has been read, including the later words read for versions
    // after "27".
    if (s_.setup[kCheckPilotMaxCredit] == 0) {
        s_.setup[kCheckPilotMaxCredit] = kDefaultCheckPilotMaxCredit;
    }
    result.loaded = true;
    return result;
}

}  // namespace

LoadResult LoadScheduleBytes(TSchedule& schedule, std::string_view bytes,
                             const std::string& fileName, Desktop& desktop) {
    ObjectReader in(bytes);
    // A stream that cannot even start names only the file and returns a default result, so
    // `loaded` is false.
    if (!in.Good()) {
        ShowInfo(desktop, fileName, "Tallowbright - Cannot Open File");
        return {};
    }
    schedule.logFile.Write("LoadBlksBegin\n");
    std::string tag;
    in.ReadText(tag);
    std::optional<FileKind> kind = KindOfTag(tag);
    // An unknown tag leaves fileKind and the schedule's data untouched.
    if (!kind) {
        ShowInfo(desktop, fileName, "This is Not a Valid Tallowbright 2 File.");
        return {};
    }
    schedule.fileKind = *kind;
    // For example, a current file's version text is "29".
    std::string_view version = std::string_view(tag).substr(kKindTagLength);

    ScheduleReader reader(schedule, in, version);
    LoadResult result = reader.ReadItems();

    bool endFound = true;
    // Files of version "25" end with their own tag repeated, later ones end with kEndMarker, and
    // older ones have no marker, so endFound stays true for them.
    if (version == "25" || reader.After("25")) {
        std::string marker;
        in.ReadText(marker);
        endFound = marker == (version == "25" ? std::string_view(tag) : kEndMarker);
    }
    // Files older than the end marker are checked by the stream itself, so a
    // cut or overfull file of any version is reported.
    if (!endFound || reader.Damaged()) {
        ShowInfo(desktop,
                 "This file may be currupt. No End Of File found. Consider loading Backup File",
                 "Tallowbright");
    }
    // These are cleared even when the damage message was shown.
    schedule.modified = 0;
    schedule.untitled = 0;
    schedule.logFile.Write("LoadBlksEnd\n");
    return result;
}

LoadResult LoadSchedule(TSchedule& schedule, const std::string& path, FileSystem& files,
                        Desktop& desktop) {
    FileBytes bytes;
    if (!files.ReadFileBytes(path, bytes)) {
        ShowInfo(desktop, path, "Tallowbright - Cannot Open File");
        return {};
    }
    return LoadScheduleBytes(schedule, bytes.View(), path, desktop);
}

}  // namespace tallow
