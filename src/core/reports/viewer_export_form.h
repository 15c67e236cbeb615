#pragma once
// The form of the "Export for JX Viewer" dialog: which kind of viewer file
// to write. The kind goes into the file's tag and names the file.

#include <array>
#include <string_view>

#include "core/model/schedule.h"

namespace tallow {

class ViewerExportForm {
  public:
    static constexpr std::string_view kTitle = "Tallowbright - Export for  JX Viewer";
    static constexpr std::string_view kGroupLabel = "Save Viewer File As";
    // The radio buttons, in the order of the kinds they stand for.
    static constexpr std::array<FileKind, 3> kKinds = {FileKind::PreBuild, FileKind::PreSked,
                                                       FileKind::Final};
    static constexpr std::array<std::string_view, 3> kKindLabels = {"Pre-Build", "Pre-Sked",
                                                                    "Final"};

    // The checked radio button.
    FileKind kind = FileKind::PreBuild;

    // "Pre-Build" checked, as the dialog opens.
    void Load() { kind = FileKind::PreBuild; }

    // What the viewer file's name starts with for the checked kind.
    std::string_view FilePrefix() const;
};

}  // namespace tallow
