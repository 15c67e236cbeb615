#pragma once
// The start-up and end of the program that are not windowing: the last-resort
// handler at the process entry, the single-instance rule, the file named on
// the command line, a refused timer, the frame's caption and the time-bank
// text the frame starts with.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tallow {

class Desktop;

inline constexpr std::string_view kFrameCaption = "Tallowbright";
inline constexpr std::string_view kInitialTimeBankText = " TB 000:00";
inline constexpr int kTimerPeriodMs = 30000;

// Runs the program; if an exception reaches here, shows "Tallowbright"
// captioned "Exception" and returns -1.
int RunGuarded(Desktop& desktop, const std::function<int()>& run);

// When another instance holds the lock: "Tallowbright is Currently Running"
// and the exit code 0; none when this instance may run.
std::optional<int> RefuseSecondInstance(bool anotherInstanceRunning, Desktop& desktop);

// The schedule file named by the first argument: at least 2 characters,
// with one pair of surrounding double quotes removed; none otherwise.
std::optional<std::string> CommandLineFile(std::string_view argument);
std::optional<std::string> CommandLineFile(int argc, const char* const* argv);

// The platform gave no timer: "Could not get a Windows Timer" and the exit code 1.
int TimerRefused(Desktop& desktop);

}  // namespace tallow
