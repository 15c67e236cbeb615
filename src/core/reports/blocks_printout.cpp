/*
 * Lays out and draws the printed blocks through the Printout interface. The constructor picks the
 * lines to print, works out each line's credit text once, and fixes the page count. DrawPage is
 * then called once per page. It draws the header and up to 28 stored lines, and on the last page
 * also the footer with each day's reserve count and open seats. The small helpers turn cell and
 * row numbers into logical units on one fixed page, and PrintBlocks asks the draft question before
 * handing the printout to the desktop.
 */
#include "core/reports/blocks_printout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/app/settings.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/text_fit.h"
#include "core/reports/day_line_width.h"
#include "core/reports/print_file_name.h"
#include "core/rules/block_credit.h"

namespace tallow {
namespace {

// The page is 1050 by 990 logical units, and its origin (5, 30) is added to every coordinate the
// helpers below return.
constexpr LogicalPage kPage{1050, 990, {5, 30}};
constexpr int kCell = 30;
// The name and credit take three cells, so day 0 starts at x = 5 + 3 * 30 = 95.
constexpr int kNameCells = 3;
constexpr int kHeaderRow = 1;
constexpr int kFirstLineRow = 2;
// With lines starting at row 2, a full page puts its lines on rows 2 to 29.
constexpr int kLinesPerPage = 28;
// These are offsets below a row's top: the upper text line sits 5 units down and the lower one 15.
constexpr int kFirstTextLine = 5;
constexpr int kSecondTextLine = kFirstTextLine + 10;
// Each further open seat on the same day is drawn this much lower, so a long list runs down into
// the rows below.
constexpr int kOpenSeatStep = 10;
constexpr int kDashLength = 10;
// This is subtracted from legalCheckIn, and only what is left over draws a carry-in box; it is in
// the same units, where 1440 spans one day cell.
constexpr int32_t kCarryInRest = 660;
constexpr Color kRequestGrey{128, 128, 128};
constexpr std::string_view kCarryInLabel = "CARRYIN";
// A day's text keeps 2 units from each of its lines, and shrinks down to
// this height before it is cut.
constexpr int kDayTextRoom = kCell - 4;
constexpr int kSmallestText = 5;
// This is the space kept between the carry-in label and the first day text on the line.
constexpr int kTextGap = 2;

// Flight attendants' absences print as plain leave.
constexpr std::array<std::string_view, 7> kCabinLeaveCodes = {"PSD", "MED", "WCB", "LTD",
                                                              "MOD", "PWC", "SCK"};

// For example, CellLeft(2) = 5 + 60 = 65, DayLeft(0) = 95 and DayCentre(0) = 110.
int CellLeft(int cell) {
    return kPage.origin.x + cell * kCell;
}
int DayLeft(int day) {
    return CellLeft(day + kNameCells);
}
int DayCentre(int day) {
    return DayLeft(day) + kCell / 2;
}
// RowTop(2) = 30 + 60 = 90, which is where the first printed line starts.
int RowTop(int row) {
    return kPage.origin.y + row * kCell;
}
int PageRight() {
    return kPage.origin.x + kPage.width;
}
int PageBottom() {
    return kPage.origin.y + kPage.height;
}

// Every text on the printout uses the same font; only the alignment and the colour change.
TextStyle Style(TextAlign align, Color color = kBlack) {
    TextStyle style;
    style.font = Font{"Arial", 9, 5};
    style.align = align;
    style.color = color;
    return style;
}

Pen Thin() {
    return Pen{kBlack, 1};
}

// This is a linear search of the seven codes and is only consulted for flight attendants.
bool IsCabinLeave(std::string_view code) {
    return std::find(kCabinLeaveCodes.begin(), kCabinLeaveCodes.end(), code) !=
           kCabinLeaveCodes.end();
}

// The sign of operates is ignored, so both kOperatesOpen and its negative count as open.
bool IsOpen(int32_t operates) {
    return std::abs(operates) == kOperatesOpen;
}

// lastPairing is the highest seat index in use, so -1 gives 0 seats and the count never goes past
// the table size.
int SeatsInUse(const TSchedule& schedule) {
    return std::clamp<int32_t>(schedule.lastPairing + 1, 0, kMaxPairings);
}

int OpenSeatsOn(const TSchedule& schedule, int day) {
    int open = 0;
    for (int s = 0; s < SeatsInUse(schedule); ++s) {
        open += IsOpen(schedule.pairings[static_cast<size_t>(s)].operates[static_cast<size_t>(day)])
                    ? 1
                    : 0;
    }
    return open;
}

// The constructor uses this busiest day to reserve footer rows for the open seats.
int MostOpenSeatsOnOneDay(const TSchedule& schedule) {
    int most = 0;
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        most = std::max(most, OpenSeatsOn(schedule, d));
    }
    return most;
}

// The credit shown on a line: block credit less a fixed allowance for each
// unpaid vacation day, and the credit carried into the month.
std::string CreditText(TSchedule& schedule, Desktop& desktop, int row) {
    // The allowance and the credit are in the same time units that FormatTime prints. For example,
    // a pilot with credit 4500 and two "VAU" days gets 4500 - 480 = 4020. The result is floored at
    // 0.
    const int64_t perUnpaidDay = schedule.crewGroup == CrewGroup::FlightAttendants ? 170 : 240;
    const TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    int64_t credit = BlockCredit(schedule, desktop, row, false);
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        if (employee.dayCode[static_cast<size_t>(d)] == "VAU") {
            credit -= perUnpaidDay;
        }
    }
    credit = std::max<int64_t>(credit, 0);
    // The carried credit is summed in 64 bits and printed as hours:minutes after the credit, so
    // 125 shows as " 2:05".
    const int64_t carried =
        int64_t{employee.carryInCredit} + employee.draftCredits + employee.extraCredits;
    return FormatTime(static_cast<int32_t>(credit), true, true) +
           Format(" %lld:%02lld", static_cast<long long>(carried / 60),
                  static_cast<long long>(carried % 60));
}

}  // namespace

