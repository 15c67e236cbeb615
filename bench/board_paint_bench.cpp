// A full repaint of the board at 1920x1080 on a full-capacity month (1000
// rows, 3000 seats), on a canvas that draws nothing: the core's own cost of
// a paint, without the cost of the drawing toolkit.

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "core/model/text_format.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

// Counts the calls so the paint cannot be optimised away.
class NullCanvas final : public Canvas {
  public:
    // Each drawing call adds one to the counter; Text adds its length instead, so the count grows
    // with the text drawn.
    void FillRect(const Rect&, Color) override { ++calls; }
    void FrameRect(const Rect&, const Pen&) override { ++calls; }
    void Line(Point, Point, const Pen&) override { ++calls; }
    void Text(Point, std::string_view text, const TextStyle&) override { calls += text.size(); }
    void DrawIcon(Point, Icon) override { ++calls; }
    void PushClip(const Rect&) override { ++calls; }
    void PopClip() override { ++calls; }
    // A width is counted, not measured: characters times the average width, so "EMPLOYEE 0042" at
    // the fallback width is 13 * 7 = 91.
    int TextWidth(std::string_view text, const Font& font) override {
        return static_cast<int>(text.size()) * AverageCharWidth(font);
    }
    // A font with no width set falls back to 7, so layout never gets zero widths.
    int AverageCharWidth(const Font& font) override { return font.width > 0 ? font.width : 7; }
    int CharHeight(const Font& font) override { return font.height; }

    // Summed over all iterations and passed to DoNotOptimize after the loop.
    size_t calls = 0;
};

// Codes and crew codes are taken with the same index, so a day gets the pair at the same position
// in both tables.
constexpr const char* kCodes[] = {"GDO", "VAC", "SIM", "RB", "LOA", "PDO"};
constexpr const char* kCrewCodes[] = {"RE", "RA", "RB", "RK", "GD", "VA"};

// Every field comes from the index, so each run builds the same month. Index 14 gets number 1014
// and position PU, as a multiple of 7, and is 3 days long with credit 990.
void FillSeat(TPair& seat, int index, int dayCount) {
    seat.number = 1000 + index % 9000;
    seat.position = index % 7 == 0 ? "PU" : "CA";
    seat.lengthDays = static_cast<uint8_t>(1 + index % 4);
    seat.reportTime = 300 + (index * 37) % 600;
    seat.releaseTime = 900 + (index * 53) % 500;
    seat.totalCredit = 330 * seat.lengthDays;
    seat.route = "YULYOWYHZ";
    seat.displayText = index % 11 == 0 ? "FRENCH PAIRING" : "";
    for (int d = 0; d < dayCount; ++d) {
        // Every fourth day, shifted by the seat index, gets operates value 2, so the seat-days
        // spread evenly over the period.
        seat.operates[static_cast<size_t>(d)] = (d + index) % 4 == 0 ? 2 : 0;
        seat.dayType[static_cast<size_t>(d)] = (d + index) % 9 == 0 ? 1 + index % 3 : 0;
    }
}

// Pairings with a free day between them, a toolbox code or a request in
// some gaps, rule marks and texts on every line.
void FillRow(TSchedule& schedule, int row) {
    TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    employee.name = Format("EMPLOYEE %04d", row);
    employee.employeeNumber = 100000 + row;
    employee.specialQualification = row % 5;
    employee.ageMedFlags = row % 4;
    employee.trainee = row % 13 == 0 ? 1 : 0;
    employee.maxBlockOverride = row % 17 == 0 ? 4400 : 0;
    employee.bidText = row % 3 == 0 ? "SIM: 12 TBANK: 00.0" : "PREFER YHZ";
    employee.illegalitiesText = row % 19 == 0 ? "REST <-+" : "";
    employee.warningsText = row % 7 == 0 ? "60/7+" : "";
    employee.blockHours = static_cast<int8_t>(60 + row % 30);
    employee.blockMinutes = static_cast<int8_t>(row % 60);
    employee.legalCheckIn = row % 6 == 0 ? 600 : 0;
    employee.searchMarks.matches = row % 2 == 0 ? 1 : 0;
    // The first day cycles with row % 3 and the first seat steps three per row, so neighbouring
    // rows fill different days with different seats.
    int day = row % 3;
    int seat = (row * 3) % kMaxPairings;
    // The walk goes 20 days past the period's end, so rows hold entries beyond it as well.
    while (day < schedule.dayCount + 20) {
        const auto d = static_cast<size_t>(day);
        // When day plus row is a multiple of 5, the day gets a toolbox code, and the walk leaves
        // the next day free. Row 3 holds seats 9 and 10 and then reaches day 7, which gets LOA
        // with crew code GD.
        if ((day + row) % 5 == 0) {
            employee.dayPairing[d] = kDayToolbox;
            employee.dayCode[d] = kCodes[(day + row) % 6];
            employee.dayCrewCode[d] = kCrewCodes[(day + row) % 6];
            employee.dayOffRequest[d] = static_cast<uint8_t>(day % 3 == 0 ? 13 : 0);
            day += 2;
            continue;
        }
        employee.dayPairing[d] = seat;
        employee.dayLocked[d] = static_cast<uint8_t>(day % 4 == 0);
        employee.dayIllegal[d] = static_cast<uint8_t>((day + row) % 23 == 0);
        employee.dayWarning[d] = static_cast<uint8_t>((day + row) % 11 == 0);
        // The day right after the pairing gets a day-off request, and the next pairing starts on
        // the day after that.
        const int length = schedule.pairings[static_cast<size_t>(seat)].lengthDays;
        employee.dayOffRequest[static_cast<size_t>(day + length)] = 25;
        seat = (seat + 1) % kMaxPairings;
        day += length + 1;
    }
}

