#pragma once
// The pairing detail window's content: one seat's text for the day it was
// opened for, its caption summing up the seat's times, where the window
// opens over the board, and what it draws.

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/canvas.h"

namespace tallow {

class TPair;
class TSchedule;

inline constexpr std::string_view kPairDetailHint =
    "Right Click to Enter Pairing Parameters for this Day of Operation";
inline constexpr int kPairDetailWidth = 800;
inline constexpr int kPairDetailLineHeight = 16;
// Any fixed-pitch font whose cell is one line high keeps the layout.
inline const Font kPairDetailFont{"Liberation Mono", kPairDetailLineHeight, 0, false};

struct PairDetail {
    int pairing = -1;  // seat index; -1 when nothing is shown
    int day = -1;      // period day the window was opened for
    std::string caption;
    std::vector<std::string> lines;
    int lineCount = 0;  // line breaks in the text, which size the window
    Color textColor = kBlack;
    Rect frame;  // outer rectangle, caption bar included, in the board's client coordinates
    int captionBarHeight = 0;

    bool IsOpen() const { return pairing >= 0; }
    int ClientHeight() const { return frame.Height() - captionBarHeight; }
};

// The detail of `pairing` opened on `day` by a click at `mouse`; `board` is
// the board's client rectangle in the coordinates of `mouse`. Nothing is
// shown (pairing -1) for a seat or a period day out of range.
PairDetail OpenPairDetail(const TSchedule& schedule, int pairing, int day, Point mouse,
                          const Rect& board, int captionBarHeight);

// Reads the seat's text, caption and colour again after its properties
// changed; the window keeps its place.
void RefreshPairDetail(const TSchedule& schedule, PairDetail& detail);

// "ON .. OFF .. CREDIT .. LEGAL AT .. Type .. Fat Unit .. Duty ..".
std::string PairDetailCaption(const TSchedule& schedule, const TPair& pairing);

// The text colour that marks a day's type: Line Indoc, Line Check,
// Recurrent LCK, or black for a normal day.
Color DayTypeTextColor(int dayType);

// The window's client area: white, the text one line every 16 pixels and
// the hint near the bottom.
void PaintPairDetail(Canvas& canvas, const PairDetail& detail);

}  // namespace tallow