TBlocksOut::TBlocksOut(TSchedule& schedule, Desktop& desktop, bool draft, bool printXes)
    : schedule_(schedule), draft_(draft), printXes_(printXes) {
    if (IsCabin()) {
        // Flight attendants get the board's displayed rows in board order. Out-of-range entries in
        // rowOrder are skipped, and each line's number is its roster row + 1 rather than its print
        // position.
        const int shown = std::clamp<int32_t>(schedule.displayedRows, 0, kMaxEmployees);
        for (int i = 0; i < shown; ++i) {
            const int row = schedule.rowOrder[static_cast<size_t>(i)];
            if (row >= 0 && row < schedule.RowsInUse()) {
                lines_.push_back({row, row + 1, CreditText(schedule, desktop, row)});
            }
        }
    } else {
        for (int row = 0; row < schedule.RowsInUse(); ++row) {
            TPilot& employee = schedule.employees[static_cast<size_t>(row)];
            // A row is printed only when this call returns 0. Skipped rows take no number, so
            // pilots' numbers run 1, 2, 3 over the printed lines only.
            if (employee.UpdateAbsentWholePeriod(schedule.dayCount) == 0) {
                const int number = static_cast<int>(lines_.size()) + 1;
                lines_.push_back({row, number, CreditText(schedule, desktop, row)});
            }
        }
    }
    // Room for the printed lines, the reserve row and the open seats, three
    // seat numbers to a row.
    const int openRows = MostOpenSeatsOnOneDay(schedule) / 3;
    // For example, 26 lines with at most 5 open seats on one day give openRows = 1 and (1 + 26 +
    // 1) / 28 + 1 = 2 pages.
    pageCount_ = (openRows + static_cast<int>(lines_.size()) + 1) / kLinesPerPage + 1;
}

std::string TBlocksOut::JobName() const {
    return schedule_.fileName;
}

std::string TBlocksOut::PrintFileName() const {
    return tallow::PrintFileName(schedule_, "Blocks");
}

int TBlocksOut::PageCount() const {
    return pageCount_;
}

LogicalPage TBlocksOut::Page() const {
    return kPage;
}

bool TBlocksOut::IsCabin() const {
    return schedule_.crewGroup == CrewGroup::FlightAttendants;
}

