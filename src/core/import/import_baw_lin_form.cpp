#include "core/import/import_baw_lin_form.h"

#include "core/app/settings.h"
#include "core/platform/desktop.h"

namespace tallow {

ImportBawLinForm::ImportBawLinForm(Desktop& desktop, const Settings& settings)
    : desktop_(desktop), settings_(settings) {}

void ImportBawLinForm::Load() {
    lines.clear();
    FileChooser chooser;
    chooser.title = std::string(kChooserTitle);
    chooser.filter = std::string(kChooserFilter);
    chooser.initialFolder = settings_.Text(keys::LastBAWPath);
    // The file is only picked: reading blocks back is not part of this version,
    // and the folder is not remembered either.
    chosenFile = desktop_.ChooseOpenFile(chooser);
}

}  // namespace tallow
