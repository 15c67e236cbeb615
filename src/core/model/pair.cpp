/*
 * Validates pairing seats and derives per-day timing from their stored fields and source text.
 * Validate resets the derived arrays, sets countedDays and continuousDuty, checks credits, times
 * and length, and adds each problem to validationText through Report. Then ReadDutyRecords walks
 * the duty lines of sourceText to fill dutyStartAt and layoverRest. OperatingDays, TotalHard and
 * CreditInPeriod read the day arrays with bounds clamped to kPairDays, so a damaged length or day
 * count never indexes past 31 entries. ReleaseAfterReport wraps report time plus TAFB into a time
 * of day.
 */
#include "core/model/pair.h"

#include <algorithm>

#include "core/model/airport_details.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/clock.h"

namespace tallow {

namespace {

constexpr int32_t kDayMinutes = 1440;
constexpr int32_t kLateReleaseLimit = 120;  // releases before 02:00 count no day
constexpr int32_t kContinuousDutyTafbLimit = 900;
// Index in sourceText of the 'Y' that marks a continuous duty in an imported record.
constexpr size_t kContinuousFlagColumn = 112;

// Columns of a duty record ("3" line), counted from its first character.
constexpr size_t kDutyTimeColumn = 47;
constexpr size_t kDutyTimeWidth = 4;
constexpr size_t kLayoverTimeColumn = 51;
constexpr size_t kLayoverTimeWidth = 5;
constexpr size_t kLayoverStationColumn = 56;
constexpr size_t kStationWidth = 3;
constexpr char kDutyRecordType = '3';  // column 0 of a duty record

// Duty days the arrays can hold for a pairing of this length.
int DaysHeld(uint8_t lengthDays) {
    return std::min<int>(lengthDays, kPairDays);
}

// Clamps a damaged or negative day count into 0..31 for the operates scan.
int PeriodDaysHeld(int32_t dayCount) {
    return std::clamp<int32_t>(dayCount, 0, kPairDays);
}

}  // namespace

int32_t ReleaseAfterReport(int32_t reportTime, int32_t tafb) {
    int64_t release = static_cast<int64_t>(reportTime) + tafb;
    if (release > kDayMinutes) {
        // Example: report 1320 and TAFB 300 give 1620, and (1619 % 1440) + 1 = 180. An exact
        // multiple of a day stays 1440, so midnight is 1440, never 0.
        release = (release - 1) % kDayMinutes + 1;
    } else if (release < 0) {
        // Only a damaged record has a negative time away: its release is
        // still a time of the day.
        release = release % kDayMinutes + kDayMinutes;
    }
    return static_cast<int32_t>(release);
}

// The default seat is stamped with today's date from the system clock.
TPair::TPair() : TPair(SystemClock().Today()) {}

TPair::TPair(Date created) : createdDate(created) {}

void TPair::Clear() {
    // Copied from one blank seat: a reset clears all 3000 seats, and building
    // a fresh seat for each costs more than the copy.
    static const TPair blank{Date()};
    // createdDate is saved around the assignment because blank carries a default Date.
    const Date created = createdDate;
    *this = blank;
    createdDate = created;
}

void TPair::Report(std::string_view message) {
    // Messages accumulate until the next Validate clears them. valid stays 0 until then.
    validationText += message;
    valid = 0;
}

bool TPair::IsContinuousDuty() const {
    // Only text longer than 113 characters counts as imported, which also guarantees index 112
    // exists.
    const bool imported = sourceText.size() > kContinuousFlagColumn + 1;
    if (imported && sourceText[kContinuousFlagColumn] == 'Y') {
        return true;
    }
    // 900 minutes is 15 hours. At or above that, only the file's flag makes the seat continuous.
    if (tafb >= kContinuousDutyTafbLimit) {
        return false;
    }
    if (imported) {
        const int32_t release = ReleaseAfterReport(reportTime, tafb);
        // Example: report 1320 with TAFB 200 releases at 80, which is earlier than the report and
        // before 120, so it is continuous. TAFB 300 releases at 180 and is not.
        return release < reportTime && release < kLateReleaseLimit;
    }
    // Example: a stored release of 300 against a report of 1200 is continuous. A release of 90 is
    // not.
    return releaseTime < reportTime && releaseTime >= kLateReleaseLimit;
}

void TPair::Validate(int32_t dayCount, std::string_view airportDetails) {
    validationText.clear();
    valid = 1;
    carsDuty.fill(0);
    dutyStartAt.fill(-1);
    // Layovers are found again below; a value from an earlier text must not survive an edit.
    layoverRest.fill(0);

    countedDays = lengthDays;
    // Example: length 3 releasing at 90 counts 2 days. A stored 0 also counts here, because the
    // change to 1440 comes after this.
    if (releaseTime < kLateReleaseLimit && lengthDays > 1) {
        countedDays = static_cast<uint8_t>(lengthDays - 1);
    }

    // continuousDuty is only ever set here, so a seat marked once stays marked.
    if (IsContinuousDuty()) {
        continuousDuty = 1;
    }

    // Summed in 64 bits so that large damaged values cannot overflow before the comparison.
    int64_t creditSum = 0;
    for (int k = 0; k < DaysHeld(lengthDays); ++k) {
        creditSum += dailyCredit[static_cast<size_t>(k)];
    }
    if (creditSum != totalCredit) {
        Report("Credit for each Day does not add up to Total Credit\n");
    }

    // 0 is read as midnight, 1440.
    if (releaseTime == 0) {
        releaseTime = kDayMinutes;
    }
    if (reportTime < 0 || reportTime > kDayMinutes) {
        Report("Duty Start Time < 00:01 or > 24:00. ");
    }
    if (lengthDays < 1 || lengthDays > kPairDays) {
        Report("Pairing Length < 1 day or > 31 days. ");
    }
    // Counts only days inside dayCount, clamped to 31.
    if (OperatingDays(dayCount) == 0) {
        Report("Never Operates ");
    }

    for (int k = 0; k < DaysHeld(lengthDays); ++k) {
        const size_t day = static_cast<size_t>(k);
        if (dailyCredit[day] < 0) {
            Report(Format("Daily Credit < 00:00 on Day %d. ", k + 1));
        }
        if (dailyHard[day] < 0) {
            Report(Format("Daily HardTime < 00:00 on Day %d. ", k + 1));
        }
        if (dailyStart[day] < 0 || dailyStart[day] > kDayMinutes - 1) {
            Report(Format("Daily Start Time < 00:00 or > 23:59 on Day %d. ", k + 1));
        }
        if (dailyDuty[day] < 0) {
            Report(Format("Daily Duty Time < 00:00 on Day %d. ", k + 1));
        }
    }

    // Day 0 starts at report. Later days are filled by ReadDutyRecords, and a day without a duty
    // keeps -1.
    dutyStartAt[0] = reportTime;
    ReadDutyRecords(airportDetails);
}

void TPair::ReadDutyRecords(std::string_view airportDetails) {
    const std::string_view text = sourceText;
    // elapsed is the minutes from report to the end of the last layover read, which is when the
    // next duty starts. Example: report 360, a duty of 600 and a layover of 720 give 1320, a start
    // at 1680, so day 1 at 240.
    int64_t elapsed = 0;
    // Duty records are the lines after the first that start with "3". Each
    // line is looked at once: the text is long and there are many seats.
    size_t next = text.find('\n');
    while (next != std::string_view::npos) {
        const size_t start = next + 1;
        next = text.find('\n', start);
        // Skips an empty tail after a final newline and any line not starting with '3'.
        if (start == text.size() || text[start] != kDutyRecordType) {
            continue;
        }
        const std::string_view line =
            text.substr(start, next == std::string_view::npos ? next : next - start);
        const int32_t duty = GetInt(line, kDutyTimeColumn, kDutyTimeWidth);
        const int32_t layover = GetInt(line, kLayoverTimeColumn, kLayoverTimeWidth);
        if (duty != 0) {
            elapsed += int64_t{duty} + layover;
            // Once the total reaches TAFB, no further duty starts lie within the trip.
            if (elapsed >= tafb) {
                return;
            }
            const int64_t at = reportTime + elapsed;
            const int64_t n = at / kDayMinutes;
            if (n > kPairDays - 1) {
                return;
            }
            // A negative instant, which only a damaged report time gives, is skipped.
            if (n >= 0) {
                dutyStartAt[static_cast<size_t>(n)] =
                    static_cast<int32_t>(at > kDayMinutes - 1 ? at % kDayMinutes : at);
            }
        } else {
            // A record with no duty time is a layover. Its rest, the layover less an hour less
            // twice the station's value, goes on the day it falls on, and elapsed does not
            // advance.
            const std::string_view station = line.size() > kLayoverStationColumn
                                                 ? line.substr(kLayoverStationColumn, kStationWidth)
                                                 : std::string_view{};
            const int64_t n = (reportTime + elapsed) / kDayMinutes;
            if (n >= 0 && n < kPairDays) {
                const int32_t stationTime = StationTimeValue(airportDetails, station);
                layoverRest[static_cast<size_t>(n)] = layover - 60 - 2 * stationTime;
            }
        }
    }
}

int TPair::OperatingDays(int32_t dayCount) const {
    // Any nonzero value counts, so negative extra-crew marks count as operating days.
    return static_cast<int>(std::count_if(operates.begin(),
                                          operates.begin() + PeriodDaysHeld(dayCount),
                                          [](int32_t value) { return value != kOperatesNot; }));
}

int32_t TPair::TotalHard() const {
    int64_t sum = 0;
    for (int k = 0; k < DaysHeld(lengthDays); ++k) {
        sum += dailyHard[static_cast<size_t>(k)];
    }
    return static_cast<int32_t>(sum);
}

int64_t TPair::CreditInPeriod(int day, int32_t dayCount) const {
    // Example: length 3 with 30 days in the period. A start on day 27 ends inside and takes the
    // whole credit. A start on day 29 takes only dailyCredit[0].
    if (day + lengthDays <= dayCount) {
        return totalCredit;
    }
    // A start at or past the period's end gives 0 days inside, and so no credit.
    const int inside = std::clamp(dayCount - day, 0, kPairDays);
    int64_t credit = 0;
    for (int k = 0; k < inside; ++k) {
        credit += dailyCredit[static_cast<size_t>(k)];
    }
    return credit;
}

}  // namespace tallow