void TBlocksOut::DrawPage(int page, Canvas& canvas) {
    // A page number outside 1..pageCount_ draws nothing.
    if (page < 1 || page > pageCount_) {
        return;
    }
    DrawHeader(page, canvas);
    // Page p shows lines_[28(p-1)] up to the end of the list, so page 2 starts at the 29th line.
    const size_t first = static_cast<size_t>(page - 1) * kLinesPerPage;
    const size_t end = std::min(lines_.size(), first + kLinesPerPage);
    int slot = 0;
    for (size_t i = first; i < end; ++i, ++slot) {
        DrawLine(lines_[i], RowTop(kFirstLineRow + slot), canvas);
    }
    // slot is now the number of lines drawn on this page, so the footer starts in the first row
    // under them.
    if (page == pageCount_) {
        DrawFooter(slot, canvas);
    }
}

void TBlocksOut::DrawHeader(int page, Canvas& canvas) const {
    const std::string month(schedule_.MonthNameText());
    const std::string year(schedule_.YearText());
    // A draft title is starred and a final one is not; both carry the page number and the
    // schedule's file name.
    const std::string title = draft_ ? Format("*** %s %s DRAFT COPY *** Page %d %s", month.c_str(),
                                              year.c_str(), page, schedule_.fileName.c_str())
                                     : Format("Tallowbright %s %s FINAL. Page %d %s", month.c_str(),
                                              year.c_str(), page, schedule_.fileName.c_str());
    const TextStyle left = Style(TextAlign::Left);
    const TextStyle centred = Style(TextAlign::Center);
    canvas.Text({CellLeft(0), RowTop(0) + kFirstTextLine}, title, left);

    const int top = RowTop(kHeaderRow);
    canvas.Text({CellLeft(0), top + kFirstTextLine}, "EMP NAME", left);
    canvas.Text({CellLeft(0), top + kSecondTextLine}, "BLK HRS", left);
    const int days = schedule_.PeriodDays();
    for (int d = 0; d < days; ++d) {
        const auto entry = static_cast<size_t>(d);
        // The calendar day number is zero-padded to two digits, and the weekday name goes under
        // it.
        canvas.Text({DayCentre(d), top + kFirstTextLine}, Format("%02d", schedule_.days[entry].day),
                    centred);
        canvas.Text({DayCentre(d), top + kSecondTextLine}, schedule_.DayName(d), centred);
        // A width of 0 (before a Sunday) leaves the day without a left line. The other lines run
        // from the header down to the page bottom, through every row and the footer.
        const int width = DayLineWidth(schedule_, d);
        if (width > 0) {
            canvas.Line({DayLeft(d), top}, {DayLeft(d), PageBottom()}, Pen{kBlack, width});
        }
    }
    // This closes the right edge of the last day.
    canvas.Line({DayLeft(days), top}, {DayLeft(days), PageBottom()}, Thin());
    const int underHeader = RowTop(kFirstLineRow);
    // The heavy rule under the header is at y = 90, the top of the first line row.
    canvas.Line({CellLeft(0), underHeader}, {PageRight(), underHeader}, Pen{kBlack, 2});
}

void TBlocksOut::DrawLine(const PrintedLine& line, int top, Canvas& canvas) const {
    const TPilot& employee = schedule_.employees[static_cast<size_t>(line.row)];
    const TextStyle left = Style(TextAlign::Left);
    const TextStyle centred = Style(TextAlign::Center);
    // The name is cut to 9 characters and padded to 9, so the number and name keep one width.
    canvas.Text({CellLeft(0), top + kFirstTextLine},
                Format("%d %-9s", line.number, employee.name.substr(0, 9).c_str()), left);
    canvas.Text({CellLeft(0), top + kSecondTextLine}, line.credit, left);

    // The upper texts are gathered first so that DrawCarryIn can measure where the first one
    // starts.
    const std::vector<DayText> texts = UpperDayTexts(line.row);
    // The carry-in box is drawn before the day texts, so the texts land on top of its frame.
    DrawCarryIn(line.row, top, texts, canvas);
    for (const DayText& text : texts) {
        DrawFitted(canvas, {DayCentre(text.day), top + kFirstTextLine}, text.text, centred,
                   kDayTextRoom, kSmallestText);
    }
    const int days = schedule_.PeriodDays();
    for (int d = 0; d < days; ++d) {
        const auto entry = static_cast<size_t>(d);
        const int32_t held = employee.dayPairing[entry];
        // Only an index of a seat in use counts as a held pairing; toolbox and free markers are
        // negative or out of range.
        if (held >= 0 && held < SeatsInUse(schedule_)) {
            DrawPairingMarks(held, line.row, d, top, canvas);
        }
        const std::string request = DayOffRequestName(employee.dayOffRequest[entry]);
        // Day-off requests print in grey on the lower text line, and only when the "print Xes"
        // setting was on.
        if (printXes_ && !request.empty()) {
            DrawFitted(canvas, {DayCentre(d), top + kSecondTextLine}, request,
                       Style(TextAlign::Center, kRequestGrey), kDayTextRoom, kSmallestText);
        }
    }
    // The line's bottom rule spans the names and the month only, not the page's right margin.
    canvas.Line({CellLeft(0), top + kCell}, {DayLeft(days), top + kCell}, Thin());
}

