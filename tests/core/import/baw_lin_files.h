#pragma once
// BAW lines and LIN records written by hand, for the tests that read files
// the export would not write: damaged ones, other months, unknown employees;
// and a small month to read them into.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/text_format.h"
#include "core/reports/baw_lin_fixture.h"

namespace tallow::testing {

// The header of April 2025's captains of series V8.
inline std::string LinHeader() {
    return Record("0XJ 2504PV8");
}

inline std::string BawLine(int32_t number, int sequence) {
    return Format("%09d PV8%03dCA\n", number, sequence);
}

inline std::string BlockRecord(int line, const std::string& entries) {
    return Record(Format("1PV8%03dL00000000CA01", line) + Blanks(48) + entries);
}

// "V8101", "250401"
inline std::string PairingEntry(const std::string& pairing, const std::string& date) {
    return "10XJ  " + pairing + " " + date + Blanks(20);
}

// "VC", "2504050720", "2504070960": the crew code, the start and end as yymmddhhmm.
inline std::string CodeEntry(const std::string& crewCode, const std::string& start,
                             const std::string& end) {
    return "99" + crewCode + Blanks(14) + start + end;
}

// April 2025's captains of series V8: V8101 (two days) open on days 0 and 7,
// V8102 (one day) open on day 3; an open-time row, ADAMS A and BAKER B, who
// holds an office day on day 7.
struct BawLinImportMonth : ExportMonth {
    BawLinImportMonth() {
        v8101 = Open(AddSeat(8101, {300, 240}), {0, 7});
        v8102 = Open(AddSeat(8102, {300}), {3});
        AddEmployee("OPEN", 0);
        adams = AddEmployee("ADAMS A", 123456);
        baker = AddEmployee("BAKER B", 234567);
        PlaceCode(baker, 7, "OF", "OC", 480, 540);
    }

    int Open(int seat, const std::vector<int>& days) {
        TPair& pair = Seat(seat);
        pair.reportTime = 480;
        pair.tafb = (pair.lengthDays - 1) * 1440 + 540;
        for (int day : days) {
            pair.operates[static_cast<size_t>(day)] = kOperatesOpen;
        }
        return seat;
    }

    // Three blocks: one that fits but for a crew code the toolbox lacks, one
    // of an employee the roster lacks, and one of pairings that are not this
    // month's and of a pairing on the day BAKER's office day holds.
    void WriteFiles() {
        files.files[kBawPath] = BawLine(123456, 1) + BawLine(999999, 2) + BawLine(234567, 3);
        files.files[kLinPath] =
            LinHeader() +
            BlockRecord(1, PairingEntry("V8101", "250401") +
                               CodeEntry("VC", "2504050720", "2504070960") +
                               CodeEntry("ZZ", "2504100720", "2504100960")) +
            BlockRecord(2, PairingEntry("V8102", "250404")) +
            BlockRecord(3, PairingEntry("V8199", "250402") + PairingEntry("V8102", "250405") +
                               PairingEntry("V8101", "250408"));
    }

    int v8101 = 0;
    int v8102 = 0;
    int adams = 0;
    int baker = 0;
};

}  // namespace tallow::testing
