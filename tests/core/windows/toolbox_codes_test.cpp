/*
 * Checks how toolbox buttons, each a label paired with a ToolboxTemplate, are built from three
 * sources: the fixed request codes, a schedule's catalogue entries, and a default fixed-width
 * table chosen by the schedule's crewGroup. ToolboxDayDetail flattens a template into the
 * kDayDetailSlots integer array, and several tests check that its reserve slot follows the
 * template. ScheduleCodes returns the marked catalogue entries when a schedule has a catalogue
 * count set. A freshly made schedule with no catalogue set gives the default table rows for its
 * group.
 */
#include "core/windows/toolbox_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/schedule.h"

namespace tallow {
namespace {

// Only the code and tracking code are set; every other field keeps its TAbsence default. The
// catalogue test relies on that default showing the entry in the toolbox.
TAbsence Entry(const char* code, const char* tracking) {
    TAbsence entry;
    entry.code = code;
    entry.trackingCode = tracking;
    return entry;
}

// Returns the first button with that label, or nullptr. The pointer points into `codes`, so it is
// valid only while that vector lives unchanged.
const ToolboxCode* FindLabel(const std::vector<ToolboxCode>& codes, const std::string& label) {
    for (const ToolboxCode& code : codes) {
        if (code.label == label) {
            return &code;
        }
    }
    return nullptr;
}

// RequestCodes yields the twelve request buttons in a fixed order. Each one's request type is its
// 1-based position, and the captions are compared exactly as written.
TEST(ToolboxCodes, RequestsCarryTheirTypeAndCaption) {
    const struct {
        const char* label;
        const char* caption;
    } cases[] = {
        {"X1", "X1 First Request"},   {"X2", "X2 Second Request"},
        {"X3", "X3 Third Request"},   {"X4", "X4 Forth Request"},
        {"X5", "X5 Fifth Request"},   {"X6", "X6 Sixth Request"},
        {"X7", "X7 Seventh Request"}, {"X8", "X8 Eighth Request"},
        {"X9", "X9 Nineth Request"},  {"XA", "XA Off in the AM"},
        {"XP", "X2 Off in the PM"},   {"XM", "XM Off in the Middle of Day"},
    };
    const std::vector<ToolboxCode> requests = RequestCodes();
    ASSERT_EQ(requests.size(), std::size(cases));
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        const ToolboxTemplate& value = requests[i].value;
        EXPECT_EQ(requests[i].label, cases[i].label);
        EXPECT_TRUE(value.IsRequest());
        EXPECT_EQ(value.RequestType(), static_cast<int>(i) + 1);
        ToolboxTemplate expected;
        expected.code = cases[i].label;
        expected.caption = cases[i].caption;
        // Credit is the negated request type: X1 has credit -1 and XM, the twelfth, has credit
        // -12.
        expected.credit = -(static_cast<int32_t>(i) + 1);
        EXPECT_EQ(value, expected);
    }
}

TEST(ToolboxCodes, CatalogueEntryBecomesTheTemplateAndTheDayDetail) {
    // A catalogue entry is copied field by field into the template. The tracking code becomes
    // crewCode, containsDuty becomes duty, and a zero countsCredit becomes excludeCredit set to
    // true.
    TAbsence entry = Entry("SIM", "SM");
    entry.caption = "Simulator Day";
    entry.startTime = 19 * 60;
    entry.endTime = 7 * 60;
    entry.credit = 240;
    entry.hardTime = 90;
    entry.containsDuty = 1;
    entry.isCarsDuty = 1;
    entry.countsCredit = 0;
    const ToolboxCode button = CatalogueCode(entry, CrewGroup::Captains);
    EXPECT_EQ(button.label, "SIM");
    ToolboxTemplate expected;
    expected.code = "SIM";
    expected.caption = "Simulator Day";
    expected.crewCode = "SM";
    expected.credit = 240;
    expected.start = 19 * 60;
    // The time at work wraps past midnight: the end at 420 minus the start at 1140, plus 1440,
    // gives 720.
    expected.timeAtWork = 12 * 60;
    expected.hardTime = 90;
    expected.duty = true;
    expected.excludeCredit = true;
    expected.carsDuty = true;
    EXPECT_EQ(button.value, expected);
    // The first four slots carry start, time at work, credit and hard time in that order. The rest
    // hold the flags as 0 or 1.
    const std::array<int32_t, kDayDetailSlots> detail{19 * 60, 12 * 60, 240, 90, 0, 1, 1, 1, 0, 0};
    EXPECT_EQ(ToolboxDayDetail(button.value), detail);
}

// The label and the reserve flag depend on the code, the tracking code and the crew group
// together. For example, RKR/RK is a reserve labelled RK for captains but a non-reserve labelled
// RKR for flight attendants. RTB is never a reserve, even with tracking code RA.
TEST(ToolboxCodes, CatalogueReserveFlagAndLabelFollowTheCrewGroup) {
    const struct {
        CrewGroup group;
        const char* code;
        const char* tracking;
        const char* label;
        bool reserve;
    } cases[] = {
        {CrewGroup::Captains, "RES", "RA", "RA", true},
        {CrewGroup::FlightAttendants, "RES", "RA", "RA", true},
        {CrewGroup::FlightAttendants, "RSC", "RC", "RC", true},
        {CrewGroup::Captains, "RKR", "RK", "RK", true},
        {CrewGroup::FlightAttendants, "RKR", "RK", "RKR", false},
        {CrewGroup::FirstOfficers, "ORR", "OR", "OR", true},
        {CrewGroup::FirstOfficers, "FEX", "FE", "FE", true},
        {CrewGroup::Captains, "R16", "16", "R16", true},
        {CrewGroup::FlightAttendants, "R16", "16", "R16", false},
        {CrewGroup::Captains, "BRX", "BR", "BRX", true},
        {CrewGroup::Captains, "RTB", "RA", "RA", false},
        {CrewGroup::FlightAttendants, "RTB", "RB", "RB", false},
        {CrewGroup::Captains, "VAC", "VC", "VAC", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.tracking);
        const ToolboxCode button = CatalogueCode(Entry(c.code, c.tracking), c.group);
        EXPECT_EQ(button.label, c.label);
        EXPECT_EQ(button.value.code, c.code);
        EXPECT_EQ(button.value.crewCode, c.tracking);
        EXPECT_EQ(button.value.reserve, c.reserve);
        // kDetailReserve indexes the reserve slot, which mirrors the template flag as 1 or 0.
        EXPECT_EQ(ToolboxDayDetail(button.value)[kDetailReserve], c.reserve ? 1 : 0);
    }
}

TEST(ToolboxCodes, CatalogueShowsOnlyEntriesMarkedForTheToolboxInOrder) {
    // The TSchedule is allocated on the heap through make_unique rather than on the stack.
    auto schedule = std::make_unique<TSchedule>();
    const char* codes[] = {"VAC", "HID", "SIM", "GO"};
    for (size_t i = 0; i < std::size(codes); ++i) {
        schedule->toolboxCodes[i] = Entry(codes[i], "ZZ");
    }
    // HID is unmarked, so it is left out, and the other entries keep their catalogue order.
    schedule->toolboxCodes[1].inToolbox = 0;
    schedule->toolboxCodeCount = 4;
    std::vector<std::string> labels;
    for (const ToolboxCode& code : ScheduleCodes(*schedule)) {
        labels.push_back(code.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"VAC", "SIM", "GO"}));
}

