// The readers of the BAW and LIN files: what they take from a good pair, and
// the message that names the file, the line and the fault of a damaged one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/import/baw_lin_blocks.h"
#include "core/import/baw_reader.h"
#include "core/import/lin_reader.h"
#include "core/reports/baw_lin_fixture.h"

namespace tallow::testing {
namespace {

// The header: record type and carrier "0XJ ", year 25, month 04, crew P and series V8, made into a
// full record by Record.
const std::string kHeader = Record("0XJ 2504PV8");
const std::string kHead = "1PV8001L01200600CA01" + Blanks(48);

// A block record of line `line` with the given entries.
std::string Block(const std::string& head, const std::string& entries) {
    return Record(head + entries);
}

std::string Pairing(const std::string& text) {
    return "10XJ  " + text + Blanks(20);
}

// Lines may end in CR LF, and the last line needs no line feed.
TEST(BawReaderTest, ReadsEveryLine) {
    const BawRead read = ReadBaw("000123456 PV8001CA\r\n000000000 PV8002CA", "T.BAW");
    ASSERT_FALSE(read.damage) << read.damage->message;
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].employeeNumber, 123456);
    EXPECT_EQ(read.lines[0].crewLetter, 'P');
    EXPECT_EQ(read.lines[0].series, "V8");
    EXPECT_EQ(read.lines[0].crewType, "CA");
    // The all-zero employee number reads as 0, the employee that pairs with block 000 below.
    EXPECT_EQ(read.lines[1].employeeNumber, 0);
}

// Every line must be exactly 18 characters: a nine-digit employee number, a blank, the crew
// letter, a two-character series, a three-digit sequence and a two-letter crew type.
TEST(BawReaderTest, NamesTheDamagedLine) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::string good = "000123456 PV8001CA\n";
    const Case cases[] = {
        {"", 0, "T.BAW lists no employees."},
        {good + "000234567 PV8002C\n", 2, "Line 2 of T.BAW has 17 characters; a BAW line has 18."},
        {"000123456 PV8001CA \n", 1, "Line 1 of T.BAW has 19 characters; a BAW line has 18."},
        {"\n", 1, "Line 1 of T.BAW has 0 characters; a BAW line has 18."},
        {"0001234X6 PV8001CA\n", 1,
         "Line 1 of T.BAW: the employee number \"0001234X6\" is not a number."},
        {"-00123456 PV8001CA\n", 1,
         "Line 1 of T.BAW: the employee number \"-00123456\" is not a number."},
        {"000123456-PV8001CA\n", 1, "Line 1 of T.BAW: the separator \"-\" is not blank."},
        {"000123456 QV8001CA\n", 1,
         "Line 1 of T.BAW: the crew letter \"Q\" is not \"P\" or \"F\"."},
        {"000123456 P8V001CA\n", 1,
         "Line 1 of T.BAW: the series \"8V\" is not a base letter and an equipment digit."},
        {good + "000234567 PV8 02CA\n", 2,
         "Line 2 of T.BAW: the sequence number \" 02\" is not a number."},
        {"000123456 PV8001XX\n", 1,
         "Line 1 of T.BAW: the crew type \"XX\" is not \"CA\" or \"FO\" or \"PU\"."},
        {good + "000234567 PV8001CA\n", 2,
         "Line 2 of T.BAW carries the sequence number 001, not 002."},
    };
    // Each case must name its line and exact message and return no lines at all.
    for (const Case& c : cases) {
        const BawRead read = ReadBaw(c.text, "T.BAW");
        ASSERT_TRUE(read.damage) << c.text;
        EXPECT_EQ(read.damage->line, c.line) << c.text;
        EXPECT_EQ(read.damage->message, c.message);
        EXPECT_TRUE(read.lines.empty()) << c.text;
    }
}

