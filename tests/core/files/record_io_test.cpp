/*
 * Checks the binary reader and writer for pairings, pilots and absence codes. Bytes from
 * WritePair, WritePilot and WriteAbsence are compared with streams built field by field through
 * the StreamBytes helpers, then read back with the matching Read functions. Pair and pilot objects
 * open with a byte, the class name with its length and an object version, and close with a suffix
 * byte; absence codes are written bare. Most read tests put a sentinel word after the object, so
 * reading it back proves the reader stopped exactly at the object's end. Older object versions and
 * the version-0 stream must leave later fields at their defaults, and pilot day records must read
 * as an item-by-item reader reads them at every truncation point.
 */
#include "core/files/record_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "sample_records.h"
#include "stream_bytes.h"

namespace tallow {
namespace {

using testing::DistinctCode;
using testing::DistinctPair;
using testing::DistinctPilot;
using testing::Hex;
using testing::StreamBytes;

// Written after an object: reading it back unchanged shows the reader consumed exactly the
// object's bytes. It needs a 32-bit word, so the version-0 stream test uses a smaller value.
constexpr int32_t kSentinel = 0x5EED5EED;

// Drops the first five bytes of the writer's output, the part ahead of the first object's frame,
// so checks start at the frame's opening byte; the patch offset in
// ValidWordOtherThanZeroReadsAsOne counts the same five bytes.
std::string Body(const ObjectWriter& out) {
    return std::string(out.Bytes().substr(5));
}

TEST(PairIoTest, ObjectStartsWithItsFrameAndEndsWithTheSuffix) {
    ObjectWriter out;
    WritePair(out, TPair(Date::FromJulianDay(2451545)));
    std::string body = Body(out);
    // The frame is the opening byte 5B, the name length 5 as a four-byte little-endian word, the
    // five name bytes and the version word 5, 14 bytes in all; the object closes with 5D.
    EXPECT_EQ(Hex(body.substr(0, 14)), "5B 05 00 00 00 54 50 61 69 72 05 00 00 00");
    EXPECT_EQ(Hex(body.substr(body.size() - 1)), "5D");
}

TEST(PairIoTest, WritesTheStoredFormInLayoutOrder) {
    TPair pair = DistinctPair(3);
    StreamBytes expected;
    testing::PairObject(expected, pair);
    ObjectWriter out;
    WritePair(out, pair);
    // Comparing hex strings makes a mismatch show as readable bytes.
    EXPECT_EQ(Hex(out.Bytes()), Hex(expected.bytes));
}

TEST(PairIoTest, ReadsEveryStoredFieldBack) {
    TPair written = DistinctPair(3);
    ObjectWriter out;
    WritePair(out, written);
    out.WriteWord(kSentinel);

    ObjectReader in(out.Bytes());
    TPair read(Date{});
    ReadPair(in, read);
    testing::ExpectSamePair(read, written);
    // The sentinel still in place proves ReadPair stopped at the closing byte and read nothing
    // past it.
    EXPECT_EQ(in.ReadWord(), kSentinel);
    EXPECT_TRUE(in.Good());
    // Extra-crew marks are not stored.
    EXPECT_EQ(read.operates[0], 2);
}

TEST(PairIoTest, ValidWordOtherThanZeroReadsAsOne) {
    TPair pair = DistinctPair(1);
    // valid is written as zero, so the patched byte is the only non-zero part of its word.
    pair.valid = 0;
    StreamBytes b;
    b.Begin("TPair", 5);
    testing::PairData(b, pair, 5);
    b.End();
    // The valid word follows 3 words, a byte and 2 words of data.
    b.bytes[5 + 14 + 12 + 1 + 8] = 7;
    ObjectReader in(b.bytes);
    TPair read(Date{});
    ReadPair(in, read);
    EXPECT_TRUE(in.Good());
    // Any non-zero stored word must come back as 1, not as the stored 7.
    EXPECT_EQ(read.valid, 1);
}

// Objects of every earlier version leave the fields they lack cleared.
TEST(PairIoTest, OlderVersionsLeaveLaterFieldsCleared) {
    // Each version's object holds only the fields that version has; the sentinel read right after
    // shows the reader read neither too few nor too many fields.
    for (uint32_t version = 1; version <= 5; ++version) {
        TPair stored = DistinctPair(2);
        StreamBytes b;
        testing::PairObject(b, stored, version);
        b.Word(kSentinel);
        ObjectReader in(b.bytes);
        TPair read(Date{});
        ReadPair(in, read);
        EXPECT_EQ(in.ReadWord(), kSentinel) << "version " << version;
        EXPECT_EQ(read.number, stored.number) << "version " << version;
        EXPECT_EQ(read.position, stored.position) << "version " << version;
        EXPECT_EQ(read.excludedCredit, version >= 2 ? stored.excludedCredit : PairDays{})
            << "version " << version;
        // A field missing before version 3 comes back as kDefaultMinRestAfter, not zero.
        EXPECT_EQ(read.minRestAfter, version >= 3 ? stored.minRestAfter : kDefaultMinRestAfter)
            << "version " << version;
        EXPECT_EQ(read.sourceText, version >= 4 ? stored.sourceText : "") << "version " << version;
        EXPECT_EQ(read.dayType, version >= 5 ? stored.dayType : PairDays{})
            << "version " << version;
    }
}

TEST(PairIoTest, OldStreamReadsSixteenBitWordsAndNoObjectVersion) {
    TPair stored = DistinctPair(4);
    // StreamBytes(0) builds a version-0 stream with 16-bit words and no object version, so the
    // sentinel 0x1234 is chosen to fit 16 bits, which kSentinel does not.
    StreamBytes b(0);
    testing::PairObject(b, stored);
    b.Word(0x1234);
    ObjectReader in(b.bytes);
    ASSERT_EQ(in.StreamVersion(), 0u);
    TPair read(Date{});
    ReadPair(in, read);
    EXPECT_EQ(in.ReadWord(), 0x1234);
    EXPECT_EQ(read.number, stored.number);
    EXPECT_EQ(read.dailyHard, stored.dailyHard);
    EXPECT_EQ(read.createdDate, stored.createdDate);
    EXPECT_EQ(read.displayText, stored.displayText);
    // With no object version the reader leaves minRestAfter at its default, so fields of object
    // version 3 are not taken from this stream.
    EXPECT_EQ(read.minRestAfter, kDefaultMinRestAfter);
}

TEST(PilotIoTest, WritesTheStoredFormInLayoutOrder) {
    TPilot pilot = DistinctPilot(5);
    StreamBytes expected;
    testing::PilotObject(expected, pilot);
    ObjectWriter out;
    WritePilot(out, pilot);
    // Checking the size first makes a length mismatch fail plainly before the byte comparison.
    ASSERT_EQ(out.Bytes().size(), expected.bytes.size());
    EXPECT_TRUE(out.Bytes() == expected.bytes);
    // The pilot frame carries a six-byte class name and object version 3.
    EXPECT_EQ(Hex(Body(out).substr(0, 15)), "5B 06 00 00 00 54 50 69 6C 6F 74 03 00 00 00");
}

TEST(PilotIoTest, ReadsEveryStoredFieldBack) {
    // Two seeds check the round trip on two different sets of values.
    for (int seed : {0, 7}) {
        TPilot written = DistinctPilot(seed);
        ObjectWriter out;
        WritePilot(out, written);
        out.WriteWord(kSentinel);
        ObjectReader in(out.Bytes());
        TPilot read;
        ReadPilot(in, read);
        testing::ExpectSamePilot(read, written);
        EXPECT_EQ(in.ReadWord(), kSentinel);
    }
}

TEST(PilotIoTest, OlderVersionsLeaveLaterFieldsCleared) {
    for (uint32_t version = 1; version <= 3; ++version) {
        TPilot stored = DistinctPilot(4);
        StreamBytes b;
        testing::PilotObject(b, stored, version);
        b.Word(kSentinel);
        ObjectReader in(b.bytes);
        TPilot read;
        ReadPilot(in, read);
        EXPECT_EQ(in.ReadWord(), kSentinel) << "version " << version;
        EXPECT_EQ(read.ageMedFlags, stored.ageMedFlags) << "version " << version;
        EXPECT_EQ(read.extraCredits, stored.extraCredits) << "version " << version;
        bool v2 = version >= 2;
        EXPECT_EQ(read.trainee, v2 ? stored.trainee : 0) << "version " << version;
        // Only element 6 of reservedD is checked; it must stay 0 before version 2.
        EXPECT_EQ(read.reservedD[6], v2 ? stored.reservedD[6] : 0) << "version " << version;
        EXPECT_EQ(read.timeBank, v2 ? stored.timeBank : 0) << "version " << version;
        EXPECT_EQ(read.trainingAtHome, v2 ? stored.trainingAtHome : 0) << "version " << version;
        // This must be false for version 1 and true from version 2 on, so pilot 4's stored value
        // is true.
        EXPECT_EQ(read.trainingOutsideWindow, v2) << "version " << version;
        EXPECT_EQ(read.hardTimeHistory, version >= 3 ? stored.hardTimeHistory : "")
            << "version " << version;
    }
}

TEST(PilotIoTest, EmployeeNumberIsFourRawBytesEvenInAnOldStream) {
    TPilot stored = DistinctPilot(2);
    // 987654321 does not fit 16 bits, so it survives only if the reader takes four raw bytes here
    // while other words in this version-0 stream are 16 bits; dayCrewCode, read later, shows the
    // fields after it still line up.
    stored.employeeNumber = 987654321;
    StreamBytes b(0);
    testing::PilotObject(b, stored);
    ObjectReader in(b.bytes);
    TPilot read;
    ReadPilot(in, read);
    EXPECT_TRUE(in.Good());
    EXPECT_EQ(read.employeeNumber, 987654321);
    EXPECT_EQ(read.dayCrewCode, stored.dayCrewCode);
}

// A pilot object whose day records hold every kind of text: empty, short,
// longer than a string keeps in place, and null (FF FF FF FF, read as empty).
std::string PilotWithEveryKindOfDayText() {
    // Pilot 3 supplies every field except the day texts, which the cycle below replaces.
    const TPilot e = DistinctPilot(3);
    const std::string texts[] = {"", "VAC", "A DAY CODE LONGER THAN SIXTEEN"};
    StreamBytes b;
    b.Begin("TPilot", 3);
    b.Text(e.name).Text(e.phone1).Text(e.phone2).Text(e.quickNotes);
    // The employee number goes in as a raw 32-bit word, the form ReadRawInt32 reads back.
    b.Word32(static_cast<uint32_t>(e.employeeNumber)).Word(e.reservedA);
    for (size_t i = 0; i < kCalendarDays; ++i) {
        b.Word(e.dayPairing[i]).Byte(e.dayOffRequest[i]).Byte(e.dayLocked[i]);
        for (size_t t = 0; t < 3; ++t) {
            // Day i's three texts take slot (i + t) % 4 in the cycle empty, short, long, null: day
            // 0 gets "", "VAC" and the long code, day 1 gets "VAC", the long code and a null
            // historyCode, and day 3 starts with a null dayCode.
            if ((i + t) % 4 == 3) {
                b.Word32(0xFFFFFFFF);
            } else {
                b.Text(texts[(i + t) % 4]);
            }
        }
        for (size_t j = 0; j < kHistorySlots; ++j) {
            b.Word(e.history[i][j]).Word(e.dayDetail[i][j]);
        }
    }
    b.Text(e.pairingFilterText).Text(e.bidText).Text(e.qualificationCodes);
    // Twenty distinct words, 900 to 919, fill the thirteen single words and then reservedD, in the
    // order ReadPilotItemByItem reads them.
    for (int32_t word = 0; word < 20; ++word) {
        b.Word(900 + word);
    }
    // Three bytes for reserveBidder, blockHours and blockMinutes, six words for the five remaining
    // word fields and trainingOutsideWindow, then the hard-time text.
    b.Byte(1).Byte(2).Byte(3).Words({4, 5, 6, 7, 8, 9}).Text(e.hardTimeHistory);
    b.End();
    return b.bytes;
}

// The pilot fields as reading each stored item in turn gives them.
void ReadPilotItemByItem(ObjectReader& in, TPilot& e) {
    // The version passed to the callback is ignored: every field is read in one fixed layout, one
    // call per stored item, to give the reference result for ReadPilot.
    in.ReadObjectInto(kPilotClass, [&](uint32_t) {
        for (std::string* text : {&e.name, &e.phone1, &e.phone2, &e.quickNotes}) {
            in.ReadText(*text);
        }
        // Four raw bytes, matching the writer.
        e.employeeNumber = ReadRawInt32(in);
        e.reservedA = in.ReadWord();
        for (size_t i = 0; i < kCalendarDays; ++i) {
            e.dayPairing[i] = in.ReadWord();
            e.dayOffRequest[i] = in.ReadByte();
            e.dayLocked[i] = in.ReadByte();
            in.ReadText(e.dayCode[i]);
            in.ReadText(e.dayCrewCode[i]);
            in.ReadText(e.historyCode[i]);
            for (size_t j = 0; j < kHistorySlots; ++j) {
                e.history[i][j] = in.ReadWord();
                e.dayDetail[i][j] = in.ReadWord();
            }
        }
        for (std::string* text : {&e.pairingFilterText, &e.bidText, &e.qualificationCodes}) {
            in.ReadText(*text);
        }
        for (int32_t* word :
             {&e.carryInCredit, &e.legalCheckIn, &e.carryInFatigue, &e.reservedC, &e.blockComplete,
              &e.minBlockOverride, &e.maxBlockOverride, &e.minDaysOffOverride,
              &e.specialQualification, &e.ageMedFlags, &e.trainee, &e.noTZ, &e.noYCG}) {
            *word = in.ReadWord();
        }
        for (int32_t& word : e.reservedD) {
            word = in.ReadWord();
        }
        e.reserveBidder = in.ReadByte();
        // The cast to int8_t turns stored bytes above 127 into negative values.
        e.blockHours = static_cast<int8_t>(in.ReadByte());
        e.blockMinutes = static_cast<int8_t>(in.ReadByte());
        for (int32_t* word :
             {&e.draftCredits, &e.reservedB, &e.extraCredits, &e.timeBank, &e.trainingAtHome}) {
            *word = in.ReadWord();
        }
        // Any non-zero word becomes true.
        e.trainingOutsideWindow = in.ReadWord() != 0;
        in.ReadText(e.hardTimeHistory);
    });
}

// Day records are taken whole where the stream holds them; wherever the file
// breaks off, and with null texts, the result is what item-by-item reading gives.
TEST(PilotIoTest, DayRecordsReadAsTheirItemsAtEveryCut) {
    const std::string object = PilotWithEveryKindOfDayText();
    // Assumes "notes 3" is the last header text before the employee number: its 7 bytes, 4 for the
    // raw employee number and 4 for reservedA land on the first day record.
    const size_t firstDay = object.find("notes 3") + 7 + 4 + 4;
    // Every prefix from the first day record to the whole object is tried, so a cut falls at each
    // byte of every day record and of the later fields.
    for (size_t cut = firstDay; cut <= object.size(); ++cut) {
        const std::string_view bytes = std::string_view(object).substr(0, cut);
        ObjectReader in(bytes);
        ObjectReader expectedIn(bytes);
        // Rows loaded over earlier ones: nothing of the old row may survive.
        TPilot read = DistinctPilot(8);
        TPilot expected = DistinctPilot(8);
        ReadPilot(in, read);
        ReadPilotItemByItem(expectedIn, expected);
        testing::ExpectSamePilot(read, expected);
        // The two readers must also fail at the same point and leave the same bytes unread.
        EXPECT_EQ(in.State(), expectedIn.State()) << "cut at " << cut;
        EXPECT_EQ(in.Remaining(), expectedIn.Remaining()) << "cut at " << cut;
        // Stops at the first failing cut and names it, so one fault is not repeated for every
        // later cut.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "cut at " << cut;
            break;
        }
    }
    // The uncut object must read fully, each text kind landing where the cycle put it.
    ObjectReader whole(object);
    TPilot read;
    ReadPilot(whole, read);
    EXPECT_TRUE(whole.Good());
    EXPECT_EQ(whole.Remaining(), 0u);
    EXPECT_EQ(read.dayCode[0], "");
    EXPECT_EQ(read.dayCode[1], "VAC");
    EXPECT_EQ(read.dayCode[2], "A DAY CODE LONGER THAN SIXTEEN");
    EXPECT_EQ(read.dayCode[3], "");
    EXPECT_EQ(read.historyCode[1], "");
    // A late day slot and the final text show the fields after the cycled texts still line up.
    EXPECT_EQ(read.history[61][9], DistinctPilot(3).history[61][9]);
    EXPECT_EQ(read.hardTimeHistory, DistinctPilot(3).hardTimeHistory);
}

TEST(AbsenceIoTest, WritesBareFieldsAndReadsThemBack) {
    TAbsence code = DistinctCode(1);
    StreamBytes expected;
    // Absence codes carry no frame: the expected bytes are the bare fields from CodeData.
    testing::CodeData(expected, code);
    ObjectWriter out;
    WriteAbsence(out, code);
    EXPECT_EQ(Hex(out.Bytes()), Hex(expected.bytes));

    ObjectReader in(out.Bytes());
    TAbsence read;
    read.countsCredit = 1;
    ReadAbsence(in, read);
    testing::ExpectSameCode(read, code);
    EXPECT_TRUE(in.Good());
}

TEST(AbsenceIoTest, ClearedEntryKeepsItsDefaultFlags) {
    ObjectWriter out;
    WriteAbsence(out, TAbsence());
    ObjectReader in(out.Bytes());
    TAbsence read;
    // Both flags are set to 0 first, so the 1s can only come from reading the written default
    // entry.
    read.countsCredit = 0;
    read.inToolbox = 0;
    ReadAbsence(in, read);
    EXPECT_EQ(read.countsCredit, 1);
    EXPECT_EQ(read.inToolbox, 1);
}

TEST(AbsenceIoTest, AnyNonZeroFlagWordReadsAsOne) {
    StreamBytes b;
    // Three texts and four words, then the flag words 5, -1, 0 and 256 for containsDuty,
    // isCarsDuty, countsCredit and inToolbox; 256 has a zero low byte, so it reads as 1 only if
    // the whole word is tested.
    b.Text("SM").Text("SM").Text("SIMULATOR").Words({600, 1080, 300, 0}).Words({5, -1, 0, 256});
    ObjectReader in(b.bytes);
    TAbsence read;
    ReadAbsence(in, read);
    EXPECT_EQ(read.containsDuty, 1);
    EXPECT_EQ(read.isCarsDuty, 1);
    EXPECT_EQ(read.countsCredit, 0);
    EXPECT_EQ(read.inToolbox, 1);
}

}  // namespace
}  // namespace tallow