// These are the expected template fields for one default row. The test also expects hardTime to be
// 0 for every row.
struct DefaultCase {
    CrewGroup group;
    const char* label;
    const char* caption;
    const char* crewCode;
    int32_t credit;
    int32_t start;
    int32_t timeAtWork;
    bool reserve;
    bool duty;
    bool excludeCredit;
    bool carsDuty;
};

// The same label can differ by group. CRM excludes credit only for flight attendants, and RA
// carries credit 240 there but 0 for captains.
TEST(ToolboxCodes, DefaultRowsGiveTheirTemplates) {
    const DefaultCase cases[] = {
        {CrewGroup::Captains, "RA", "Reserve A", "RA", 0, 180, 840, true, true, false, true},
        {CrewGroup::Captains, "RB", "Reserve B", "RB", 0, 720, 840, true, true, false, true},
        {CrewGroup::Captains, "RCK", "Check Pilot Reserve", "RK", 0, 420, 720, true, true, false,
         true},
        {CrewGroup::FirstOfficers, "SIM", "Simulator Day", "SM", 240, 540, 360, false, true, false,
         true},
        {CrewGroup::Captains, "SEW", "Secur Train OutWin", "SW", 240, 480, 540, false, true, true,
         true},
        {CrewGroup::Captains, "VAC", "Vacation", "VC", 170, 720, 240, false, false, false, false},
        {CrewGroup::Captains, "JX", "Tallowbright Day", "JX", 270, 540, 480, false, true, false,
         false},
        {CrewGroup::Captains, "CRM", "Crew Resource Mgmt", "CM", 240, 600, 480, false, true, false,
         true},
        {CrewGroup::FlightAttendants, "CRM", "CREW RESOURCE MGMT", "CM", 240, 600, 480, false, true,
         true, true},
        {CrewGroup::FlightAttendants, "RA", "Reserve A", "RA", 240, 240, 840, true, true, false,
         false},
        {CrewGroup::FlightAttendants, "RE", "Reserve Early", "RE", 240, 180, 840, true, true, false,
         false},
        {CrewGroup::FlightAttendants, "RSF", "Reserve Call First", "67", 240, 1, 1438, false, true,
         false, true},
        {CrewGroup::FlightAttendants, "JX", "Tallowbright Day", "JX", 300, 480, 600, false, true,
         false, false},
        {CrewGroup::FlightAttendants, "TVU", "Travel Day Unpaid", "TU", 0, 720, 1, false, false,
         false, false},
    };
    auto schedule = std::make_unique<TSchedule>();
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " group " + std::to_string(static_cast<int>(c.group)));
        // One schedule is reused across cases, and switching crewGroup changes which default rows
        // ScheduleCodes returns.
        schedule->crewGroup = c.group;
        const std::vector<ToolboxCode> codes = ScheduleCodes(*schedule);
        const ToolboxCode* found = FindLabel(codes, c.label);
        ASSERT_NE(found, nullptr);
        const ToolboxTemplate& value = found->value;
        EXPECT_EQ(value.code, c.label);
        EXPECT_EQ(value.caption, c.caption);
        EXPECT_EQ(value.crewCode, c.crewCode);
        EXPECT_EQ(value.credit, c.credit);
        EXPECT_EQ(value.start, c.start);
        EXPECT_EQ(value.timeAtWork, c.timeAtWork);
        EXPECT_EQ(value.hardTime, 0);
        EXPECT_EQ(value.reserve, c.reserve);
        EXPECT_EQ(value.duty, c.duty);
        EXPECT_EQ(value.excludeCredit, c.excludeCredit);
        EXPECT_EQ(value.carsDuty, c.carsDuty);
    }
}