// The month is exported and its LIN file read back, so the reader must accept what the export
// writes: a header for 2025, month 4, crew P, series V8, then the open-time block and BAKER's.
TEST(LinReaderTest, ReadsTheExportedFile) {
    // The export's own golden month: an open-time line, a VAC run, an RB
    // reserve into the next morning, a draft credit and a code ending at 1440.
    ExportMonth month;
    const int v8101 = month.AddSeat(8101, {300, 240});
    const int open = month.AddEmployee("OPEN", 0);
    month.Hold(open, v8101, 9);
    const int baker = month.AddEmployee("BAKER B", 234567);
    month.Hold(baker, v8101, 0);
    month.PlaceCode(baker, 5, "RES", "RB", 1200, 720, true);
    for (int day = 12; day <= 14; ++day) {
        month.PlaceCode(baker, day, "VAC", "VA", 720, 240);
    }
    month.PlaceCode(baker, 20, "OFC", "OF", 1320, 240);
    month.Row(baker).draftCredits = 300;
    month.Export(ExportMonth::Choice());

    const LinRead read = ReadLin(month.File(kLinPath), "AP25V8CA.LIN");
    ASSERT_FALSE(read.damage) << read.damage->message;
    EXPECT_EQ(read.header.year, 2025);
    EXPECT_EQ(read.header.month, 4);
    EXPECT_EQ(read.header.crewLetter, 'P');
    EXPECT_EQ(read.header.series, "V8");
    ASSERT_EQ(read.blocks.size(), 2u);
    EXPECT_EQ(read.blocks[0].record, 2);
    EXPECT_EQ(read.blocks[0].lineNumber, 0);
    EXPECT_EQ(read.blocks[0].kind, LinLineKind::OpenTime);

    const LinBlock& block = read.blocks[1];
    EXPECT_EQ(block.lineNumber, 2);
    EXPECT_EQ(block.kind, LinLineKind::Partial);
    EXPECT_EQ(block.crewType, "CA");
    ASSERT_EQ(block.entries.size(), 5u);
    const LinEntry& pairing = block.entries[0];
    EXPECT_EQ(pairing.kind, LinEntry::Kind::Pairing);
    EXPECT_EQ(pairing.baseLetter, 'V');
    EXPECT_EQ(pairing.number, 8101);
    EXPECT_EQ(pairing.start, (CalendarDate{1, 4, 2025}));
    struct Code {
        std::string crewCode;
        CalendarDate start;
        int32_t startTime;
        CalendarDate end;
        int32_t endTime;
    };
    // Day indices start at 0 on 1 April. The RB from day 5 at 1200 for 720 minutes ends at 480 on
    // 7 April. The VAC on days 12 to 14 becomes one entry, from 720 on 13 April to 960 on 15
    // April. The OFC at 1320 for 240 would end at 1560 and is cut at 1440.
    const Code codes[] = {
        {"DC", {4, 4, 2025}, 720, {4, 4, 2025}, 721},
        {"RB", {6, 4, 2025}, 1200, {7, 4, 2025}, 480},
        {"VA", {13, 4, 2025}, 720, {15, 4, 2025}, 960},
        {"OF", {21, 4, 2025}, 1320, {21, 4, 2025}, 1440},
    };
    for (size_t k = 0; k < std::size(codes); ++k) {
        const LinEntry& entry = block.entries[k + 1];
        SCOPED_TRACE(codes[k].crewCode);
        EXPECT_EQ(entry.kind, LinEntry::Kind::Code);
        EXPECT_EQ(entry.crewCode, codes[k].crewCode);
        EXPECT_EQ(entry.start, codes[k].start);
        EXPECT_EQ(entry.startTime, codes[k].startTime);
        EXPECT_EQ(entry.end, codes[k].end);
        EXPECT_EQ(entry.endTime, codes[k].endTime);
    }
}

