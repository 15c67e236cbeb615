#pragma once
// The who-is-legal search of one pairing seat on one day: who could take it
// without breaking rest, who bid for it, and assigning it from the list.

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/assignment.h"
#include "core/rules/assignment_context.h"

namespace tallow {

enum class Legality : int {
    No = 0,              // the day is taken, a reserve bidder, or the rest breaks
    Yes = 1,             // legal, and no new exception day
    WithExceptions = 2,  // legal as to rest, but the line gets more exception days
};

// Works on a copy of row `row` kept outside the roster, so nothing in the
// schedule changes. No for a row, seat or day out of range.
Legality LegalFor(TSchedule& schedule, int row, int pairing, int day);

class WhoIsLegalForm {
  public:
    static constexpr const char* kNothingSelected = "You have not Selected an Employee";

    WhoIsLegalForm(EditContext& context, int pairing, int day);

    // What the controls hold.
    std::string title;
    std::vector<std::string> legalLines;  // "Who Is Legal"
    std::vector<std::string> bidLines;    // "Who Bid this Pairing Number"
    int selection = -1;                   // line selected in legalLines

    // Fills the title and both lists. False when the seat or the day is out
    // of range; the lists stay empty then.
    bool Load();
    // "Assign...": assigns the seat to the selected employee and shows the
    // refusal, if any. True when the dialog closes.
    bool Assign();

  private:
    EditContext& context_;
    int pairing_;
    int day_;
    std::vector<int32_t> legalRows_;  // the row of each legal line
};

}  // namespace tallow
