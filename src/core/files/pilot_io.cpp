#include "core/files/record_io.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace tallow {

namespace {

// The 20-word block; objects of version 1 hold only the first 10 words.
constexpr size_t kBlockWordsV1 = 10;

template <typename Pilot>
auto BlockWords(Pilot& p) {
    using Word = std::conditional_t<std::is_const_v<Pilot>, const int32_t, int32_t>;
    return std::array<Word*, 20>{&p.carryInCredit,
                                 &p.legalCheckIn,
                                 &p.carryInFatigue,
                                 &p.reservedC,
                                 &p.blockComplete,
                                 &p.minBlockOverride,
                                 &p.maxBlockOverride,
                                 &p.minDaysOffOverride,
                                 &p.specialQualification,
                                 &p.ageMedFlags,
                                 &p.trainee,
                                 &p.noTZ,
                                 &p.noYCG,
                                 &p.reservedD[0],
                                 &p.reservedD[1],
                                 &p.reservedD[2],
                                 &p.reservedD[3],
                                 &p.reservedD[4],
                                 &p.reservedD[5],
                                 &p.reservedD[6]};
}

// A day record: the pairing word, two bytes, three texts, then the history
// and detail words of each slot in turn.
constexpr size_t kDayHeadBytes = 4 + 2;
constexpr size_t kDayTexts = 3;
constexpr size_t kDayWordBytes = 4 * 2 * kHistorySlots;

// The size of the day record at the start of `bytes` in a stream of the 32-bit
// kind; 0 when it is not all there.
size_t WholeDaySize(std::string_view bytes) {
    if (bytes.size() < kDayHeadBytes) {
        return 0;
    }
    // `size` never passes the end of `bytes`.
    size_t size = kDayHeadBytes;
    for (size_t text = 0; text < kDayTexts; ++text) {
        if (bytes.size() - size < 4) {
            return 0;
        }
        const uint32_t length = Word32At(bytes.data() + size);
        size += 4;
        if (length != kNullTextLength) {
            if (length > bytes.size() - size) {
                return 0;
            }
            size += length;
        }
    }
    return bytes.size() - size >= kDayWordBytes ? size + kDayWordBytes : 0;
}

// Day `i` from a record that WholeDaySize found whole.
void ReadWholeDay(const char* at, TPilot& pilot, size_t i) {
    pilot.dayPairing[i] = static_cast<int32_t>(Word32At(at));
    pilot.dayOffRequest[i] = static_cast<uint8_t>(at[4]);
    pilot.dayLocked[i] = static_cast<uint8_t>(at[5]);
    at = TextAt(at + kDayHeadBytes, pilot.dayCode[i]);
    at = TextAt(at, pilot.dayCrewCode[i]);
    at = TextAt(at, pilot.historyCode[i]);
    for (size_t j = 0; j < kHistorySlots; ++j, at += 8) {
        pilot.history[i][j] = static_cast<int32_t>(Word32At(at));
        pilot.dayDetail[i][j] = static_cast<int32_t>(Word32At(at + 4));
    }
}

// Reads the day records that `bytes` (of a stream of the 32-bit kind) holds
// whole, from day 0 on; returns how many, and the bytes they took in `taken`.
size_t ReadWholeDays(std::string_view bytes, TPilot& pilot, size_t& taken) {
    taken = 0;
    size_t day = 0;
    for (; day < kCalendarDays; ++day) {
        const size_t size = WholeDaySize(bytes);
        if (size == 0) {
            break;
        }
        ReadWholeDay(bytes.data(), pilot, day);
        bytes.remove_prefix(size);
        taken += size;
    }
    return day;
}

}  // namespace