// Flight attendants get 46 defaults and both pilot groups get 66. The rows are checked for their
// leading order and for labels that must be missing. Every button keeps a two-character crew code
// other than "--".
TEST(ToolboxCodes, DefaultTableKeepsToTheCrewKindAndSkipsRowsWithoutCrewCode) {
    const struct {
        CrewGroup group;
        size_t count;
        std::vector<std::string> firstLabels;
        std::vector<std::string> absent;
    } cases[] = {
        {CrewGroup::FlightAttendants,
         46,
         {"5HS", "JX", "BRG", "BST", "COB", "CRM", "FAT", "FOC"},
         {"DOR", "4HS", "SIM", "CPT", "RCK", "RB "}},
        {CrewGroup::Captains,
         66,
         {"4HS", "JX", "COB", "CPT", "CBT", "CIR"},
         {"5HS", "BRG", "FAT", "RE", "DOR"}},
        {CrewGroup::FirstOfficers, 66, {"4HS", "JX", "COB"}, {"5HS", "RE"}},
    };
    auto schedule = std::make_unique<TSchedule>();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        schedule->crewGroup = c.group;
        const std::vector<ToolboxCode> codes = ScheduleCodes(*schedule);
        EXPECT_EQ(codes.size(), c.count);
        std::vector<std::string> first;
        // The loop is bounded by codes.size(), so a short list fails the comparison instead of
        // indexing past its end.
        for (size_t i = 0; i < c.firstLabels.size() && i < codes.size(); ++i) {
            first.push_back(codes[i].label);
        }
        EXPECT_EQ(first, c.firstLabels);
        for (const std::string& label : c.absent) {
            EXPECT_EQ(FindLabel(codes, label), nullptr) << label;
        }
        for (const ToolboxCode& code : codes) {
            EXPECT_EQ(code.value.crewCode.size(), 2u) << code.label;
            EXPECT_NE(code.value.crewCode, "--") << code.label;
        }
    }
}

TEST(ToolboxCodes, DefaultRowWithoutCrewCodeMakesNoButton) {
    // A default row is 140 characters wide, with the code in columns 0–2 and the crew code in
    // columns 71–72.
    const std::string blankRow(140, ' ');
    std::string noCode = blankRow;
    noCode.replace(0, 3, "DOR");
    noCode.replace(71, 2, "--");
    std::string withCode = noCode;
    withCode.replace(71, 2, "DO");
    // A row gives a button only with a real crew code. A "--" code, a blank row, or a short row
    // such as "DOR   C" gives none, while "DO" in the same place does.
    const struct {
        std::string row;
        bool button;
    } cases[] = {
        {noCode, false},
        {blankRow, false},
        {"DOR   C", false},
        {withCode, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::optional<ToolboxCode> button = DefaultRowCode(c.row);
        EXPECT_EQ(button.has_value(), c.button);
    }
}

}  // namespace
}  // namespace tallow
