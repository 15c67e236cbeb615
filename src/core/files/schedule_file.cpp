/*
 * Turns a TSchedule into the bytes of a schedule file and saves them. ScheduleBytes writes the
 * head (tag, title, calendar, the two counts), then each stored seat through WritePair, each
 * stored row through WritePilot, and last the tail (month data, later additions, end marker). The
 * part functions give the same pieces one by one; PartBytes drops the stream header, so only the
 * head carries it and the pieces can be joined in order. The head's counts and the record loops
 * both come from StoredRowCount and StoredSeatCount. SaveSchedule orders the pairings, builds the
 * bytes under a wait cursor, replaces the file in one step and shows any failure.
 */
#include "core/files/schedule_file.h"

#include <algorithm>

#include "core/files/record_io.h"
#include "core/files/schedule_layout.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"

namespace tallow {

namespace {

// Rough sizes of the stored records, so that the buffer grows once.
constexpr size_t kPairBytes = 2400;
constexpr size_t kPilotBytes = 7200;

// The setup words go out with firstWeekday and dayCount taken from their own fields, not from the
// setup array. Then come dayCount day entries; dayCount itself is not clamped here.
void WriteCalendar(ObjectWriter& out, const TSchedule& s, int32_t dayCount) {
    for (size_t word = 0; word < kCalendarSetupWords; ++word) {
        int32_t value = s.setup[word];
        if (word == static_cast<size_t>(kSetupFirstWeekday)) {
            value = s.firstWeekday;
        } else if (word == static_cast<size_t>(kSetupDayCount)) {
            value = dayCount;
        }
        out.WriteWord(value);
    }
    for (size_t k = 0; k < static_cast<size_t>(dayCount); ++k) {
        out.WriteWord(s.days[k].day);
        out.WriteWord(s.days[k].month);
        out.WriteWord(s.days[k].year);
        // Each name is written as its whole fixed array, byte by byte with no length, and the
        // loader reads back the same number of bytes.
        for (char c : s.dayNames[k]) {
            out.WriteByte(static_cast<uint8_t>(c));
        }
        out.WriteFlag(s.weekend[k]);
    }
}

// The four short texts are interleaved: byte j of each in turn, then byte j+1. ReadMonthData reads
// them in exactly this order.
void WriteMonthData(ObjectWriter& out, const TSchedule& s, const OpenWindows& windows) {
    for (size_t j = 0; j < kShortTextBytes; ++j) {
        out.WriteByte(static_cast<uint8_t>(s.monthName[j]));
        out.WriteByte(static_cast<uint8_t>(s.yearText[j]));
        out.WriteByte(static_cast<uint8_t>(s.reservedShortTexts[0][j]));
        out.WriteByte(static_cast<uint8_t>(s.reservedShortTexts[1][j]));
    }
    for (const CalendarDate& date : s.previousDays) {
        out.WriteWord(date.day);
        out.WriteWord(date.month);
        out.WriteWord(date.year);
    }
    out.WriteWord(s.scheduleMonth);
    out.WriteWord(s.boardBuilt);
    out.WriteFlag(s.showAssignedPairings);
    out.WriteWord(s.reservedWord);
    // The window flags come from the caller's OpenWindows, not from the schedule.
    out.WriteFlag(windows.pairings ? 1 : 0);
    out.WriteFlag(windows.toolbox ? 1 : 0);
    out.WriteByte(static_cast<uint8_t>(s.crewGroup));
    // The loader restores this text only when it is longer than one character.
    out.WriteText(s.undoHistory.ToText());
}

// These are the items added by later versions, in the order of the loader's thresholds. The writer
// always writes the current version, so all of them are written every time.
void WriteLaterAdditions(ObjectWriter& out, const TSchedule& s, const OpenWindows& windows) {
    out.WriteWord(s.lastImportedPairing);
    for (uint8_t flag : s.reservedFlags) {
        out.WriteFlag(flag);
    }
    for (const std::string& text : s.reservedTexts) {
        out.WriteText(text);
    }
    // The loader reads this flag but throws it away and sets searchActive to 0.
    out.WriteFlag(s.searchActive);
    for (const std::string& filter : s.pairingFilters) {
        out.WriteText(filter);
    }
    out.WriteFlag(windows.bids ? 1 : 0);
    // The clamp keeps the stored count equal to the number of entries that follow. For example, a
    // count of -3 writes 0 and no entries.
    int32_t codeCount = std::clamp(s.toolboxCodeCount, 0, kMaxToolboxCodes);
    out.WriteWord(codeCount);
    for (size_t i = 0; i < static_cast<size_t>(codeCount); ++i) {
        WriteAbsence(out, s.toolboxCodes[i]);
    }
    out.WriteText(s.toolboxTitle);
    // The calendar part already wrote the first kCalendarSetupWords words; the rest of the setup
    // words go here.
    for (size_t word = kCalendarSetupWords; word < s.setup.size(); ++word) {
        out.WriteWord(s.setup[word]);
    }
    out.WriteText(s.segmentSummary);
    out.WriteText(s.fileNotes);
    out.WriteText(s.airportDetails);
    for (const std::string& text : s.reservedTextBlock) {
        out.WriteText(text);
    }
}

void WriteHead(ObjectWriter& out, const TSchedule& s, FileKind kind) {
    // The tag is the kind's tag text followed by the version text ("29"). The loader splits it at
    // kKindTagLength.
    std::string tag = std::string(KindTag(kind)) + std::string(kScheduleFileVersion);
    out.WriteText(tag);
    out.WriteText(s.scheduleTitle);
    WriteCalendar(out, s, s.PeriodDays());
    out.WriteWord(StoredRowCount(s));
    // The file stores the last pairing index, not the seat count: 0 seats store -1, and the loader
    // adds the 1 back.
    out.WriteWord(StoredSeatCount(s) - 1);
}

void WriteTail(ObjectWriter& out, const TSchedule& s, const OpenWindows& windows) {
    WriteMonthData(out, s, windows);
    WriteLaterAdditions(out, s, windows);
    // The loader checks this marker only for versions after "25".
    out.WriteText(kEndMarker);
}

// The bytes a part writes, without the stream header the writer starts with.
template <typename WritePart>
std::optional<std::string> PartBytes(WritePart&& write) {
    ObjectWriter out;
    // This measures the header an empty writer already holds, so the substring below keeps only
    // the part's own bytes.
    const size_t header = out.Bytes().size();
    write(out);
    if (!out.Good()) {
        return std::nullopt;
    }
    return std::string(out.Bytes().substr(header));
}

}  // namespace

int32_t StoredRowCount(const TSchedule& s) {
    return std::clamp(s.employeeCount, 0, kMaxEmployees);
}

int32_t StoredSeatCount(const TSchedule& s) {
    // lastPairing is held to -1..kMaxPairings-1 and then turned into a count. For example, -5
    // gives 0 seats and 9 gives 10 seats.
    return std::clamp(s.lastPairing, -1, kMaxPairings - 1) + 1;
}

std::optional<std::string> ScheduleHeadBytes(const TSchedule& s, FileKind kind) {
    ObjectWriter out;
    WriteHead(out, s, kind);
    if (!out.Good()) {
        return std::nullopt;
    }
    return out.TakeBytes();
}

std::optional<std::string> ScheduleTailBytes(const TSchedule& s, const OpenWindows& windows) {
    return PartBytes([&](ObjectWriter& out) { WriteTail(out, s, windows); });
}

std::string SeatBytes(const TPair& seat) {
    // A part the format cannot hold comes back as an empty string.
    return PartBytes([&](ObjectWriter& out) { WritePair(out, seat); }).value_or(std::string());
}

std::string RowBytes(const TPilot& row) {
    return PartBytes([&](ObjectWriter& out) { WritePilot(out, row); }).value_or(std::string());
}

std::optional<std::string> ScheduleBytes(const TSchedule& s, FileKind kind,
                                         const OpenWindows& windows) {
    // Counts are held to the tables' capacities so that the file always
    // matches what follows each count.
    const int32_t employeeCount = StoredRowCount(s);
    const int32_t seatCount = StoredSeatCount(s);

    ObjectWriter out;
    // For example, 100 seats and 50 rows reserve 240000 + 360000 + 65536 = 665536 bytes. The 65536
    // covers the head and tail.
    out.Reserve(static_cast<size_t>(seatCount) * kPairBytes +
                static_cast<size_t>(employeeCount) * kPilotBytes + 65536);
    WriteHead(out, s, kind);
    for (size_t i = 0; i < static_cast<size_t>(seatCount); ++i) {
        WritePair(out, s.pairings[i]);
    }
    for (size_t i = 0; i < static_cast<size_t>(employeeCount); ++i) {
        WritePilot(out, s.employees[i]);
    }
    WriteTail(out, s, windows);
    if (!out.Good()) {
        return std::nullopt;
    }
    return out.TakeBytes();
}

bool SaveSchedule(TSchedule& schedule, const std::string& path, FileKind kind, FileSystem& files,
                  Desktop& desktop, const OpenWindows& windows) {
    schedule.BuildPairingOrder();
    schedule.logFile.Write("SaveBlksBegin\n");
    // The status starts as WriteFailed, so bytes that could not be built (a text too long) get the
    // write-failed message and no file is touched.
    WriteStatus status = WriteStatus::WriteFailed;
    {
        // The wait cursor's scope closes before any message box is shown.
        WaitCursor wait(desktop);
        if (std::optional<std::string> bytes = ScheduleBytes(schedule, kind, windows)) {
            status = files.WriteFileAtomically(path, *bytes);
        }
    }
    switch (status) {
        case WriteStatus::Ok:
            break;
        case WriteStatus::CannotCreate:
            ShowInfo(desktop,
                     "Unable to create file. File may be Read Only or In use by Another "
                     "Application. Use Save As to Save as a new name",
                     "File Error", MessageIcon::Stop);
            return false;
        case WriteStatus::WriteFailed:
            ShowInfo(desktop, "Error Saving File. Disk may be Full. Try Saving to Another Location",
                     "File Error", MessageIcon::Stop);
            return false;
    }
    // Only a successful write gets here; each failure returns earlier and leaves `modified` set.
    schedule.modified = 0;
    schedule.logFile.Write("SaveBlksEnd\n");
    return true;
}

}  // namespace tallow
