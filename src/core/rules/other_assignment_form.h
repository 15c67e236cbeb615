#pragma once
// "Other Assignment Details": one toolbox assignment of the period, editable,
// or one day of last month, shown read-only.

#include <string>

namespace tallow {

class TSchedule;

class OtherAssignmentForm {
  public:
    // `day` is a period day, or, negative, a day of last month (timeline day
    // day + 31), as the board passes it.
    OtherAssignmentForm(TSchedule& schedule, int row, int day);

    // What the controls hold.
    std::string caption;
    std::string date;
    std::string code;
    std::string start;   // "Time starting Work"
    std::string atWork;  // "Hours:Mins at Work"
    std::string credit;
    std::string hard;  // "Hard Time"
    bool containsDuty = false;
    bool reserve = false;
    bool carsDuty = false;
    bool excludeCredit = false;  // "Exlcude Credit from Block"
    std::string crewCode;        // "Oxbellows Code"
    // A day of last month: nothing can be edited, and the crew-tracking code
    // and the exclude-credit box are hidden.
    bool lastMonth = false;

    // False when the row is outside the roster, the day outside the tables,
    // or a day of the period holds no toolbox assignment.
    bool Load();
    // Stores a period day back into the line; a day of last month stores
    // nothing. The dialog closes.
    void Ok();

  private:
    TSchedule& schedule_;
    int row_;
    int day_;
};

}  // namespace tallow
