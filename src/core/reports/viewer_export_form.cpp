/*
 * Maps the checked kind to the viewer file's name prefix; Working, PreBuild and any unlisted value
 * give "PreBuild_".
 */
#include "core/reports/viewer_export_form.h"

namespace tallow {

std::string_view ViewerExportForm::FilePrefix() const {
    switch (kind) {
        case FileKind::PreSked:
            return "Presked_";
        case FileKind::Final:
            return "Final_";
        case FileKind::Working:
        case FileKind::PreBuild:
            break;
    }
    return "PreBuild_";
}

}  // namespace tallow
