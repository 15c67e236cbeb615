/*
 * Holds the non-windowing start-up steps as free functions that speak through the desktop's
 * message box and hand back exit codes or the command-line file, leaving the decision to exit to
 * the caller.
 */
#include "core/app/main_frame.h"

#include <exception>

#include "core/platform/desktop.h"

namespace tallow {
namespace {

constexpr size_t kShortestArgument = 2;

}  // namespace

int RunGuarded(Desktop& desktop, const std::function<int()>& run) {
    try {
        return run();
    } catch (...) {
        ShowInfo(desktop, "Tallowbright", "Exception");
        return -1;
    }
}

std::optional<int> RefuseSecondInstance(bool anotherInstanceRunning, Desktop& desktop) {
    if (!anotherInstanceRunning) {
        return std::nullopt;
    }
    ShowInfo(desktop, "Tallowbright is Currently Running", "Tallowbright");
    return 0;
}

std::optional<std::string> CommandLineFile(std::string_view argument) {
    if (argument.size() < kShortestArgument) {
        return std::nullopt;
    }
    if (argument.front() == '"') {
        // A leading quote drops both the first and the last character, so "a.sch" in quotes gives
        // a.sch; a bare pair of quotes leaves nothing and yields none below.
        argument = argument.substr(1, argument.size() - 2);
    }
    if (argument.empty()) {
        return std::nullopt;
    }
    return std::string(argument);
}

std::optional<std::string> CommandLineFile(int argc, const char* const* argv) {
    if (argc < 2 || argv == nullptr || argv[1] == nullptr) {
        return std::nullopt;
    }
    return CommandLineFile(std::string_view(argv[1]));
}

int TimerRefused(Desktop& desktop) {
    ShowInfo(desktop, "Could not get a Windows Timer", "Tallowbright", MessageIcon::Stop);
    return 1;
}

}  // namespace tallow