void WritePilot(ObjectWriter& out, const TPilot& pilot) {
    out.WriteObject(kPilotClass, [&] {
        out.WriteText(pilot.name);
        out.WriteText(pilot.phone1);
        out.WriteText(pilot.phone2);
        out.WriteText(pilot.quickNotes);
        WriteRawInt32(out, pilot.employeeNumber);
        out.WriteWord(pilot.reservedA);
        for (size_t i = 0; i < kCalendarDays; ++i) {
            out.WriteWord(pilot.dayPairing[i]);
            out.WriteByte(pilot.dayOffRequest[i]);
            out.WriteByte(pilot.dayLocked[i]);
            out.WriteText(pilot.dayCode[i]);
            out.WriteText(pilot.dayCrewCode[i]);
            out.WriteText(pilot.historyCode[i]);
            for (size_t j = 0; j < kHistorySlots; ++j) {
                out.WriteWord(pilot.history[i][j]);
                out.WriteWord(pilot.dayDetail[i][j]);
            }
        }
        out.WriteText(pilot.pairingFilterText);
        out.WriteText(pilot.bidText);
        out.WriteText(pilot.qualificationCodes);
        for (const int32_t* word : BlockWords(pilot)) {
            out.WriteWord(*word);
        }
        out.WriteByte(pilot.reserveBidder);
        out.WriteByte(static_cast<uint8_t>(pilot.blockHours));
        out.WriteByte(static_cast<uint8_t>(pilot.blockMinutes));
        out.WriteWord(pilot.draftCredits);
        out.WriteWord(pilot.reservedB);
        out.WriteWord(pilot.extraCredits);
        out.WriteWord(pilot.timeBank);
        out.WriteWord(pilot.trainingAtHome);
        out.WriteWord(pilot.trainingOutsideWindow ? 1 : 0);
        out.WriteText(pilot.hardTimeHistory);
    });
}

void ReadPilot(ObjectReader& in, TPilot& pilot) {
    in.ReadObjectInto(kPilotClass, [&](uint32_t version) {
        in.ReadText(pilot.name);
        in.ReadText(pilot.phone1);
        in.ReadText(pilot.phone2);
        in.ReadText(pilot.quickNotes);
        pilot.employeeNumber = ReadRawInt32(in);
        pilot.reservedA = in.ReadWord();
        // The 62 day records are most of a file: in a 32-bit stream each is
        // checked once as a whole. Items are read one by one only from where
        // the stream breaks off, which gives the same values.
        size_t firstDay = 0;
        if (in.StreamVersion() > 256) {
            size_t taken = 0;
            firstDay = ReadWholeDays(in.Unread(), pilot, taken);
            in.Skip(taken);
        }
        for (size_t i = firstDay; i < kCalendarDays; ++i) {
            pilot.dayPairing[i] = in.ReadWord();
            pilot.dayOffRequest[i] = in.ReadByte();
            pilot.dayLocked[i] = in.ReadByte();
            in.ReadText(pilot.dayCode[i]);
            in.ReadText(pilot.dayCrewCode[i]);
            in.ReadText(pilot.historyCode[i]);
            std::array<int32_t, 2 * kHistorySlots> pairs{};
            in.ReadWords(pairs);
            for (size_t j = 0; j < kHistorySlots; ++j) {
                pilot.history[i][j] = pairs[2 * j];
                pilot.dayDetail[i][j] = pairs[2 * j + 1];
            }
        }
        in.ReadText(pilot.pairingFilterText);
        in.ReadText(pilot.bidText);
        in.ReadText(pilot.qualificationCodes);
        auto block = BlockWords(pilot);
        size_t blockWords = version >= 2 ? block.size() : kBlockWordsV1;
        for (size_t i = 0; i < blockWords; ++i) {
            *block[i] = in.ReadWord();
        }
        pilot.reserveBidder = in.ReadByte();
        pilot.blockHours = static_cast<int8_t>(in.ReadByte());
        pilot.blockMinutes = static_cast<int8_t>(in.ReadByte());
        pilot.draftCredits = in.ReadWord();
        pilot.reservedB = in.ReadWord();
        pilot.extraCredits = in.ReadWord();
        if (version >= 2) {
            pilot.timeBank = in.ReadWord();
            pilot.trainingAtHome = in.ReadWord();
            pilot.trainingOutsideWindow = in.ReadWord() != 0;
        }
        if (version >= 3) {
            in.ReadText(pilot.hardTimeHistory);
        }
    });
}

}  // namespace tallow