// In a cabin file, the mark "10XJFA" sets flightAttendant and "10XJ  " does not. The reserve marks
// R1 and R3 read as codes RA and RE, and code "X " loses its trailing blank.
TEST(LinReaderTest, ReadsTheReservesAndTheCabinSeats) {
    const LinRead read = ReadLin(
        Record("0XJ 2504FV8") + Block("1FV8001L01200600PU01" + Blanks(48),
                                      "10XJFAV8101 250403" + Blanks(20) + Pairing("V8102 250405") +
                                          "R1XJ" + Blanks(14) + "2504070240" + "2504071080" +
                                          "R3XJ" + Blanks(14) + "2504080180" + "2504081020" +
                                          "99X " + Blanks(14) + "2504090720" + "2504090960"),
        "T.LIN");
    ASSERT_FALSE(read.damage) << read.damage->message;
    const std::vector<LinEntry>& entries = read.blocks.at(0).entries;
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_TRUE(entries[0].flightAttendant);
    EXPECT_FALSE(entries[1].flightAttendant);
    EXPECT_EQ(entries[2].crewCode, "RA");
    EXPECT_EQ(entries[3].crewCode, "RE");
    EXPECT_EQ(entries[4].crewCode, "X");
}

// Messages count records from 1 and entries from 1 within a record. On any damage, no blocks are
// returned.
TEST(LinReaderTest, NamesTheDamagedRecord) {
    struct Case {
        std::string text;
        int record;
        std::string message;
    };
    const std::string vac = "99VA" + Blanks(14);
    // Lengths exclude the line feed: the header less one character is 1319, and a line feed after
    // the last block reads as an empty record 3. Entries are 38 characters from position 68, so a
    // blank entry ends the list and a pairing after it sits at 68 + 38 = 106. After 32 blank
    // entries, an "x" sits at 68 + 1216 = 1284. A quoted header rest shows 20 characters and
    // "...".
    const Case cases[] = {
        {"", 0, "T.LIN is empty: it holds no header record."},
        // Short and long records.
        {kHeader.substr(1), 1, "Record 1 of T.LIN has 1319 characters; a LIN record has 1320."},
        {kHeader + "1PV8001L\n", 2, "Record 2 of T.LIN has 8 characters; a LIN record has 1320."},
        {kHeader + Block(kHead, "") + "\n", 3,
         "Record 3 of T.LIN has 0 characters; a LIN record has 1320."},
        {kHeader + " " + Block(kHead, ""), 2,
         "Record 2 of T.LIN has 1321 characters; a LIN record has 1320."},
        // The header.
        {Record("1XJ 2504PV8"), 1,
         "Record 1 of T.LIN: the record type and carrier \"1XJ \" is not \"0XJ \"."},
        {Record("0XJ 2X04PV8"), 1, "Record 1 of T.LIN: the year \"2X\" is not a number."},
        {Record("0XJ 2513PV8"), 1,
         "Record 1 of T.LIN: the month \"13\" is not a month from 01 to 12."},
        {Record("0XJ 2504PV8  x"), 1,
         "Record 1 of T.LIN: the rest of the header \"  x" + Blanks(17) + "...\" is not blank."},
        // The block's head.
        {kHeader + Block("2PV8001L01200600CA01" + Blanks(48), ""), 2,
         "Record 2 of T.LIN: the record type \"2\" is not \"1\"."},
        {kHeader + Block("1PV80A1L01200600CA01" + Blanks(48), ""), 2,
         "Record 2 of T.LIN: the line number \"0A1\" is not a number."},
        {kHeader + Block("1PV8001X01200600CA01" + Blanks(48), ""), 2,
         "Record 2 of T.LIN: the line kind \"X\" is not \"P\" or \"O\" or \"L\"."},
        {kHeader + Block("1PV8001L0 200600CA01" + Blanks(48), ""), 2,
         "Record 2 of T.LIN: the hard time \"0 20\" is not a number."},
        {kHeader + Block("1PV8001L012006-0CA01" + Blanks(48), ""), 2,
         "Record 2 of T.LIN: the block credit \"06-0\" is not a number."},
        // The entries.
        {kHeader + Block(kHead, Pairing("V81A1 250403")), 2,
         "Record 2 of T.LIN: entry 1: the pairing number \"81A1\" is not a number."},
        {kHeader + Block(kHead, Pairing("V8101 250431")), 2,
         "Record 2 of T.LIN: entry 1: the pairing date \"250431\" is not a date (yymmdd)."},
        {kHeader + Block(kHead, Pairing("v8101 250403")), 2,
         "Record 2 of T.LIN: entry 1: the base letter \"v\" is not a letter."},
        {kHeader + Block(kHead, "10XK  V8101 250403" + Blanks(20)), 2,
         "Record 2 of T.LIN: entry 1: the pairing mark \"10XK\" is not \"10XJ\"."},
        {kHeader + Block(kHead, Pairing("V8101 250403") + vac + "2504101500" + "2504101440"), 2,
         "Record 2 of T.LIN: entry 2: the start time \"1500\" is not a time from 0000 to 1440."},
        {kHeader + Block(kHead, vac + "2504100720" + "2504100700"), 2,
         "Record 2 of T.LIN: entry 1: the entry ends before it starts."},
        {kHeader + Block(kHead, vac + "2504100720" + "25041O0960"), 2,
         "Record 2 of T.LIN: entry 1: the end date \"25041O\" is not a date (yymmdd)."},
        {kHeader + Block(kHead, "ZZVA" + Blanks(14) + "25041007202504100960"), 2,
         "Record 2 of T.LIN: entry 1: the code mark \"ZZ\" is not \"R1\" or \"R2\" or \"R3\" or "
         "\"99\"."},
        {kHeader + Block(kHead, "R2XK" + Blanks(14) + "25041012002504110480"), 2,
         "Record 2 of T.LIN: entry 1: the reserve \"R2XK\" is not followed by \"XJ\"."},
        {kHeader + Block(kHead, Blanks(38) + Pairing("V8101 250403")), 2,
         "Record 2 of T.LIN: text after the last entry, at position 106."},
        {kHeader + Block(kHead + Blanks(38 * 32), "x"), 2,
         "Record 2 of T.LIN: text after the last entry, at position 1284."},
    };
    for (const Case& c : cases) {
        const LinRead read = ReadLin(c.text, "T.LIN");
        ASSERT_TRUE(read.damage) << c.message;
        EXPECT_EQ(read.damage->line, c.record) << c.message;
        EXPECT_EQ(read.damage->message, c.message);
        EXPECT_TRUE(read.blocks.empty()) << c.message;
    }
}

