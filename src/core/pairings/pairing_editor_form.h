#pragma once
// The pairing editor ("Pairings"): one seat at a time, its number, report
// time, credit, time away from base, days of operation and daily data. In
// view mode every change is discarded; in edit mode a seat is checked and
// written when the user leaves it, and the daily data when another day is
// shown. There is no Cancel: OK stores the seat shown.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/calendar.h"
#include "core/rules/assignment_context.h"

namespace tallow {

// A daily-data field of the shown day.
enum class DailyField { Start, Duty, Hard, Credit };
inline constexpr size_t kDailyFieldCount = 4;

class PairingEditorForm {
  public:
    static constexpr std::string_view kEditCaption = "Edit Pairings - Caution No Cancel";
    static constexpr std::string_view kViewCaption = "View Pairings Only - Changes Discarded";
    static constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                                  "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, kDailyFieldCount> kDailyLabels = {
        "Start Time", "Time On Duty", "Hard Time", "Credit Hours"};
    static constexpr std::string_view kTimePicture = "##:##";
    static constexpr std::string_view kTafbPicture = "###:##";
    static constexpr size_t kNumberDigits = 4;

    // Opens on `startSeat`, or the first seat when it is none.
    PairingEditorForm(EditContext context, bool editMode, int startSeat);

    // What the controls hold.
    std::string number;
    std::string on;
    std::string off;  // read-only
    std::string credit;
    std::string tafb;
    std::string length;  // read-only
    std::array<bool, kMaxPeriodDays> days{};
    std::array<std::string, kDailyFieldCount> daily;

    bool EditMode() const { return editMode_; }
    std::string_view Caption() const { return editMode_ ? kEditCaption : kViewCaption; }
    int Seat() const { return seat_; }
    int SeatCount() const;
    // "%d of %d".
    std::string SeatPosition() const;
    // The daily-data day shown, 0-based, and the scroll bar's last position.
    int DailyDay() const { return dailyDay_; }
    int LastDailyDay() const;
    // "Day %d".
    std::string DailyDayText() const;

    // The period's day boxes: their count, their "%02d" labels and their
    // place under the weekday columns (the period's first day in the column
    // of its weekday).
    int DayCount() const;
    std::string DayLabel(int day) const;
    int DayColumn(int day) const;
    int DayRow(int day) const;

    // Fills the controls from the seat shown.
    void Load();
    // Shows another day's daily data. In edit mode the shown day's values
    // are checked and stored first; false when they are refused and the day
    // stays.
    bool ShowDailyDay(int day);
    // "+", "-" and the pairing scroll bar. False when the seat shown stays:
    // its errors are to be fixed, or its daily data was refused.
    bool Next();
    bool Previous();
    bool ShowSeat(int seat);
    // "OK": true when the dialog closes.
    bool Ok();

  private:
    enum class StoreResult { Stored, Skipped, Fix };

    void LoadDaily();
    // The daily data of the shown day, stored in edit mode; false after the
    // refusal message.
    bool StoreDaily();
    // Leaving the seat: false when the user chose to fix it.
    bool LeaveSeat();
    StoreResult StoreSeat();
    // Empties the days the boxes no longer check, taking an assigned one
    // off its employee first.
    void StoreDays(TPair& pair);

    EditContext context_;
    bool editMode_;
    // The daily fields as last shown or stored, to tell whether the user
    // changed them.
    std::array<std::string, kDailyFieldCount> loadedDaily_;
    int seat_ = 0;
    int dailyDay_ = 0;
};

}  // namespace tallow
