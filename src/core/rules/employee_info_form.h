#pragma once
// "Employee Info": what the rules work from for one employee (carried-in
// figures, flags and qualifications, the block limits that override the
// month's, last month day by day) and the line's three result lists.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallow {

class Desktop;
class TSchedule;

// A slider as an integer range and the value it stands for. A record or a
// month may hold a value outside the range: the thumb then sits at the
// nearer end while the text beside it shows the value that will be stored.
struct FormSlider {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t value = 0;

    int32_t Position() const { return std::clamp(value, minimum, maximum); }
    void Move(int32_t position) { value = std::clamp(position, minimum, maximum); }
};

// The controls of "Previous Month Data" for the day the slider shows.
struct PreviousMonthDay {
    std::string date;
    std::string code;  // historyCode, shown only
    std::string dutyStart;
    std::string timeOnDuty;
    std::string hardTime;  // "Daily Hard Time"
    std::string pairingStart;
    std::string pairingTafb;
    int worked = 0;  // "Worked This Day Gray = Res": 0 not worked, 1 worked, 2 grey
    bool carsDuty = false;
};

enum SpecialQualification : int {
    kQualificationNone = 0,
    kQualificationLtc = 1,
    kQualificationCheckB = 2,
    kQualificationChecker = 3,
    kQualificationLtcAndTp = 4,
};

class EmployeeInfoForm {
  public:
    static constexpr std::string_view kTitle = "Employee Info";
    static constexpr size_t kNameLength = 15;
    static constexpr size_t kNumberDigits = 9;
    static constexpr size_t kNotesLength = 499;
    static constexpr int32_t kFirstPeriodDay = 31;

    EmployeeInfoForm(TSchedule& schedule, Desktop& desktop, int row);

    // What the controls hold.
    std::string name;
    std::string employeeNumber;  // "Emp #"
    std::string legalCheckIn;    // "Day:Hr:Min Legal for Checkin at"
    std::string creditIn;        // "Credit In"
    std::string extraCredits;
    std::string draftCredits;
    std::string timeBank;
    std::string trainingAtHome;
    bool outsideWindow = false;  // "OutsideW"
    bool reserveBidder = false;  // "Check If Bid Reserve or LOA"
    std::string quickNotes;
    int specialQualification = kQualificationNone;
    bool firstFlag = false;  // "65+", "FR" for cabin crew
    bool medical = false;    // "Med"
    bool trainee = false;
    bool noTZ = false;
    bool noYCG = false;
    bool blockComplete = false;  // "Blk Complete"
    FormSlider minDaysOff{8, 30, 0};
    FormSlider minBlock{1, 7200, 0};
    FormSlider maxBlock{1, 7200, 0};
    // Moved through MovePreviousMonth, which stores the day it leaves.
    FormSlider previousMonth{0, 35, kFirstPeriodDay};
    PreviousMonthDay day;
    std::vector<std::string> illegalities;
    std::vector<std::string> warnings;
    std::vector<std::string> cars;  // "CARs 60/7 or 70/7 Rule Checking Results"

    // Captions that the crew group changes.
    std::array<std::string_view, 5> QualificationCaptions() const;
    std::string_view FlagsCaption() const;
    std::string_view FirstFlagCaption() const;

    // Fills every control from the record. False for a row outside the roster.
    bool Load();

    // The texts beside the sliders.
    std::string MinDaysOffText() const;
    std::string MinBlockText() const;
    std::string MaxBlockText() const;

    void ResetToDefault();
    void ReducedBlock();
    // A radio button of "Special Qualifications"; in the pilot groups it also
    // sets the block limits.
    void ChooseQualification(int qualification);
    // Checks and stores the day shown, then shows the day at `position`. On an
    // error the message is shown, the slider stays and false is returned.
    bool MovePreviousMonth(int32_t position);

    // Validates and stores everything. True when the dialog closes.
    bool Ok();

  private:
    bool IsCabin() const;
    void ShowDay();
    bool StoreDay();
    bool StoreEmployeeNumber();

    TSchedule& schedule_;
    Desktop& desktop_;
    int row_;
};

}  // namespace tallow
