// The export dialog's form: presets from the schedule, the edits' filters,
// the checks of "Export Now", and the files it writes next to the schedule.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "baw_lin_fixture.h"
#include "core/files/schedule_file.h"
#include "core/platform/file_system.h"
#include "core/reports/export_form.h"
#include "support/temp_folder.h"

namespace tallow::testing {
namespace {

// One crew group and first-pairing series, with the file name, base code and equipment code that
// Load is expected to preset from them.
struct PresetCase {
    const char* name;
    CrewGroup group;
    const char* series;  // of the first pairing record; none when null
    ExportCrewType crewType;
    const char* fileName;
    const char* baseCode;
    const char* eqpCode;
};

class ExportPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(ExportPresetTest, PresetsFromTheScheduleAndItsFirstPairing) {
    const PresetCase& c = GetParam();
    ExportMonth month(c.group, Date::FromDmy(1, 10, 2009), Date::FromDmy(31, 10, 2009));
    if (c.series != nullptr) {
        // The second record has a different series; the expected values follow the first one only.
        month.AddSeat(8101, {100}, "CA", c.series);
        month.AddSeat(9101, {100}, "CA", "Y9");  // only the first record counts
    }
    ExportForm form(month.schedule, month.desktop, month.files);

    form.Load();

    EXPECT_EQ(form.crewType, c.crewType);
    EXPECT_EQ(form.fileName, c.fileName);
    EXPECT_EQ(form.baseCode, c.baseCode);
    EXPECT_EQ(form.eqpCode, c.eqpCode);
}

// The file name is the month's two letters, the two-digit year, the series and a crew suffix:
// October 2009 with V8 gives OC09V8CA. For pilots equipment 2 becomes 7 (Y2 gives Y7). Cabin crew
// always get equipment 8. A one-character series, or no pairings at all, shows as '?' in the
// codes, and an unknown group is treated as captains.
INSTANTIATE_TEST_SUITE_P(
    Groups, ExportPresetTest,
    ::testing::Values(PresetCase{"Captains", CrewGroup::Captains, "V8", ExportCrewType::Captain,
                                 "OC09V8CA", "V", "8"},
                      PresetCase{"FirstOfficers", CrewGroup::FirstOfficers, "V8",
                                 ExportCrewType::FirstOfficer, "OC09V8FO", "V", "8"},
                      PresetCase{"EquipmentTwoIsSeven", CrewGroup::Captains, "Y2",
                                 ExportCrewType::Captain, "OC09Y7CA", "Y", "7"},
                      PresetCase{"Cabin", CrewGroup::FlightAttendants, "V1", ExportCrewType::Cabin,
                                 "OC09V8FA", "V", "8"},
                      PresetCase{"CabinWithEquipmentTwo", CrewGroup::FlightAttendants, "V2",
                                 ExportCrewType::Cabin, "OC09V8FA", "V", "8"},
                      PresetCase{"ShortSeries", CrewGroup::Captains, "V", ExportCrewType::Captain,
                                 "OC09VCA", "?", "?"},
                      PresetCase{"ShortSeriesCabin", CrewGroup::FlightAttendants, "V",
                                 ExportCrewType::Cabin, "OC098FA", "?", "8"},
                      PresetCase{"NoPairings", CrewGroup::Captains, nullptr,
                                 ExportCrewType::Captain, "OC09CA", "?", "?"},
                      PresetCase{"UnknownGroupIsCaptains", static_cast<CrewGroup>(7), "V8",
                                 ExportCrewType::Captain, "OC09V8CA", "V", "8"}),
    [](const ::testing::TestParamInfo<PresetCase>& tested) { return tested.param.name; });

// Month 0 has no name, so the file name starts with the two-digit year alone: 2025 gives 25V8CA.
TEST(ExportPresetTest, MonthWithoutANameStillNamesTheFile) {
    ExportMonth month;
    month.schedule.scheduleMonth = 0;
    month.schedule.scheduleYear = 2025;
    month.AddSeat(8101, {100}, "CA", "V8");
    ExportForm form(month.schedule, month.desktop, month.files);

    form.Load();

    EXPECT_EQ(form.fileName, "25V8CA");
}

// The preset has to come from the loaded schedule's April 2025 and not from the October 2009 month
// that was open before, which gives AP25.
TEST(ExportPresetTest, AnOpenedMonthNamesTheFileWithItsOwnYear) {
    ExportMonth saved;  // April 2025
    saved.AddSeat(8101, {100}, "CA", "V8");
    const std::optional<std::string> bytes = ScheduleBytes(saved.schedule, FileKind::Working, {});
    ASSERT_TRUE(bytes.has_value());
    // The program had an October 2009 month open before.
    ExportMonth month(CrewGroup::Captains, Date::FromDmy(1, 10, 2009), Date::FromDmy(31, 10, 2009));
    month.schedule.DeleteAll();
    ASSERT_TRUE(LoadScheduleBytes(month.schedule, *bytes, kSchedulePath, month.desktop).loaded);
    ExportForm form(month.schedule, month.desktop, month.files);

    form.Load();

    EXPECT_EQ(form.fileName, "AP25V8CA");
}

// A rejected value leaves the field as it was. The file name accepts only letters and digits, is
// upper-cased, and may be longer than eight characters. The base code takes one letter and the
// equipment code one digit. An empty string is accepted by all three setters.
TEST(ExportEditTest, EditsTakeOnlyWhatTheirFieldHolds) {
    ExportMonth month;
    ExportForm form(month.schedule, month.desktop, month.files);
    form.fileName = "KEPT";
    form.baseCode = "K";
    form.eqpCode = "1";

    EXPECT_FALSE(form.SetFileName("AB-12"));
    EXPECT_FALSE(form.SetFileName("AB 12"));
    EXPECT_EQ(form.fileName, "KEPT");
    EXPECT_TRUE(form.SetFileName("ap25v8caXY"));
    EXPECT_EQ(form.fileName, "AP25V8CAXY");

    EXPECT_FALSE(form.SetBaseCode("1"));
    EXPECT_FALSE(form.SetBaseCode("VV"));
    EXPECT_EQ(form.baseCode, "K");
    EXPECT_TRUE(form.SetBaseCode("v"));
    EXPECT_EQ(form.baseCode, "V");

    EXPECT_FALSE(form.SetEqpCode("x"));
    EXPECT_FALSE(form.SetEqpCode("88"));
    EXPECT_EQ(form.eqpCode, "1");
    EXPECT_TRUE(form.SetEqpCode("9"));
    EXPECT_EQ(form.eqpCode, "9");

    EXPECT_TRUE(form.SetFileName(""));
    EXPECT_TRUE(form.SetBaseCode(""));
    EXPECT_TRUE(form.SetEqpCode(""));
    EXPECT_EQ(form.fileName + form.baseCode + form.eqpCode, "");
}

// Field values given to ExportBlocks, and the error text expected when some of them are empty.
struct CheckCase {
    const char* name;
    const char* fileName;
    const char* baseCode;
    const char* eqpCode;
    const char* message;
};

class ExportCheckTest : public ::testing::TestWithParam<CheckCase> {};

// A failed check shows one stop box captioned "Export Error" and sets the summary to that same
// text. Nothing is written.
TEST_P(ExportCheckTest, AnEmptyFieldStopsTheExport) {
    const CheckCase& c = GetParam();
    ExportMonth month;
    month.AddEmployee("SMITH", 500);
    ExportForm form(month.schedule, month.desktop, month.files);
    form.fileName = c.fileName;
    form.baseCode = c.baseCode;
    form.eqpCode = c.eqpCode;

    form.ExportBlocks();

    ASSERT_EQ(month.desktop.messages.size(), 1u);
    EXPECT_EQ(month.desktop.messages[0].text, c.message);
    EXPECT_EQ(month.desktop.messages[0].caption, "Export Error");
    EXPECT_EQ(month.desktop.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(form.summary, std::vector<std::string>{c.message});
    EXPECT_TRUE(month.files.files.empty());
}

// Each empty field adds its own sentence ending in a space, in the order file name, base,
// equipment; the All case joins all three into one message.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExportCheckTest,
    ::testing::Values(
        CheckCase{"FileName", "", "V", "8", "FileName needs to be 1-8 char long. "},
        CheckCase{"BaseCode", "AP25V8CA", "", "8", "Base Code needs to be 1 char long. "},
        CheckCase{"EqpCode", "AP25V8CA", "V", "", "Eqp Code needs to be 1 char long. "},
        CheckCase{"All", "", "", "",
                  "FileName needs to be 1-8 char long. Base Code needs to be 1 char long. Eqp "
                  "Code needs to be 1 char long. "}),
    [](const ::testing::TestParamInfo<CheckCase>& tested) { return tested.param.name; });

TEST(ExportFormFilesTest, EightCharacterNameGivesBothFilesInTheExportFolder) {
    TempFolder folder;
    ExportMonth month;
    month.schedule.fileName = folder / "APR25.jx2";
    month.AddEmployee("SMITH", 500);
    ExportForm form(month.schedule, month.desktop, LocalFiles());
    form.Load();
    ASSERT_TRUE(form.SetFileName("AP25V8CA"));
    ASSERT_TRUE(form.SetBaseCode("V"));
    ASSERT_TRUE(form.SetEqpCode("8"));

    form.ExportBlocks();

    const std::filesystem::path exportFolder = folder.Path() / "Export";
    EXPECT_EQ(TempFolder::Read((exportFolder / "AP25V8CA.BAW").string()), "000000500 PV8001CA\n");
    const std::string lin = TempFolder::Read((exportFolder / "AP25V8CA.LIN").string());
    // Record is the fixture's helper that shapes one line of the LIN file; the header carries the
    // year and month 2504, then the base and equipment codes.
    EXPECT_EQ(lin, Record("0XJ 2504PV8") + Record("1PV8001L00000000CA01"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exportFolder),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_EQ(form.summary, std::vector<std::string>{"Export Completed"});
}

// A name longer than eight characters is cut to its first eight when the files are named, and an
// Export folder that already exists does not stop the export.
TEST(ExportFormFilesTest, OnlyTheFirstEightCharactersNameTheFiles) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "Export");  // an existing folder is fine
    ExportMonth month;
    month.schedule.fileName = folder / "APR25.jx2";
    month.AddEmployee("SMITH", 500);
    ExportForm form(month.schedule, month.desktop, LocalFiles());
    form.Load();
    ASSERT_TRUE(form.SetFileName("ABCDEFGHIJ"));

    form.ExportBlocks();

    const std::filesystem::path exportFolder = folder.Path() / "Export";
    EXPECT_TRUE(std::filesystem::exists(exportFolder / "ABCDEFGH.BAW"));
    EXPECT_TRUE(std::filesystem::exists(exportFolder / "ABCDEFGH.LIN"));
    EXPECT_FALSE(std::filesystem::exists(exportFolder / "ABCDEFGHIJ.BAW"));
}

}  // namespace
}  // namespace tallow::testing
