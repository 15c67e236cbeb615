#pragma once
// The crew complement dialogs: the days on which a pairing carries a second
// captain (pilot files) or an additional flight attendant with the purser
// (flight-attendant files). Loading the list takes the extra seats and the
// "CAPT PAIRINGS" rows of the last selection out of the month, remembering
// each day as selected; Done puts back what is selected then. Captain and
// flight-attendant files get one extra seat per selected day; first-officer
// files give the seat's day to a placeholder row instead.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/assignment_context.h"

namespace tallow {

class CrewComplementForm {
  public:
    static constexpr std::string_view kPilotTitle = "Change Crew Required for Pairings";
    static constexpr std::string_view kPilotHint = "Select All Pairings that have 2 Captains";
    static constexpr std::string_view kCabinTitle = "Change FA Crew Required for Pairings";
    static constexpr std::string_view kCabinHint =
        "Select All PU Pairings that have an additional Flight Attendant";
    static constexpr std::string_view kPlaceholderName = "CAPT PAIRINGS";

    explicit CrewComplementForm(EditContext context);

    // What the controls hold: one line per operating day of every imported
    // seat (every purser seat in flight-attendant files), several may be
    // selected.
    std::string_view Title() const;
    std::string_view Hint() const;
    std::vector<std::string> lines;
    std::vector<bool> selected;

    // The set-up: builds the list and drops the extra seats or placeholder
    // rows it stands for.
    void Load();
    // "Done": creates the extra crew of the selected days. False, after a
    // message and with nothing changed, when the seats or rows would not fit.
    bool Done();

  private:
    struct Entry {
        int seat;
        int day;
        int employee;  // who held the extra seat that day; -1 for nobody
    };

    bool CabinFile() const;
    bool FirstOfficerFile() const;
    std::string_view Mark() const;
    void AddEntries(int seat);
    // False, after the refusal for the selected days' count is shown, when
    // one more of something for each selected day would pass `limit`.
    bool SelectionFits(int inUse, int limit, std::string (*refusal)(int count, int limit));
    bool DoneWithExtraSeats();
    bool DoneWithPlaceholders();
    // Marks every imported seat of each extra seat's number on its day.
    void MarkExtraSeats();

    EditContext context_;
    std::vector<Entry> entries_;
};

}  // namespace tallow
