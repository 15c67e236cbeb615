#pragma once
// The form of the "Import BAW and LIN Blocks" dialog. Opening it asks for a
// BAW file, reads it with the LIN file beside it and lists the blocks read
// and what cannot go on the month; "Import" places them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/baw_lin_blocks.h"
#include "core/rules/assignment_context.h"

namespace tallow {

class FileSystem;
class Settings;

class ImportBawLinForm {
  public:
    static constexpr std::string_view kTitle = "Import BAW and LIN Blocks";
    static constexpr std::string_view kImportLabel = "Import";
    static constexpr std::string_view kChooserTitle = "Load BAW Data";
    static constexpr std::string_view kChooserFilter = "Baw Files(*.baw)|*.baw|All Files (*.*)|*.*";

    ImportBawLinForm(EditContext context, FileSystem& files, Settings& settings);

    // The dialog's set-up: the BAW file chooser in the last BAW folder, then
    // the files read and listed. A damaged pair is named in a "File Error"
    // message and in the list, and nothing can be imported from it.
    void Load();
    // "Import": places the blocks read. When some would go where other
    // assignments are, asks first: Yes replaces them, No leaves those blocks'
    // items out, Cancel imports nothing. The list then shows what was placed.
    // True when the schedule changed.
    bool Import();
    // Whether an import changed the schedule since the dialog opened.
    bool Changed() const { return changed_; }

    // What the list box holds.
    std::vector<std::string> lines;
    // The file picked as the dialog opened; none when cancelled.
    std::optional<std::string> chosenFile;

  private:
    // Reads the pair of files of the chosen one; false after showing why not.
    bool Read(const std::string& chosen);
    void Fail(const std::string& message, const std::string& caption);

    EditContext context_;
    FileSystem& files_;
    Settings& settings_;
    std::optional<std::vector<ImportedBlock>> blocks_;
    std::string source_;  // "X.BAW and X.LIN"
    bool changed_ = false;
};

}  // namespace tallow
