#pragma once
// Prints a printout on a printer already chosen: each page's logical page is
// stretched over the printable area and drawn through the painter canvas.

#include <QPrinter>

#include "core/platform/printout.h"

namespace tallow {

// The pages from the printer's from-page to its to-page (every page when
// the printer names none). False when nothing could be printed.
bool PrintPages(Printout& printout, QPrinter& printer);

}  // namespace tallow
