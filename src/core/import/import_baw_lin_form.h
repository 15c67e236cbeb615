#pragma once
// The form of the "Import BAW and LIN Blocks" dialog. In this version it
// only lets the user pick a BAW file: the file is not read and no block
// changes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallow {

class Desktop;
class Settings;

class ImportBawLinForm {
  public:
    static constexpr std::string_view kTitle = "Import BAW and LIN Blocks";
    static constexpr std::string_view kImportLabel = "Import";
    static constexpr std::string_view kChooserTitle = "Load BAW Data";
    static constexpr std::string_view kChooserFilter = "Baw Files(*.baw)|*.baw|All Files (*.*)|*.*";

    ImportBawLinForm(Desktop& desktop, const Settings& settings);

    // The dialog's set-up: an empty list, then the BAW file chooser in the
    // last BAW folder.
    void Load();

    // What the list box holds.
    std::vector<std::string> lines;
    // The BAW file picked as the dialog opened; none when cancelled.
    std::optional<std::string> chosenFile;

  private:
    Desktop& desktop_;
    const Settings& settings_;
};

}  // namespace tallow
