/*
 * Backs the export dialog. Load presets the crew type, the file name and both codes from the
 * schedule's crew group and first pairing. The Set methods check each edit as it is typed.
 * ExportBlocks packs the fields into an ExportChoice, reports any empty field, and otherwise hands
 * the choice to WriteExportFiles together with the summary list.
 */
#include "core/reports/export_form.h"

#include <algorithm>

#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/reports/baw_lin_export.h"

namespace tallow {

namespace {

ExportCrewType PresetCrewType(CrewGroup group) {
    switch (group) {
        case CrewGroup::FirstOfficers:
            return ExportCrewType::FirstOfficer;
        case CrewGroup::FlightAttendants:
            return ExportCrewType::Cabin;
        case CrewGroup::Captains:
            break;
    }
    return ExportCrewType::Captain;
}

// The equipment digit as the crew-tracking system numbers it: its "2" is
// this system's "7".
char TrackingEquipment(char digit) {
    return digit == '2' ? '7' : digit;
}

std::string PresetFileName(const TSchedule& schedule, ExportCrewType crewType,
                           const std::string& series) {
    // The name is two month letters, two year digits and the series, then a crew suffix. For cabin
    // crew, the series' last character is replaced by "8FA".
    std::string name = MonthCode(schedule.scheduleMonth).substr(0, 2) +
                       Format("%02d", schedule.scheduleYear % 100) + series;
    switch (crewType) {
        case ExportCrewType::Captain:
            name += "CA";
            break;
        case ExportCrewType::FirstOfficer:
            name += "FO";
            break;
        case ExportCrewType::Cabin:
            if (!name.empty()) {
                name.pop_back();
            }
            name += "8FA";
            return name;
    }
    constexpr size_t kEquipmentPosition = 5;
    // Position 5 is the series' equipment digit, and a "2" there becomes "7".
    if (series.size() >= 2 && series[1] == '2' && name.size() > kEquipmentPosition) {
        name[kEquipmentPosition] = TrackingEquipment(series[1]);
    }
    return name;
}

char Capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

ExportForm::ExportForm(TSchedule& schedule, Desktop& desktop, FileSystem& files)
    : schedule_(schedule), desktop_(desktop), files_(files) {}

void ExportForm::Load() {
    // This reads the first pairing, so the schedule must have at least one.
    const std::string& series = schedule_.pairings.front().seriesCode;
    crewType = PresetCrewType(schedule_.crewGroup);
    fileName = PresetFileName(schedule_, crewType, series);
    const bool hasSeries = series.size() >= 2;
    // "?" marks a series too short to give its base letter or equipment digit.
    baseCode = hasSeries ? series.substr(0, 1) : "?";
    if (crewType == ExportCrewType::Cabin) {
        // Not assigned from a literal: GCC 12 at -O3 warns falsely (-Wrestrict) there.
        eqpCode = std::string(1, '8');
    } else {
        eqpCode = hasSeries ? std::string(1, TrackingEquipment(series[1])) : "?";
    }
}

bool ExportForm::SetFileName(std::string_view text) {
    std::string name(text);
    // Small letters are capitalised before the check, so they are accepted; empty text passes and
    // empties the field.
    std::transform(name.begin(), name.end(), name.begin(), Capital);
    if (!std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c); })) {
        return false;
    }
    fileName = name;
    return true;
}

bool ExportForm::SetBaseCode(std::string_view text) {
    // The single character is tested after capitalising, so "v" is stored as "V".
    if (text.size() > 1 || (!text.empty() && !IsLetter(Capital(text[0])))) {
        return false;
    }
    baseCode = text.empty() ? std::string() : std::string(1, Capital(text[0]));
    return true;
}

bool ExportForm::SetEqpCode(std::string_view text) {
    if (text.size() > 1 || (!text.empty() && !IsDigit(text[0]))) {
        return false;
    }
    eqpCode = std::string(text);
    return true;
}

void ExportForm::ExportBlocks() {
    ExportChoice choice;
    choice.crewType = crewType;
    // Only the first 8 characters of the name are used.
    choice.fileName = fileName.substr(0, kFileNameUsed);
    choice.baseCode = baseCode;
    choice.eqpCode = eqpCode;

    std::string errors;
    if (choice.fileName.empty()) {
        errors += "FileName needs to be 1-8 char long. ";
    }
    if (choice.baseCode.empty()) {
        errors += "Base Code needs to be 1 char long. ";
    }
    if (choice.eqpCode.empty()) {
        errors += "Eqp Code needs to be 1 char long. ";
    }
    if (!errors.empty()) {
        ShowInfo(desktop_, errors, "Export Error", MessageIcon::Stop);
        // The error text also goes into the summary list, so it stays shown in the dialog.
        summary.push_back(errors);
        return;
    }
    WriteExportFiles(schedule_, choice, desktop_, files_, summary);
}

}  // namespace tallow
