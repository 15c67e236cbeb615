// What a month saved and opened again must still be: the values the file does
// not hold are derived again from what it does hold, so a reopened month
// names, lays out, prints and checks exactly as the month that was saved.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/files/schedule_file.h"
#include "core/model/schedule.h"
#include "core/rules/build_blocks_steps.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

using testing::ScriptedDesktop;

// Writes saved as a working file in memory and loads those bytes into a fresh, emptied schedule.
// If writing fails the test is failed and the empty schedule is returned, so callers still get an
// object to compare; a load that does not report loaded also fails the test.
std::unique_ptr<TSchedule> Reopened(const TSchedule& saved, Desktop& desktop) {
    const std::optional<std::string> bytes = ScheduleBytes(saved, FileKind::Working, {});
    auto reopened = std::make_unique<TSchedule>();
    reopened->DeleteAll();
    if (!bytes) {
        ADD_FAILURE() << "the month could not be written";
        return reopened;
    }
    EXPECT_TRUE(LoadScheduleBytes(*reopened, *bytes, "/months/saved.jx2", desktop).loaded);
    return reopened;
}

struct YearCase {
    const char* name;
    Date start;
    Date end;
    bool yearTextLost;  // the file's year text is blank, as in a damaged file
    // The year the month's name must carry, checked before saving and again after reopening.
    int32_t year;
};

// Lets gtest show a case by its name instead of its bytes.
void PrintTo(const YearCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleYearReopenTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(ScheduleYearReopenTest, YearOfTheMonthsNameComesBack) {
    const YearCase& c = GetParam();
    ScriptedDesktop desktop;
    auto saved = std::make_unique<TSchedule>();
    saved->DeleteAll();
    ASSERT_TRUE(saved->SetPeriod(c.start, c.end, desktop));
    ASSERT_EQ(saved->scheduleYear, c.year);
    if (c.yearTextLost) {
        // Blanking the year text forces the reopened month to derive its year again from the
        // period.
        saved->yearText.fill('\0');
    }

    const std::unique_ptr<TSchedule> reopened = Reopened(*saved, desktop);

    EXPECT_EQ(reopened->scheduleYear, c.year);
    EXPECT_EQ(reopened->scheduleMonth, saved->scheduleMonth);
    EXPECT_EQ(reopened->YearText(), saved->YearText());
    // The save and reload must not put any message on the desktop.
    EXPECT_TRUE(desktop.messages.empty());
}

// In the leap-year case the start, 31 January 2028, plus 15 days is 15 February 2028, so the year
// is 2028 although the period ends on 1 March.
INSTANTIATE_TEST_SUITE_P(
    Periods, ScheduleYearReopenTest,
    ::testing::Values(
        YearCase{"April", Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027), false, 2027},
        YearCase{"December", Date::FromDmy(1, 12, 2026), Date::FromDmy(31, 12, 2026), false, 2026},
        // The month is named after the day 15 days after the start.
        YearCase{"StartsInTheYearBefore", Date::FromDmy(17, 12, 2026), Date::FromDmy(16, 1, 2027),
                 false, 2027},
        YearCase{"FebruaryOfALeapYear", Date::FromDmy(31, 1, 2028), Date::FromDmy(1, 3, 2028),
                 false, 2028},
        YearCase{"WithoutYearTextFromTheCalendar", Date::FromDmy(1, 4, 2027),
                 Date::FromDmy(30, 4, 2027), true, 2027},
        YearCase{"WithoutYearTextStartingInTheYearBefore", Date::FromDmy(17, 12, 2026),
                 Date::FromDmy(16, 1, 2027), true, 2027}),
    [](const ::testing::TestParamInfo<YearCase>& tested) { return tested.param.name; });

struct SampleCase {
    const char* name;
    sample::SampleOptions options;
};

void PrintTo(const SampleCase& c, std::ostream* out) {
    *out << c.name;
}

// Options for a sample month of the given status, month and year; every such month holds 120
// pairings, and the seed varies the generated data.
sample::SampleOptions Month(std::string status, int month, int year, bool dst, uint64_t seed) {
    sample::SampleOptions options;
    options.status = std::move(status);
    options.month = month;
    options.year = year;
    options.dst = dst;
    options.pairings = 120;
    options.seed = seed;
    return options;
}

class ContinuousDutyReopenTest : public ::testing::TestWithParam<SampleCase> {
  protected:
    // Each seat whose flag differs, with the times that decide it.
    static std::string Differences(const TSchedule& saved, const TSchedule& reopened) {
        std::string differences;
        // Walks the saved seats only; the test asserts the seat counts match before calling this.
        for (int s = 0; s < saved.SeatCount(); ++s) {
            const TPair& was = saved.pairings[static_cast<size_t>(s)];
            const TPair& is = reopened.pairings[static_cast<size_t>(s)];
            if (was.continuousDuty != is.continuousDuty) {
                differences +=
                    "seat " + std::to_string(s) + " pairing " + std::to_string(was.number) +
                    " report " + std::to_string(was.reportTime) + " tafb " +
                    std::to_string(was.tafb) + " release " + std::to_string(was.releaseTime) +
                    ": saved " + std::to_string(was.continuousDuty) + ", reopened " +
                    std::to_string(is.continuousDuty) + "\n";
            }
        }
        return differences;
    }
};

TEST_P(ContinuousDutyReopenTest, EverySeatKeepsItsFlagThroughSaveAndReopen) {
    QuietDesktop quiet;
    const std::unique_ptr<TSchedule> saved =
        testing::BuildSampleSchedule(GetParam().options, quiet);
    ASSERT_NE(saved, nullptr);
    // Counting flagged seats first keeps the test from passing on a month with no continuous
    // duties to lose.
    int continuous = 0;
    for (int s = 0; s < saved->SeatCount(); ++s) {
        continuous += saved->pairings[static_cast<size_t>(s)].continuousDuty != 0 ? 1 : 0;
    }
    ASSERT_GT(continuous, 0) << "the month must hold continuous duties";

    const std::unique_ptr<TSchedule> reopened = Reopened(*saved, quiet);
    ASSERT_EQ(reopened->SeatCount(), saved->SeatCount());
    EXPECT_EQ(Differences(*saved, *reopened), "") << "right after the load";

    // Opening a month saved with its board built builds the board again.
    BuildBlocksHooks hooks;
    // With default hooks the rebuilt board must still leave every seat's flag as saved.
    ASSERT_TRUE(RunBuildBlocksSteps(*reopened, quiet, hooks).built);
    EXPECT_EQ(Differences(*saved, *reopened), "") << "after Build Blocks";
}

// The two clock-change months, March and November, run with dst set.
INSTANTIATE_TEST_SUITE_P(
    SampleMonths, ContinuousDutyReopenTest,
    ::testing::Values(SampleCase{"TheSampleMonth", sample::SampleOptions{}},
                      SampleCase{"Captains", Month("CA", 4, 2027, false, 7)},
                      SampleCase{"FlightAttendants", Month("FA", 6, 2027, false, 3)},
                      SampleCase{"SpringClockChange", Month("FO", 3, 2027, true, 5)},
                      SampleCase{"AutumnClockChange", Month("CA", 11, 2027, true, 11)}),
    [](const ::testing::TestParamInfo<SampleCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace tallow
