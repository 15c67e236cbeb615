// BoardPaint on screen: one full repaint of a full-capacity month (1000
// employees, 3000 seats, every open seat handed out) at 1920 x 1080 through
// the QPainter canvas on an image, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "core/board/board_layout.h"
#include "core/board/board_painter.h"
#include "core/board/board_view.h"
#include "core/model/schedule.h"
#include "gui/qpainter_canvas.h"
#include "gui_bench_month.h"

namespace {

using namespace tallow;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

void BoardPaintFullScreen(benchmark::State& state) {
    const std::unique_ptr<TSchedule> schedule = bench::FullMonth();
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