// A new month is built for each benchmark run: every seat and row filled, rows in roster order,
// and a day balance cycling from -2 to 2.
std::unique_ptr<TSchedule> FullMonth() {
    QuietDesktop desktop;
    auto schedule = std::make_unique<TSchedule>();
    schedule->SetPeriod(Date::FromDmy(1, 5, 2027), Date::FromDmy(31, 5, 2027), desktop);
    schedule->fileKind = FileKind::Final;
    schedule->lastPairing = kMaxPairings - 1;
    for (int s = 0; s < kMaxPairings; ++s) {
        FillSeat(schedule->pairings[static_cast<size_t>(s)], s, schedule->dayCount);
    }
    schedule->employeeCount = kMaxEmployees;
    for (int r = 0; r < kMaxEmployees; ++r) {
        FillRow(*schedule, r);
        schedule->rowOrder[static_cast<size_t>(r)] = r;
    }
    schedule->displayedRows = kMaxEmployees;
    for (int d = 0; d < schedule->dayCount; ++d) {
        schedule->dayBalance[static_cast<size_t>(d)] = d % 5 - 2;
    }
    // Block limits in minutes: 85 and 65 hours.
    schedule->setup[kMaxBlockCredit] = 85 * 60;
    schedule->setup[kMinBlockCredit] = 65 * 60;
    schedule->setup[kDaysOffBlockHolder] = 10;
    schedule->setup[kDaysOffReserve] = 12;
    return schedule;
}

// The layout is computed against the null canvas, so its sizes come from NullCanvas's character
// widths.
BoardView BuiltView(Canvas& canvas) {
    BoardView view;
    view.boardBuilt = true;
    view.xPadding = 9;
    view.yPadding = 5;
    view.showGrid = true;
    view.searchText = "EMPLOYEE";
    LayoutBoard(view, canvas);
    return view;
}

void Repaint(benchmark::State& state, bool lastMonth) {
    const std::unique_ptr<TSchedule> schedule = FullMonth();
    NullCanvas canvas;
    BoardView view = BuiltView(canvas);
    view.lastMonthView = lastMonth;
    // Scrolled into the middle of the roster: every visible row is a full line.
    view.firstRow = static_cast<int>(state.range(0));
    // The screen rectangle starts at the view's scroll position, so the paint covers exactly one
    // 1920 by 1080 screen at that row.
    const Rect screen{view.ScrollX(), view.ScrollY(), view.ScrollX() + 1920, view.ScrollY() + 1080};
    for (auto _ : state) {
        PaintBoard(*schedule, view, canvas, screen);
    }
    benchmark::DoNotOptimize(canvas.calls);
}

void BoardPaint(benchmark::State& state) {
    Repaint(state, false);
}

void BoardPaintLastMonth(benchmark::State& state) {
    Repaint(state, true);
}

}  // namespace

BENCHMARK(BoardPaint)->Arg(0)->Arg(500)->Arg(990)->Unit(benchmark::kMillisecond);
// The last-month view is measured only from row 500.
BENCHMARK(BoardPaintLastMonth)->Arg(500)->Unit(benchmark::kMillisecond);
