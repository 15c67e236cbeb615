#pragma once
// The board's corner icons: 32 x 32 pictures of a small button labelled with
// the tool window it toggles, raised while the window is hidden and pressed
// in while it is shown.

#include <QImage>

#include "core/platform/canvas.h"

namespace tallow {

inline constexpr int kCornerIconSize = 32;

// Drawn once and kept for the run.
const QImage& CornerIcon(Icon icon);

}  // namespace tallow