// Cuts run from 0 to two short of the full length. No cut yields a block, because the block record
// is never complete.
TEST(LinReaderTest, NeverReadsPastARecord) {
    // Every cut of a good file short of its last line feed is read or
    // refused, never read beyond.
    const std::string text = kHeader + Block(kHead, Pairing("V8101 250403") + "99VA" + Blanks(14) +
                                                        "25041007202504120960");
    for (size_t length = 0; length + 1 < text.size(); ++length) {
        const LinRead read = ReadLin(text.substr(0, length), "T.LIN");
        // A cut at 1320 is the header without its line feed, and one at 1321 the header with it.
        // Only these read without damage.
        const bool headerAlone = length == kLinRecordLength || length == kLinRecordLength + 1;
        EXPECT_EQ(read.damage.has_value(), !headerAlone) << length;
        EXPECT_TRUE(read.blocks.empty()) << length;
    }
    EXPECT_FALSE(ReadLin(text, "T.LIN").damage);
    // Both the full text and the text without its final line feed read cleanly.
    EXPECT_FALSE(ReadLin(text.substr(0, text.size() - 1), "T.LIN").damage)
        << "the last line feed may be missing";
}

// BAW lines pair with block records in order: employee 0 with block 000 of kind O, and employee
// 123456 with block 002.
TEST(BawLinBlocksTest, PairsEachBawLineWithItsBlock) {
    const BawLinBlocks read =
        ReadBawLinBlocks("000000000 PV8001CA\n000123456 PV8002CA\n", "T.BAW",
                         kHeader + Block("1PV8000O00000000CA01" + Blanks(48), "") +
                             Block("1PV8002L01200600CA01" + Blanks(48), Pairing("V8101 250403")),
                         "T.LIN");
    ASSERT_FALSE(read.error) << *read.error;
    ASSERT_EQ(read.blocks.size(), 2u);
    EXPECT_EQ(read.blocks[0].employeeNumber, 0);
    EXPECT_EQ(read.blocks[1].employeeNumber, 123456);
    EXPECT_EQ(read.blocks[1].block.entries.size(), 1u);
}

