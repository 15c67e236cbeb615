#pragma once
// The keys the board answers to, from Qt's key events. The tool windows
// forward their keys to the board, so they read keys the same way.

#include <QKeyEvent>

#include "core/board/board_events.h"

namespace tallow {

BoardKey ToBoardKey(const QKeyEvent& event);

}  // namespace tallow
