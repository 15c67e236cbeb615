/*
 * Checks TPair::Validate, ReleaseAfterReport, OperatingDays and TotalHard against hand-built
 * seats. Each case starts from OneDaySeat, changes the fields under test, calls Validate with a
 * 30-day period and a station table, then reads back valid, validationText, countedDays,
 * continuousDuty and the per-day tables dutyStartAt and layoverRest. The DutyRecords fixture puts
 * record lines in sourceText so Validate walks the duty and layover times from the report onward.
 * Messages from the checks are appended in a fixed step order, so several cases compare the whole
 * concatenated text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/pair.h"

namespace tallow {
namespace {

constexpr int32_t kDayCount = 30;
// Groups of four comma-separated fields per station; the layover cases double the third field (45
// minutes for YVR), and a station not listed counts as 30 minutes.
constexpr std::string_view kAirports = "YYZ,05:00,00:30,Y,YVR,08:00,00:45,Y,";

// A valid one-day seat reporting at 08:00 on period day 0.
TPair OneDaySeat() {
    TPair seat{Date{}};
    seat.number = 8101;
    seat.lengthDays = 1;
    seat.reportTime = 480;
    seat.releaseTime = 1000;
    // Time away of 520 equals release 1000 minus report 480, so the times agree with each other.
    seat.tafb = 520;
    seat.totalCredit = 300;
    // With lengthDays 1 only day 0 is summed, and 300 matches totalCredit, so the credit check
    // passes.
    seat.dailyCredit[0] = 300;
    seat.dailyStart[0] = 480;
    seat.operates[0] = kOperatesOpen;
    return seat;
}

// A duty record line with the duty time, layover time and layover station in
// their columns, padded to `width` characters.
std::string DutyRecord(const std::string& duty, const std::string& layover,
                       const std::string& station, size_t width = 100) {
    // Field layout: record type at column 0, duty from column 47, layover from 51, station from
    // 56; the walk reads duty and layover as plain minute counts.
    std::string line(width, ' ');
    line[0] = '3';
    line.replace(47, duty.size(), duty);
    line.replace(51, layover.size(), layover);
    line.replace(56, station.size(), station);
    // Writing a field past `width` grows the string, so it is cut back; at width 58 the station
    // keeps only two characters.
    return line.substr(0, width);
}

std::string SourceText(std::initializer_list<std::string> records) {
    // A header line starting with '1' comes first, so only the lines given after it can be read as
    // duty records.
    std::string text = "1V8101" + std::string(60, ' ') + "\n";
    for (const std::string& record : records) {
        text += record + "\n";
    }
    return text;
}

TEST(PairValidate, ValidSeatHasNoMessages) {
    TPair seat = OneDaySeat();
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.valid, 1);
    EXPECT_EQ(seat.validationText, "");
    EXPECT_EQ(seat.dutyStartAt[0], 480);
}

TEST(PairValidate, CountedDaysDropTheDayOfAReleaseBefore0200) {
    struct Case {
        uint8_t lengthDays;
        int32_t releaseTime;
        uint8_t countedDays;
    };
    // Release 119 is before 02:00, so a 3-day seat counts 2 days; 120 keeps 3. Release 0 also
    // drops a day, even though Validate later turns it into 1440. A 1-day seat stays at 1.
    const Case cases[] = {{1, 90, 1}, {3, 119, 2}, {3, 120, 3}, {3, 0, 2}, {2, 1440, 2}};
    for (const Case& c : cases) {
        TPair seat = OneDaySeat();
        seat.lengthDays = c.lengthDays;
        seat.releaseTime = c.releaseTime;
        seat.Validate(kDayCount, kAirports);
        EXPECT_EQ(seat.countedDays, c.countedDays)
            << "length " << int{c.lengthDays} << " release " << c.releaseTime;
    }
}

TEST(PairValidate, ReleaseAtMidnightBecomes2400WithoutAMessage) {
    TPair seat = OneDaySeat();
    seat.releaseTime = 0;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.releaseTime, 1440);
    EXPECT_EQ(seat.valid, 1);
    EXPECT_EQ(seat.validationText, "");
}

TEST(PairValidate, DailyCreditsMustAddUpToTheTotalOverThePairingLength) {
    TPair seat = OneDaySeat();
    // A mismatch ends its message with a line break rather than the ". " the other checks use.
    seat.totalCredit = 299;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.valid, 0);
    EXPECT_EQ(seat.validationText, "Credit for each Day does not add up to Total Credit\n");

    TPair beyondLength = OneDaySeat();
    // Credit on day 1 lies outside a 1-day pairing and is not summed.
    beyondLength.dailyCredit[1] = 50;
    beyondLength.Validate(kDayCount, kAirports);
    EXPECT_EQ(beyondLength.valid, 1) << beyondLength.validationText;
}

TEST(PairValidate, ReportTimeOutsideTheDayIsReported) {
    const struct {
        int32_t reportTime;
        bool reported;
    } cases[] = {{-1, true}, {0, false}, {1440, false}, {1441, true}};
    for (const auto& c : cases) {
        TPair seat = OneDaySeat();
        seat.reportTime = c.reportTime;
        seat.Validate(kDayCount, kAirports);
        EXPECT_EQ(seat.validationText, c.reported ? "Duty Start Time < 00:01 or > 24:00. " : "")
            << c.reportTime;
        EXPECT_EQ(seat.valid, c.reported ? 0 : 1);
    }
}

TEST(PairValidate, SeatStartingOnlyAfterThePeriodNeverOperates) {
    TPair seat = OneDaySeat();
    seat.operates[0] = kOperatesNot;
    // Index kDayCount is the first day after the 30-day period (days 0..29), so it does not count.
    seat.operates[kDayCount] = kOperatesOpen;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.validationText, "Never Operates ");

    TPair extraCrew = OneDaySeat();
    // A negative operates value, as extra-crew seats carry, counts as operating.
    extraCrew.operates[0] = -2;
    extraCrew.Validate(kDayCount, kAirports);
    EXPECT_EQ(extraCrew.valid, 1) << "a negative value operates too";
}

TEST(PairValidate, MessagesAreConcatenatedInStepOrder) {
    TPair seat = OneDaySeat();
    seat.lengthDays = 0;
    // Zero days sum to a credit of 0, which matches totalCredit 0, so no credit message comes
    // before the length message.
    seat.totalCredit = 0;
    seat.operates[0] = kOperatesNot;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.validationText, "Pairing Length < 1 day or > 31 days. Never Operates ");
    EXPECT_EQ(seat.valid, 0);
}

TEST(PairValidate, DailyValuesAreCheckedForEachDayOfThePairing) {
    TPair seat = OneDaySeat();
    seat.lengthDays = 3;
    seat.releaseTime = 900;
    seat.totalCredit = 300 - 10 + 200;
    // Negative daily credit is still summed: 300 - 10 + 200 = 490 matches the total, and only the
    // day check reports it.
    seat.dailyCredit = {300, -10, 200};
    seat.dailyHard[2] = -1;
    // Start 1440 is out of range but 1439 is not; valid starts are 0..1439. Day numbers in
    // messages count from 1.
    seat.dailyStart[1] = 1440;
    seat.dailyStart[2] = 1439;
    seat.dailyDuty[0] = -5;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.validationText,
              "Daily Duty Time < 00:00 on Day 1. "
              "Daily Credit < 00:00 on Day 2. "
              "Daily Start Time < 00:00 or > 23:59 on Day 2. "
              "Daily HardTime < 00:00 on Day 3. ");
}

TEST(PairValidate, EveryCheckReportsInOrder) {
    TPair seat = OneDaySeat();
    seat.totalCredit = 1;
    seat.reportTime = 1500;
    seat.lengthDays = 32;
    seat.operates[0] = kOperatesNot;
    seat.dailyStart[0] = -1;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.validationText,
              "Credit for each Day does not add up to Total Credit\n"
              "Duty Start Time < 00:01 or > 24:00. "
              "Pairing Length < 1 day or > 31 days. "
              "Never Operates "
              "Daily Start Time < 00:00 or > 23:59 on Day 1. ");
}

// Length 200 is reported, but the daily checks read only the kPairDays entries of the tables, and
// countedDays keeps 200 because release 600 is after 02:00.
TEST(PairValidate, TooLongPairingChecksOnlyTheDaysItHolds) {
    TPair seat = OneDaySeat();
    seat.lengthDays = 200;
    seat.releaseTime = 600;
    for (size_t k = 0; k < kPairDays; ++k) {
        seat.dailyStart[k] = 480;
    }
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.validationText, "Pairing Length < 1 day or > 31 days. ");
    EXPECT_EQ(seat.countedDays, 200);
}

// Validate resets carsDuty to 0 and dutyStartAt to -1 before recomputing, and a second call clears
// the old message and validity.
TEST(PairValidate, RevalidationStartsAfresh) {
    TPair seat = OneDaySeat();
    seat.totalCredit = 1;
    seat.carsDuty[4] = 77;
    seat.dutyStartAt[5] = 600;
    seat.Validate(kDayCount, kAirports);
    ASSERT_EQ(seat.valid, 0);
    EXPECT_EQ(seat.carsDuty[4], 0);
    EXPECT_EQ(seat.dutyStartAt[5], -1);

    seat.totalCredit = 300;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.valid, 1);
    EXPECT_EQ(seat.validationText, "");
}

// Report 22:00 (1320). Without a flag column, continuous duty needs a release at or after 02:00
// and before the report, with time away under 15:00 (900). A text of 113 'N' characters still goes
// by these times.
TEST(PairValidate, ContinuousDutyFromTimesWhenTheSourceTextIsShort) {
    const struct {
        size_t sourceLength;
        int32_t tafb;
        int32_t releaseTime;
        uint8_t continuous;
    } cases[] = {
        {0, 899, 360, 1},    // 22:00 to 06:00 within 14:59 away
        {113, 899, 360, 1},  // the column is not read from a text of 113 characters
        {0, 899, 119, 0},    // releasing before 02:00
        {0, 899, 120, 1},   {0, 900, 360, 0},  // 15:00 away
        {0, 899, 1380, 0},                     // releasing after the report time
    };
    for (const auto& c : cases) {
        TPair seat = OneDaySeat();
        seat.sourceText = std::string(c.sourceLength, 'N');
        seat.reportTime = 1320;
        seat.dutyStartAt[0] = 1320;
        seat.dailyStart[0] = 1320;
        seat.tafb = c.tafb;
        seat.releaseTime = c.releaseTime;
        seat.Validate(kDayCount, kAirports);
        EXPECT_EQ(seat.continuousDuty, c.continuous)
            << "length " << c.sourceLength << " tafb " << c.tafb << " release " << c.releaseTime;
    }
}

// Releases are recomputed as ReleaseAfterReport(report, tafb). For example, 1320 + 210 = 1530
// becomes 90, which is before 120, so the seat is continuous; 1320 + 240 gives 120, which is not.
// For AwayFifteenHours, 660 + 900 gives 120. For ReleasingAfterTheReport, 0 + 90 gives 90, which
// is not before report 0.
TEST(PairValidate, ContinuousDutyOfAnImportedSeatAsTheImportTestsIt) {
    // A text past column 112 is a pairing file's: its flag, or a short trip
    // releasing before 02:00 by report and TAFB, whatever releaseTime holds.
    const struct {
        const char* name;
        char flag;
        int32_t report;
        int32_t tafb;
        int32_t releaseTime;
        uint8_t continuous;
    } cases[] = {
        {"Marked", 'Y', 480, 520, 1000, 1},
        {"MarkedAndLong", 'Y', 480, 2000, 1000, 1},
        {"ReleasingAt0130", 'N', 1320, 210, 90, 1},
        {"ReleasingAt0159", 'N', 1320, 239, 119, 1},
        {"ReleasingAt0200", 'N', 1320, 240, 120, 0},
        {"ReleasingAt0600", 'N', 1320, 480, 360, 0},
        {"ReleasingAt1259", 'N', 1320, 899, 360, 0},
        {"AwayFifteenHours", 'N', 660, 900, 120, 0},
        {"ReleasingAfterTheReport", 'N', 0, 90, 90, 0},
        // A clock change moved the release of these; the test takes the release as read.
        {"MovedPast0200", 'N', 1320, 210, 150, 1},
        {"MovedBefore0200", 'N', 1380, 180, 60, 0},
    };
    for (const auto& c : cases) {
        TPair seat = OneDaySeat();
        // A flag at column 112, 'Y' or 'N', with ten more characters so the text runs past that
        // column.
        seat.sourceText = std::string(112, ' ') + c.flag + std::string(10, ' ');
        seat.reportTime = c.report;
        seat.tafb = c.tafb;
        seat.releaseTime = c.releaseTime;
        seat.Validate(kDayCount, kAirports);
        EXPECT_EQ(seat.continuousDuty, c.continuous) << c.name;
        EXPECT_EQ(seat.IsContinuousDuty(), c.continuous != 0) << c.name;
    }
}

// The release is always a time of the day, whatever the record's times.
TEST(PairValidate, ReleaseAfterReportIsATimeOfTheDay) {
    struct Case {
        int32_t report;
        int32_t tafb;
        int32_t release;
    };
    // The sum is wrapped into 1..1440, and a whole-day result gives 1440 rather than 0. For
    // example, 1200 + 300 = 1500 gives 60, and 100 - 200 = -100 gives 1340. Two INT32_MIN values
    // sum to -2^32, and 1184 is that value modulo 1440, so the sum does not wrap in int32 first.
    const Case cases[] = {
        {600, 300, 900},
        {1200, 240, 1440},
        {1200, 300, 60},
        {1300, 2 * 1440, 1300},
        {100, -200, 1340},
        {0, -1440, 1440},
        {INT32_MIN, INT32_MIN, 1184},
    };
    for (const Case& c : cases) {
        const int32_t release = ReleaseAfterReport(c.report, c.tafb);
        EXPECT_EQ(release, c.release) << c.report << " + " << c.tafb;
        EXPECT_TRUE(release >= 0 && release <= 1440) << c.report << " + " << c.tafb;
    }
}

TEST(PairValidate, ValidationNeverClearsTheContinuousDutyFlag) {
    TPair seat = OneDaySeat();
    seat.continuousDuty = 1;
    // The baseline times do not qualify (release 1000 comes after report 480), yet a flag already
    // set stays set.
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.continuousDuty, 1);
}

class DutyRecords : public ::testing::Test {
  protected:
    // Three days from 08:00, away 2 days 16:00.
    TPair ThreeDaySeat(std::initializer_list<std::string> records) {
        TPair seat = OneDaySeat();
        seat.lengthDays = 3;
        seat.releaseTime = 1440;
        // 3840 minutes is 2 days 16:00; 480 + 3840 = 4320, which is exactly 3 days, so the release
        // falls at 1440.
        seat.tafb = 3840;
        seat.sourceText = SourceText(records);
        return seat;
    }
};

TEST_F(DutyRecords, DutyStartsFollowTheElapsedDutyAndLayoverTimes) {
    // Duty 600 + layover 720 = 1320 after 08:00 gives 06:00 on day 1. Then 500 + 900 = 1400 more
    // gives 05:20 on day 2. The next 1200 would take the elapsed time to 3920, past tafb 3840.
    TPair seat = ThreeDaySeat({
        DutyRecord("0600", "00720", "YYZ"),  // next duty at 08:00 + 22:00 = 06:00 day 1
        DutyRecord("0500", "00900", "YVR"),  // + 23:20 = 05:20 day 2
        DutyRecord("0600", "00600", "YYZ"),  // the elapsed time passes the time away: stop
    });
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.dutyStartAt[0], 480);
    EXPECT_EQ(seat.dutyStartAt[1], 360);
    EXPECT_EQ(seat.dutyStartAt[2], 320);
    for (size_t k = 3; k < kPairDays; ++k) {
        EXPECT_EQ(seat.dutyStartAt[k], -1) << k;
    }
}

TEST_F(DutyRecords, WalkStopsWhenTheElapsedTimeReachesTheTimeAway) {
    TPair seat = ThreeDaySeat({
        DutyRecord("0600", "00720", "YYZ"),
        DutyRecord("0000", "00700", "YVR"),
    });
    // The first record alone brings the elapsed time to 1320, equal to tafb, and equality already
    // stops the walk.
    seat.tafb = 1320;
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.dutyStartAt[1], -1);
    EXPECT_EQ(seat.layoverRest[1], 0) << "records after the stop are not read";
}

TEST_F(DutyRecords, LayoverRestTakesTwiceTheStationTimeAndAnHourOff) {
    // The expected values work out as 700 - 60 - 90 = 550 at YVR and 840 - 60 - 60 = 720 at YQB.
    // Day 2 is never reached.
    TPair seat = ThreeDaySeat({
        DutyRecord("0000", "00700", "YVR"),  // day 0: 700 - 60 - 2 * 45
        DutyRecord("0600", "00840", "YYZ"),  // to day 1
        DutyRecord("0000", "00840", "YQB"),  // day 1: not in the table, 840 - 60 - 2 * 30
    });
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.layoverRest[0], 550);
    EXPECT_EQ(seat.layoverRest[1], 720);
    EXPECT_EQ(seat.layoverRest[2], 0);
}

TEST_F(DutyRecords, RevalidationAfterAnEditDropsLayoversNoLongerInTheText) {
    TPair seat = ThreeDaySeat({DutyRecord("0000", "00700", "YVR")});
    seat.Validate(kDayCount, kAirports);
    ASSERT_EQ(seat.layoverRest[0], 550);
    seat.sourceText = SourceText({DutyRecord("0600", "00720", "YYZ")});
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.layoverRest[0], 0);
}

TEST_F(DutyRecords, LayoverWithoutAStationCodeUsesTheDefaultStationTime) {
    // Width 58 leaves "YV", which is not a station code, so the 30-minute default applies: 500 -
    // 60 - 60 = 380.
    TPair seat = ThreeDaySeat({DutyRecord("0000", "00500", "YVR", 58)});
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.layoverRest[0], 500 - 120);
}

TEST_F(DutyRecords, ShortRecordLineIsNotReadPast) {
    // Read past its end, the short record would take a duty of 9999 from the
    // line after it.
    std::string next = "2" + std::string(20, ' ') + std::string(60, '9');
    // An 11-character record has all three fields missing: 0 - 60 - 2 * 30 = -120. The next line
    // starts with '2', so it is not a record either.
    TPair seat = ThreeDaySeat({"3" + std::string(10, ' '), next});
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.layoverRest[0], -120) << "no duty, no layover time, no station";
    for (size_t k = 1; k < kPairDays; ++k) {
        EXPECT_EQ(seat.dutyStartAt[k], -1) << k;
    }
}

TEST_F(DutyRecords, OnlyLinesStartingWith3AreDutyRecords) {
    TPair seat = ThreeDaySeat({});
    std::string leg = DutyRecord("0600", "00720", "YYZ");
    leg[0] = '2';
    // The first line has no line break before it.
    seat.sourceText = DutyRecord("0600", "00720", "YYZ") + "\n" + leg + "\n";
    seat.Validate(kDayCount, kAirports);
    // Neither line sets a day-1 start: the opening line has no break before it, like SourceText's
    // header, and the '2' line is no duty record.
    EXPECT_EQ(seat.dutyStartAt[1], -1);
}

TEST_F(DutyRecords, DaysBeyondTheTablesAreSkipped) {
    // 480 + 9999 + 99999 = 110478 minutes, which is day 76, past the tables. The later record
    // lands there too and is dropped.
    TPair seat = ThreeDaySeat({
        DutyRecord("9999", "99999", "YYZ"),  // ends on day 76
        DutyRecord("0000", "00700", "YVR"),
    });
    seat.tafb = 1000000;
    seat.Validate(kDayCount, kAirports);
    for (size_t k = 1; k < kPairDays; ++k) {
        EXPECT_EQ(seat.dutyStartAt[k], -1) << k;
        EXPECT_EQ(seat.layoverRest[k], 0) << k;
    }

    // 480 + 600 + 42120 = 43200 minutes, which is exactly 30 days and so 00:00 on day 30. The YVR
    // record there gives 550. The next 2040 minutes reach day 31, beyond the tables.
    TPair layoverOnly = ThreeDaySeat({
        DutyRecord("0600", "42120", "YYZ"),  // 00:00 on day 30
        DutyRecord("0000", "00700", "YVR"),
        DutyRecord("0600", "01440", "YYZ"),  // day 31: the walk stops
        DutyRecord("0000", "00700", "YVR"),
    });
    layoverOnly.tafb = 1000000;
    layoverOnly.Validate(kDayCount, kAirports);
    EXPECT_EQ(layoverOnly.dutyStartAt[30], 0);
    EXPECT_EQ(layoverOnly.layoverRest[30], 550);
}

TEST_F(DutyRecords, NegativeTimesAreNotWrittenBeforeTheTables) {
    // -999 - 9999 puts the elapsed time before the report, on a negative day, so nothing is
    // written there, not even the YVR layover after it.
    TPair seat = ThreeDaySeat({
        DutyRecord("-999", "-9999", "YYZ"),
        DutyRecord("0000", "00700", "YVR"),
    });
    seat.Validate(kDayCount, kAirports);
    EXPECT_EQ(seat.dutyStartAt[0], 480);
    for (size_t k = 0; k < kPairDays; ++k) {
        EXPECT_EQ(seat.layoverRest[k], 0) << k;
    }
}

TEST(PairTotals, OperatingDaysAndHardTimeCountOnlyTheDaysHeld) {
    TPair seat = OneDaySeat();
    seat.operates[3] = kOperatesAssigned;
    seat.operates[5] = -1;
    seat.operates[29] = kOperatesOpen;
    // Days 0, 3, 5 and 29 are nonzero. The count covers days below the limit, so 29 gives 3. A
    // limit of 62 is clamped to the tables, and -1 gives 0.
    EXPECT_EQ(seat.OperatingDays(29), 3);
    EXPECT_EQ(seat.OperatingDays(30), 4);
    EXPECT_EQ(seat.OperatingDays(62), 4);
    EXPECT_EQ(seat.OperatingDays(-1), 0);

    seat.lengthDays = 2;
    seat.dailyHard = {200, 150, 999};
    EXPECT_EQ(seat.TotalHard(), 350);
    seat.lengthDays = 250;
    seat.dailyHard.fill(10);
    // The sum runs over lengthDays, capped at the table size: 31 entries of 10 give 310.
    EXPECT_EQ(seat.TotalHard(), 310);
}

}  // namespace
}  // namespace tallow