// Two files that each read without damage but cannot come from one export are refused with a
// single error naming the mismatch, and with no blocks.
TEST(BawLinBlocksTest, RefusesFilesOfDifferentExports) {
    struct Case {
        std::string baw;
        std::string lin;
        std::string error;
    };
    const std::string baw = "000123456 PV8001CA\n";
    // The block count must equal the BAW line count. The BAW crew and series must match the
    // header's, and so must each block's own. An employee goes with the block its sequence number
    // names, except employee 000000000, which goes with block 000. Damage in either file is
    // reported before any of these checks.
    const Case cases[] = {
        {baw + "000234567 PV8002CA\n", kHeader + Block(kHead, ""),
         "T.LIN holds 1 block records but T.BAW lists 2 employees: they are not from the same "
         "export."},
        {baw, kHeader,
         "T.LIN holds 0 block records but T.BAW lists 1 employees: they are not from the same "
         "export."},
        {"000123456 PY8001CA\n", kHeader + Block(kHead, ""),
         "Line 1 of T.BAW does not go with T.LIN: it lists crew P of series Y8, the LIN file "
         "crew P of series V8."},
        {"000123456 FV8001PU\n", kHeader + Block(kHead, ""),
         "Line 1 of T.BAW does not go with T.LIN: it lists crew F of series V8, the LIN file "
         "crew P of series V8."},
        {baw, kHeader + Block("1PV7001L01200600CA01" + Blanks(48), ""),
         "Line 1 of T.BAW does not go with T.LIN: its block record is for crew P of series V7, "
         "not P of V8."},
        {baw, kHeader + Block("1PV8002L01200600CA01" + Blanks(48), ""),
         "Line 1 of T.BAW does not go with T.LIN: employee 000123456 goes with block 001, but "
         "record 2 is block 002 L."},
        {baw, kHeader + Block("1PV8000O01200600CA01" + Blanks(48), ""),
         "Line 1 of T.BAW does not go with T.LIN: employee 000123456 goes with block 001, but "
         "record 2 is block 000 O."},
        {"000000000 PV8001CA\n", kHeader + Block(kHead, ""),
         "Line 1 of T.BAW does not go with T.LIN: employee 000000000 goes with block 000, but "
         "record 2 is block 001 L."},
        // Damage in either file comes first.
        {"000123456 PV8001C\n", kHeader + Block(kHead, ""),
         "Line 1 of T.BAW has 17 characters; a BAW line has 18."},
        {baw, kHeader + Block(kHead, Pairing("V8101 251303")),
         "Record 2 of T.LIN: entry 1: the pairing date \"251303\" is not a date (yymmdd)."},
    };
    for (const Case& c : cases) {
        const BawLinBlocks read = ReadBawLinBlocks(c.baw, "T.BAW", c.lin, "T.LIN");
        ASSERT_TRUE(read.error) << c.error;
        EXPECT_EQ(*read.error, c.error);
        EXPECT_TRUE(read.blocks.empty()) << c.error;
    }
}

}  // namespace
}  // namespace tallow::testing
