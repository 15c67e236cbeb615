/*
 * Builds the pairing detail window's content for one seat and one period day. OpenPairDetail
 * checks both indexes, reads the seat's caption, day-type colour and text lines, and places the
 * frame from the line count, the click and the board. RefreshPairDetail rereads only the text
 * parts and keeps the frame, or resets to the closed state when the seat or day is out of range.
 * PaintPairDetail draws from the stored lines and frame, so one of the other two must have filled
 * them.
 */
#include "core/pairings/pair_detail.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/model/schedule.h"
#include "core/model/time_text.h"
#include "core/rules/assignment_context.h"

namespace tallow {
namespace {

// The window is placed this far left of the click, and kept this much of
// its width inside the board's right edge.
constexpr int kLeftOfMouse = 317;
constexpr int kWidthInsideBoard = 635;
// Room under the text for the hint.
constexpr int kBelowText = 41;
constexpr int kHintLeft = 14;
constexpr int kHintAboveBottom = 22;
// Flight attendants' legal time is the release plus this fixed rest, whatever the seat's own
// minRestAfter.
constexpr int32_t kCabinRestAfter = 720;
// Only dailyDuty[0] through dailyDuty[5] are summed into the caption's Duty.
constexpr int kDutyDaysInCaption = 6;

// Clamps a 64-bit sum into int32_t range, so a very large sum is printed at the limit instead of
// wrapping.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string HoursMinutes(int64_t minutes) {
    return FormatTime(Saturated(minutes), false, true);
}

// Both indexes must pass before the seat's per-day arrays are read.
bool Showable(const TSchedule& schedule, int pairing, int day) {
    return IsSeat(schedule, pairing) && IsPeriodDay(schedule, day);
}

// Reads what the window shows of the seat; the frame is left alone.
void ReadSeat(const TSchedule& schedule, PairDetail& detail) {
    const TPair& seat = schedule.pairings[static_cast<size_t>(detail.pairing)];
    detail.caption = PairDetailCaption(schedule, seat);
    detail.textColor = DayTypeTextColor(seat.dayType[static_cast<size_t>(detail.day)]);
    detail.lines.clear();
    detail.lineCount = 0;
    std::string line;
    // Lines split on '\n' and '\r' is dropped, so "A\r\nB" gives lines "A" and "B" with lineCount
    // 1: a last line without '\n' is shown but adds no height.
    for (const char c : seat.displayText) {
        if (c == '\n') {
            detail.lines.push_back(line);
            line.clear();
            ++detail.lineCount;
        } else if (c != '\r') {
            line += c;
        }
    }
    // A text ending in '\n' leaves line empty here, so no blank extra line is added.
    if (!line.empty()) {
        detail.lines.push_back(line);
    }
}

// Example: 10 breaks and a 20-pixel caption bar give height 10*16+20+41 = 221; a click at (500,
// 300) starts the frame at left 183 and top 190 before the edge checks.
Rect PlaceFrame(int lineCount, Point mouse, const Rect& board, int captionBarHeight) {
    const int height =
        Saturated(int64_t{lineCount} * kPairDetailLineHeight + captionBarHeight + kBelowText);
    int left = mouse.x - kLeftOfMouse;
    int top = mouse.y - height / 2;
    // The frame is first pushed left at the board's right edge, then up at its bottom; the clamps
    // to 1 come last and win, so on a small board the frame can still reach past it.
    if (left + kWidthInsideBoard > board.right) {
        left = board.right - kWidthInsideBoard;
    }
    if (top + int64_t{height} > board.bottom) {
        top = Saturated(int64_t{board.bottom} - height);
    }
    left = std::max(left, 1);
    top = std::max(top, 1);
    // The width is always kPairDetailWidth, while only kWidthInsideBoard of it is kept inside the
    // board.
    return {left, top, left + kPairDetailWidth, Saturated(int64_t{top} + height)};
}

}  // namespace

PairDetail OpenPairDetail(const TSchedule& schedule, int pairing, int day, Point mouse,
                          const Rect& board, int captionBarHeight) {
    PairDetail detail;
    // A default PairDetail has pairing -1, so IsOpen is false and the caller shows nothing.
    if (!Showable(schedule, pairing, day)) {
        return detail;
    }
    detail.pairing = pairing;
    detail.day = day;
    detail.captionBarHeight = captionBarHeight;
    ReadSeat(schedule, detail);
    detail.frame = PlaceFrame(detail.lineCount, mouse, board, captionBarHeight);
    return detail;
}

void RefreshPairDetail(const TSchedule& schedule, PairDetail& detail) {
    if (!Showable(schedule, detail.pairing, detail.day)) {
        // The whole detail is reset, so the text, caption and frame are cleared along with the
        // indexes.
        detail = PairDetail();
        return;
    }
    ReadSeat(schedule, detail);
}

std::string PairDetailCaption(const TSchedule& schedule, const TPair& pairing) {
    const int32_t rest =
        schedule.crewGroup == CrewGroup::FlightAttendants ? kCabinRestAfter : pairing.minRestAfter;
    // Example: release 1300 plus rest 720 is 2020, which wraps to 580; a sum of exactly 1440 stays
    // 1440.
    int64_t legal = int64_t{pairing.releaseTime} + rest;
    // Only a time past midnight wraps: exactly 24:00 stays as it is.
    if (legal > 1440) {
        legal -= 1440;
    }
    int64_t duty = 0;
    for (int k = 0; k < kDutyDaysInCaption; ++k) {
        duty += pairing.dailyDuty[static_cast<size_t>(k)];
    }
    return "ON " + HoursMinutes(pairing.reportTime) + " OFF " + HoursMinutes(pairing.releaseTime) +
           " CREDIT " + HoursMinutes(pairing.totalCredit) + " LEGAL AT " + HoursMinutes(legal) +
           " Type " + pairing.position + " Fat Unit " + HoursMinutes(pairing.fatigueUnits) +
           " Duty " + HoursMinutes(duty);
}

Color DayTypeTextColor(int dayType) {
    switch (dayType) {
        case 1:
            return {0, 0, 255};
        case 2:
            return {255, 51, 153};
        case 3:
            return {128, 192, 96};
        default:
            return kBlack;
    }
}

void PaintPairDetail(Canvas& canvas, const PairDetail& detail) {
    // The white fill is drawn before the open check, so a closed window is blanked.
    const int height = detail.ClientHeight();
    canvas.FillRect({0, 0, detail.frame.Width(), height}, kWhite);
    if (!detail.IsOpen()) {
        return;
    }
    TextStyle style;
    style.font = kPairDetailFont;
    style.color = detail.textColor;
    int y = 0;
    for (const std::string& line : detail.lines) {
        // Lines below the client height are not drawn; the hint is drawn at its fixed place either
        // way.
        if (y >= height) {
            break;
        }
        canvas.Text({1, y}, line, style);
        y += kPairDetailLineHeight;
    }
    canvas.Text({kHintLeft, height - kHintAboveBottom}, kPairDetailHint, style);
}

}  // namespace tallow