std::vector<TBlocksOut::DayText> TBlocksOut::UpperDayTexts(int row) const {
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
    const int days = schedule_.PeriodDays();
    std::vector<DayText> texts;
    for (int d = 0; d < days; ++d) {
        const auto entry = static_cast<size_t>(d);
        const int32_t held = employee.dayPairing[entry];
        if (held >= 0 && held < SeatsInUse(schedule_)) {
            const TPair& seat = schedule_.pairings[static_cast<size_t>(held)];
            // The pairing number is zero-padded to four digits on the day the pairing starts.
            texts.push_back({d, Format("%04d", seat.number)});
            // Continuous-duty and one-day pairings show no layover stations.
            if (seat.continuousDuty != 0 || seat.lengthDays <= 1) {
                continue;
            }
            // One layover station a day after the start, as far as the month goes.
            int next = d + 1;
            // The route is read in groups of 3 characters, and characters 1 and 2 of each group go
            // on successive days. For example, route "xABxCD" starting on day 4 puts "AB" on day 5
            // and "CD" on day 6, stopping at the end of the month.
            for (size_t at = 0; at + 3 <= seat.route.size() && next < days; at += 3, ++next) {
                texts.push_back({next, seat.route.substr(at + 1, 2)});
            }
        } else if (held == kDayToolbox && !employee.dayCode[entry].empty()) {
            const std::string& code = employee.dayCode[entry];
            texts.push_back({d, IsCabin() && IsCabinLeave(code) ? "LOA" : code});
        }
    }
    return texts;
}

// The box of the rest carried into the month, labelled in the room the
// line's first day text leaves.
void TBlocksOut::DrawCarryIn(int row, int top, const std::vector<DayText>& texts,
                             Canvas& canvas) const {
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
    // The subtraction is done in 64 bits, and when legalCheckIn is not above kCarryInRest no box
    // is drawn.
    const int64_t carryIn = int64_t{employee.legalCheckIn} - kCarryInRest;
    if (carryIn <= 0) {
        return;
    }
    const int days = schedule_.PeriodDays();
    const int64_t monthWidth = int64_t{days} * kCell;
    // The box is carryIn * 30 / 1440 units wide, so a carry-in of 720 gives 15 units, half a day
    // cell. It is capped at the width of the whole month.
    const auto width = static_cast<int>(std::min(carryIn * kCell / 1440, monthWidth));
    canvas.FrameRect({DayLeft(0), top, DayLeft(0) + width, top + kCell}, Thin());

    const Font font = Style(TextAlign::Center).font;
    // free starts at the month's right edge and is pulled left to the left edge of the leftmost
    // day text, less the gap. Widths are capped at kDayTextRoom because DrawFitted never draws
    // wider. For example, a 20-unit text on day 0 gives free = 110 - 10 - 2 = 98, leaving a room
    // of 2.
    int free = DayLeft(days);
    for (const DayText& text : texts) {
        const int shown = std::min(canvas.TextWidth(text.text, font), kDayTextRoom);
        free = std::min(free, DayCentre(text.day) - shown / 2 - kTextGap);
    }
    const int labelLeft = DayLeft(0) + 1;
    const int room = free - labelLeft;
    TextStyle label = Style(TextAlign::Left);
    // The label is opaque, so the box frame does not show through the letters.
    label.opaque = true;
    // The font shrinks until the label fits the room, but never below kSmallestText.
    label.font = FontFitting(canvas, kCarryInLabel, {label.font, kSmallestText}, room);
    // Whole or not at all: a sliver of a cut letter would read as a stray mark.
    if (canvas.TextWidth(kCarryInLabel, label.font) > room) {
        return;
    }
    canvas.Text({labelLeft, top + kFirstTextLine}, kCarryInLabel, label);
}

