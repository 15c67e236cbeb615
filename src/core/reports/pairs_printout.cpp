/*
 * Draws the Visual Pairings page through the Printout interface: the print system asks for the
 * page count and page size, then calls DrawPage for page 1. DrawPage draws the header, then draws
 * each lane's seat for each day that PairLanes holds. ColumnLeft, ColumnCentre and RowTop turn day
 * and row numbers into logical units of kPage, so a day is kColumn wide and a row kRow high. The
 * printout keeps references to the schedule and the lanes, so both must outlive it.
 */
#include "core/reports/pairs_printout.h"

#include <algorithm>

#include "core/model/pairing_report.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/pairings/pair_lanes.h"
#include "core/platform/text_fit.h"
#include "core/reports/day_line_width.h"
#include "core/reports/print_file_name.h"

namespace tallow {
namespace {

constexpr LogicalPage kPage{960, 1160, {5, 30}};
constexpr int kColumn = 30;
constexpr int kRow = 20;
// 960 / 30 gives 32 day columns across the page; layover stations stop at the last of them.
constexpr int kPageColumns = kPage.width / kColumn;
constexpr int kDateRow = 4;
constexpr int kWeekdayRow = 5;
// Lanes begin below the date row and the weekday row.
constexpr int kFirstLaneRow = 6;
// The sort note sits at y = 30 + 45 = 75, five units below where row 2 starts.
constexpr int kSortNoteOffset = 45;
// The stars go 11 units under the pairing number, inside the same 20-unit row.
constexpr int kStarsOffset = 11;
constexpr int kStationInset = 5;
// A cell's text keeps 2 units from each of its day lines, and shrinks down to
// this height before it is cut.
constexpr int kNumberRoom = kColumn - 4;
// Station text gets 30 - 5 - 2 = 23 units after its inset.
constexpr int kStationRoom = kColumn - kStationInset - 2;
constexpr int kSmallestText = 5;

constexpr const char* kSortNote =
    "Pairings are sorted in order of length, followed by continious duties.";
constexpr const char* kSubSortNote =
    " Pairings are then sub sorted by checkin time, from early to late. ";
constexpr const char* kStarsNote = "Stars below the pairing number indicate credit hours per day. ";
constexpr const char* kStarsLegend =
    "* 4-5 hrs/day  ** 5-6 hrs/day  *** 6-7 hrs/day  **** 7 or more hrs/day.";

int ColumnLeft(int day) {
    // Day 3 starts at x = 5 + 3 * 30 = 95; the centre is 15 further, at 110.
    return kPage.origin.x + day * kColumn;
}
int ColumnCentre(int day) {
    return ColumnLeft(day) + kColumn / 2;
}
int RowTop(int row) {
    return kPage.origin.y + row * kRow;
}

TextStyle Style(TextAlign align) {
    TextStyle style;
    style.font = Font{"Arial", 10, 6};
    style.align = align;
    return style;
}

}  // namespace

TPairsOut::TPairsOut(const TSchedule& schedule, const PairLanes& lanes)
    : schedule_(schedule), lanes_(lanes) {}

std::string TPairsOut::JobName() const {
    return schedule_.fileName;
}

std::string TPairsOut::PrintFileName() const {
    return tallow::PrintFileName(schedule_, "VisualPairings");
}

int TPairsOut::PageCount() const {
    return 1;
}

LogicalPage TPairsOut::Page() const {
    return kPage;
}

void TPairsOut::DrawPage(int page, Canvas& canvas) {
    // Page 1 is the only page, and it stays blank while boardBuilt is zero.
    if (page != 1 || schedule_.boardBuilt == 0) {
        return;
    }
    DrawHeader(page, canvas);
    // The lanes hold at most kLaneDays days, so a longer period is cut to that many.
    const int days = std::min(schedule_.PeriodDays(), kLaneDays);
    for (int lane = 0; lane < lanes_.laneCount; ++lane) {
        for (int d = 0; d < days; ++d) {
            const int32_t seatIndex = lanes_.At(d, lane);
            // A negative index marks an empty cell; indexes past the last pairing or past the
            // table are skipped as well.
            if (seatIndex >= 0 && seatIndex <= schedule_.lastPairing && seatIndex < kMaxPairings) {
                DrawPairing(seatIndex, d, RowTop(kFirstLaneRow + lane), canvas);
            }
        }
    }
}

void TPairsOut::DrawHeader(int page, Canvas& canvas) const {
    const TextStyle left = Style(TextAlign::Left);
    const TextStyle centred = Style(TextAlign::Center);
    const std::string month(schedule_.MonthNameText());
    const std::string year(schedule_.YearText());
    canvas.Text({ColumnLeft(0), RowTop(0)},
                Format("Tallowbright Visual Pairings. %s %s  Quick Reference Only. See Pairings",
                       month.c_str(), year.c_str()),
                left);
    canvas.Text({ColumnLeft(0), RowTop(1)},
                Format("Avg Pair Credit %s per/day.  File %s  Page %d",
                       AverageCreditPerDay(schedule_).c_str(), schedule_.fileName.c_str(), page),
                left);
    canvas.Text({ColumnLeft(0), kPage.origin.y + kSortNoteOffset},
                std::string(kSortNote) + kSubSortNote, left);
    canvas.Text({ColumnLeft(0), RowTop(3)}, std::string(kStarsNote) + kStarsLegend, left);

    // Day lines run from the date row down to the bottom of the last lane.
    const int linesBottom = RowTop(kFirstLaneRow + lanes_.laneCount);
    for (int d = 0; d < schedule_.PeriodDays(); ++d) {
        canvas.Text({ColumnCentre(d), RowTop(kDateRow)},
                    Format("%02d", schedule_.days[static_cast<size_t>(d)].day), centred);
        canvas.Text({ColumnCentre(d), RowTop(kWeekdayRow)}, schedule_.DayName(d), centred);
        const int width = DayLineWidth(schedule_, d);
        // A day whose DayLineWidth is zero gets no line.
        if (width > 0) {
            canvas.Line({ColumnLeft(d), RowTop(kDateRow)}, {ColumnLeft(d), linesBottom},
                        Pen{kBlack, width});
        }
    }
    // The rule sits 8 units above the first lane: RowTop(6) is 150, so it is drawn at y = 142.
    const int underDays = RowTop(kFirstLaneRow) - 8;
    canvas.Line({ColumnLeft(0), underDays}, {kPage.origin.x + kPage.width, underDays},
                Pen{kBlack, 2});
}

void TPairsOut::DrawPairing(int seatIndex, int day, int top, Canvas& canvas) const {
    const TPair& seat = schedule_.pairings[static_cast<size_t>(seatIndex)];
    const TextStyle centred = Style(TextAlign::Center);
    const TextStyle left = Style(TextAlign::Left);
    DrawFitted(canvas, {ColumnCentre(day), top}, Format("%03d", seat.number), centred, kNumberRoom,
               kSmallestText);
    DrawFitted(canvas, {ColumnCentre(day), top + kStarsOffset}, CreditStars(seat.creditClass),
               centred, kNumberRoom, kSmallestText);
    // A continuous duty shows "--" in the next day's column in place of stations, and nothing
    // more.
    if (seat.continuousDuty != 0) {
        DrawFitted(canvas, {ColumnLeft(day + 1) + kStationInset, top}, "--", left, kStationRoom,
                   kSmallestText);
        return;
    }
    // A one-day pairing has no layover to show.
    if (seat.countedDays <= 1) {
        return;
    }
    // One layover station a day after the start, as far as the page goes.
    int next = day + 1;
    // The route is read in three-character groups, and the station is the last two characters of
    // each group (characters 1–2, then 4–5, and so on). A shorter group at the end is skipped, and
    // drawing stops at the page's last column.
    for (size_t at = 0; at + 3 <= seat.route.size() && next < kPageColumns; at += 3, ++next) {
        DrawFitted(canvas, {ColumnLeft(next) + kStationInset, top}, seat.route.substr(at + 1, 2),
                   left, kStationRoom, kSmallestText);
    }
}

PrintResult PrintPairings(const TSchedule& schedule, const PairLanes& lanes, Desktop& desktop) {
    // The printout lives only for this Print call, which matches the references it holds.
    TPairsOut printout(schedule, lanes);
    return desktop.Print(printout);
}

}  // namespace tallow
