// BoardPaint on screen: one full repaint of a full-capacity month (1000
// employees, 3000 seats, every open seat handed out) at 1920 x 1080 through
// the QPainter canvas on an image, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_view.h"
#include "core/import/absences_import.h"
#include "core/import/pairing_import.h"
#include "core/import/roster_import.h"
#include "core/import/toolbox_definitions.h"
#include "core/model/schedule.h"
#include "core/rules/build_blocks_steps.h"
#include "gui/qpainter_canvas.h"
#include "sample/sample_files.h"
#include "sample/sample_month.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Each open seat start goes to the next line free for the trip and a day
// either side of it.
void AssignOpenSeats(TSchedule& schedule) {
    const int rows = schedule.RowsInUse();
    std::vector<std::vector<bool>> taken(static_cast<size_t>(rows),
                                         std::vector<bool>(kCalendarDays, false));
    int next = 0;
    for (int s = 0; s < schedule.SeatCount() && rows > 0; ++s) {
        TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        const int length = std::max<int>(seat.lengthDays, 1);
        for (int d = 0; d < schedule.PeriodDays(); ++d) {
            int32_t& operates = seat.operates[static_cast<size_t>(d)];
            if (std::abs(operates) != kOperatesOpen) {
                continue;
            }
            const int first = std::max(d - 1, 0);
            const int last = std::min(d + length, kCalendarDays - 1);
            for (int k = 0; k < rows; ++k) {
                const int r = (next + k) % rows;
                TPilot& employee = schedule.employees[static_cast<size_t>(r)];
                std::vector<bool>& days = taken[static_cast<size_t>(r)];
                const bool free = std::none_of(days.begin() + first, days.begin() + last + 1,
                                               [](bool t) { return t; }) &&
                                  employee.dayPairing[static_cast<size_t>(d)] == kDayFree;
                if (employee.employeeNumber <= 0 || !free) {
                    continue;
                }
                employee.dayPairing[static_cast<size_t>(d)] = s;
                operates = operates < 0 ? -kOperatesAssigned : kOperatesAssigned;
                std::fill(days.begin() + d, days.begin() + std::min(d + length, kCalendarDays),
                          true);
                next = r + 1;
                break;
            }
        }
    }
}

std::unique_ptr<TSchedule> FullMonth() {
    sample::SampleOptions options;
    options.employees = 1000;
    options.pairings = 3000;
    const sample::SampleMonth month = sample::BuildSampleMonth(options);
    const std::vector<sample::SampleFile> files = sample::SampleFiles(month);
    QuietDesktop desktop;
    auto schedule = std::make_unique<TSchedule>();
    schedule->DeleteAll();
    if (files.size() != 4 || !schedule->SetPeriod(month.period.start, month.period.end, desktop)) {
        return nullptr;
    }
    schedule->scheduleTitle = month.ScheduleTitle();
    schedule->crewGroup = CrewGroup::Captains;
    if (ParseToolboxDefinitions(*schedule, files[0].text, desktop) != ToolboxParseResult::Loaded ||
        !ReadRosterExtract(*schedule, files[1].text).complete ||
        !ReadAbsencesExtract(*schedule, files[2].text, false).complete ||
        !ImportPairingText(*schedule, files[3].text, "", false, desktop).loaded) {
        return nullptr;
    }
    AssignOpenSeats(*schedule);
    BuildBlocksHooks hooks;
    if (!RunBuildBlocksSteps(*schedule, desktop, hooks).built) {
        return nullptr;
    }
    for (int r = 0; r < schedule->RowsInUse(); ++r) {
        schedule->rowOrder[static_cast<size_t>(r)] = r;
    }
    schedule->displayedRows = schedule->RowsInUse();
    return schedule;
}

void BoardPaintFullScreen(benchmark::State& state) {
    const std::unique_ptr<TSchedule> schedule = FullMonth();
    if (!schedule) {
        state.SkipWithError("the full-capacity month could not be built");
        return;
    }
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
    FontCache fonts;
    BoardView view;
    view.boardBuilt = true;
    view.xPadding = 9;
    view.yPadding = 5;
    {
        QPainter painter(&image);
        QPainterCanvas canvas(painter, fonts);
        LayoutBoard(view, canvas);
    }
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    for (auto _ : state) {
        {
            QPainter painter(&image);
            QPainterCanvas canvas(painter, fonts);
            PaintBoard(*schedule, view, canvas, screen);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = schedule->displayedRows;
    state.counters["seats"] = schedule->SeatCount();
}
BENCHMARK(BoardPaintFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