void TBlocksOut::DrawPairingMarks(int seatIndex, int row, int day, int top, Canvas& canvas) const {
    const TPair& seat = schedule_.pairings[static_cast<size_t>(seatIndex)];
    // A flight attendant's "PU" seat gets a heavy line along the top of that day's cell.
    if (IsCabin() && seat.position == "PU") {
        canvas.Line({DayLeft(day), top + 1}, {DayLeft(day + 1), top + 1}, Pen{kBlack, 2});
    }
    // Only continuous-duty seats get the end-of-duty dash.
    if (seat.continuousDuty == 0) {
        return;
    }
    const TPilot& employee = schedule_.employees[static_cast<size_t>(row)];
    // The dash goes at the right end of the cell and is drawn only when the following day is free.
    if (employee.dayPairing[static_cast<size_t>(day) + 1] == kDayFree) {
        const int right = DayLeft(day + 1);
        // Under the number: at its height the dash would strike the last digit.
        const int y = top + kSecondTextLine + 5;
        canvas.Line({right - kDashLength, y}, {right, y}, Thin());
    }
}

void TBlocksOut::DrawFooter(int slot, Canvas& canvas) const {
    const TextStyle left = Style(TextAlign::Left);
    const TextStyle centred = Style(TextAlign::Center);
    const int days = schedule_.PeriodDays();

    // The reserve row sits right under the page's last line.
    const int reservesTop = RowTop(kFirstLineRow + slot);
    canvas.Text({CellLeft(0), reservesTop + kFirstTextLine}, "RESERVES", left);
    for (int d = 0; d < days; ++d) {
        const auto entry = static_cast<size_t>(d);
        int reserves = 0;
        // Reserves are counted over every row in use, including lines the printout left out.
        for (int r = 0; r < schedule_.RowsInUse(); ++r) {
            const TPilot& employee = schedule_.employees[static_cast<size_t>(r)];
            reserves += employee.dayPairing[entry] == kDayToolbox &&
                                employee.dayDetail[entry][kDetailReserve] != 0
                            ? 1
                            : 0;
        }
        DrawFitted(canvas, {DayCentre(d), reservesTop + kFirstTextLine}, Format("%d", reserves),
                   centred, kDayTextRoom, kSmallestText);
    }

    // The open seats start one row below the reserve row.
    const int openTop = RowTop(kFirstLineRow + slot + 1);
    canvas.Text({CellLeft(0), openTop + kFirstTextLine}, "OPEN", left);
    for (int d = 0; d < days; ++d) {
        int y = openTop + kFirstTextLine;
        // Each open seat on the day is drawn kOpenSeatStep lower than the one before, in
        // seat-table order.
        for (int s = 0; s < SeatsInUse(schedule_); ++s) {
            const TPair& seat = schedule_.pairings[static_cast<size_t>(s)];
            if (IsOpen(seat.operates[static_cast<size_t>(d)])) {
                DrawFitted(canvas, {DayCentre(d), y}, Format("%04d", seat.number), centred,
                           kDayTextRoom, kSmallestText);
                y += kOpenSeatStep;
            }
        }
    }
}

PrintResult PrintBlocks(TSchedule& schedule, Desktop& desktop, const Settings& settings) {
    const bool cabin = schedule.crewGroup == CrewGroup::FlightAttendants;
    // Flight attendants are asked with wording that says only the displayed blocks print.
    const bool draft =
        cabin ? AskYesNo(desktop, "Is this a DRAFT Printout of the Currently Displayed Blocks",
                         "Print ONLY Displayed Blocks")
              : AskYesNo(desktop, "Is this a DRAFT Printout", "Tallowbright - Print Blocks");
    // The day-off request texts are printed only when the PrintXesWhenPrinting setting is on.
    TBlocksOut printout(schedule, desktop, draft, settings.Flag(keys::PrintXesWhenPrinting));
    return desktop.Print(printout);
}

}  // namespace tallow
