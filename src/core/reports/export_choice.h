#pragma once
// What the export dialog hands to the BAW and LIN writers: the crew type
// chosen, the file name and the two codes typed, and the values both files
// derive from them.

#include <string>
#include <string_view>

namespace tallow {

enum class ExportCrewType { Captain, FirstOfficer, Cabin };

// The airline's code in the crew-tracking system.
inline constexpr std::string_view kCarrierCode = "XJ";

struct ExportChoice {
    ExportCrewType crewType = ExportCrewType::Captain;
    std::string fileName;  // at most 8 letters and digits
    std::string baseCode;  // one letter
    std::string eqpCode;   // one digit

    char CrewLetter() const { return crewType == ExportCrewType::Cabin ? 'F' : 'P'; }
    std::string_view CrewType() const {
        switch (crewType) {
            case ExportCrewType::FirstOfficer:
                return "FO";
            case ExportCrewType::Cabin:
                return "PU";
            case ExportCrewType::Captain:
                break;
        }
        return "CA";
    }
    std::string Series() const { return baseCode + eqpCode; }
};

}  // namespace tallow
