#pragma once
// The core's file chooser filters as QFileDialog filters.

#include <QString>

#include <string_view>

namespace tallow {

// A core filter text ("desc|patterns|desc|patterns", patterns joined by ";")
// as a QFileDialog filter list ("desc (patterns);;..."). Patterns match
// without regard to case, as the month's files come named either way, and
// "*.*" matches every file, also one without an extension.
QString FileDialogFilter(std::string_view filter);
// The extension of the first filter's first "*.ext" pattern; empty when none.
QString DefaultSuffix(std::string_view filter);

}  // namespace tallow
