#pragma once
// "Print Blocks to Clipboard": every employee's line as a fixed-width grid of
// 4-character day cells, for pasting into a word processor in a monospaced
// font.

#include <string>

namespace tallow {

class Desktop;
class TSchedule;

// The grid text of every row in roster order, with CR LF line ends.
std::string BlocksGridText(const TSchedule& schedule);

// Puts the grid text on the clipboard and tells the user how to view it; a
// clipboard that cannot be written is left alone without a message. True
// when the text reached the clipboard.
bool PrintBlocksToClipboard(const TSchedule& schedule, Desktop& desktop);

}  // namespace tallow
