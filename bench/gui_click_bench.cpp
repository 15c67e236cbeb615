// BoardClick on screen: from the mouse release that assigns the pairing
// selected in the pairings window to the end of the repaint it causes (the
// employee's row, the header's day balance, the pairings window), on the
// real frame at 1920 x 1080 on Qt's offscreen platform with a full-capacity
// month; beside it a full repaint of the same board widget.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "core/board/board_window.h"
#include "core/files/schedule_file.h"
#include "core/platform/clock.h"
#include "core/platform/file_system.h"
#include "core/rules/assignment.h"
#include "core/rules/undo.h"
#include "gui/board_widget.h"
#include "gui/main_frame.h"
#include "gui_bench_month.h"
#include "support/quiet_desktop.h"

namespace {

using namespace tallow;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// Every tenth open seat start stays open for the clicks.
constexpr int kKeepOpen = 10;

struct Click {
    int seat;
    int day;
    int row;
};

// The frame on the full month, its settings and file in a folder of its own.
class ClickFrame {
  public:
    ClickFrame() : folder_(std::filesystem::temp_directory_path() / Name()) {
        std::filesystem::create_directories(folder_);
    }
    ~ClickFrame() {
        frame_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    bool Open() {
        std::unique_ptr<TSchedule> month = bench::FullMonth(kKeepOpen);
        if (!month) {
            return false;
        }
        month->boardBuilt = 1;
        const std::optional<std::string> bytes =
            ScheduleBytes(*month, FileKind::Working, {.pairings = true, .toolbox = false});
        const std::string path = folder_ / "full.jx2";
        std::ofstream(path, std::ios::binary) << bytes.value_or("");
        const std::string config = folder_ / "config/tallow.ini";
        frame_ = std::make_unique<MainFrame>(
            desktop_, LocalFiles(), clock_,
            FramePaths{config, config, folder_ / "state", folder_.string()});
        frame_->resize(kScreenWidth, kScreenHeight);
        frame_->show();
        frame_->Start(path);
        QApplication::processEvents();
        return frame_->Board().BoardBuilt();
    }

    MainFrame& Frame() { return *frame_; }

  private:
    static std::string Name() { return "tallow_click_bench_" + std::to_string(::getpid()); }

    std::filesystem::path folder_;
    QuietDesktop desktop_;
    FixedClock clock_{DateTime{Date::FromDmy(3, 7, 2025), 14, 5}};
    std::unique_ptr<MainFrame> frame_;
};

// Open seat starts with a line that is free from the day before to the day
// after the trip and that takes the seat without a question: each is tried
// once and undone, so that every timed click assigns.
std::vector<Click> Clicks(BoardWindow& board, size_t wanted) {
    const TSchedule& schedule = board.Schedule();
    std::vector<Click> clicks;
    for (int s = 0; s <= schedule.lastPairing && clicks.size() < wanted; ++s) {
        const TPair& seat = schedule.pairings[static_cast<size_t>(s)];
        for (int d = 1; d + seat.lengthDays < schedule.PeriodDays(); ++d) {
            if (std::abs(seat.operates[static_cast<size_t>(d)]) != kOperatesOpen) {
                continue;
            }
            for (int r = static_cast<int>(clicks.size() * 7) % schedule.employeeCount;
                 r < schedule.employeeCount; ++r) {
                const TPilot& employee = schedule.employees[static_cast<size_t>(r)];
                bool free = employee.employeeNumber > 0 && employee.reserveBidder == 0;
                for (int t = d - 1; free && t <= d + seat.lengthDays; ++t) {
                    free = employee.dayPairing[static_cast<size_t>(t)] == kDayFree;
                }
                if (free) {
                    EditContext context = board.Context();
                    if (AssignPairing(context, r, s, d, false) == AssignResult::Placed) {
                        Undo(context);
                        clicks.push_back({s, d, r});
                    }
                    break;
                }
            }
            break;
        }
    }
    return clicks;
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BoardClickAssign(benchmark::State& state) {
    ClickFrame setup;
    if (!setup.Open()) {
        state.SkipWithError("the full-capacity month could not be opened");
        return;
    }
    MainFrame& frame = setup.Frame();
    BoardWindow& board = frame.Board();
    BoardWidget& area = frame.BoardArea();
    const std::vector<Click> clicks = Clicks(board, 200);
    QApplication::processEvents();
    if (clicks.empty()) {
        state.SkipWithError("no open seat to assign");
        return;
    }
    size_t next = 0;
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Click& click = clicks[next++ % clicks.size()];
        BoardView& view = board.View();
        // The row sits below the pairings window, in view.
        view.firstRow = std::max(click.row - 14, 0);
        view.firstColumn = 0;
        area.Relayout();
        board.Tools().LeaveAssignMode();
        board.Selection().selectedPair = click.seat;
        board.Selection().selectedDay = click.day;
        const QPoint at(view.namesWidth + click.day * view.dayWidth + view.dayWidth / 2,
                        view.headerHeight + (click.row - view.firstRow) * view.rowHeight +
                            view.rowHeight / 2 + 2);
        SendMouse(area.viewport(), QEvent::MouseButtonPress, at);
        QApplication::processEvents();
        state.ResumeTiming();

        SendMouse(area.viewport(), QEvent::MouseButtonRelease, at);
        QApplication::processEvents();

        state.PauseTiming();
        const auto& employee = board.Schedule().employees[static_cast<size_t>(click.row)];
        if (employee.dayPairing[static_cast<size_t>(click.day)] == click.seat) {
            ++placed;
            board.Execute(cmd::kUndo);
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["placed"] = benchmark::Counter(placed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BoardClickAssign)->Unit(benchmark::kMillisecond)->Iterations(200);

void BoardRepaintFullScreenWidget(benchmark::State& state) {
    ClickFrame setup;
    if (!setup.Open()) {
        state.SkipWithError("the full-capacity month could not be opened");
        return;
    }
    BoardWidget& area = setup.Frame().BoardArea();
    for (auto _ : state) {
        area.viewport()->repaint();
    }
    state.counters["width"] = area.viewport()->width();
    state.counters["height"] = area.viewport()->height();
}
BENCHMARK(BoardRepaintFullScreenWidget)->Unit(benchmark::kMillisecond);

}  // namespace
