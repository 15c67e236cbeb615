#pragma once
// Runs the built tallowbright-cli with its settings, home and state folders
// inside a temporary folder, and keeps what it printed.

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tallow::testing {

struct CliResult {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

class CliRunner {
  public:
    CliRunner();

    CliResult Run(const std::vector<std::string>& args) const;
    // Starts the program with pipes to its standard input and from its
    // standard output; the caller waits for it. Pid -1 when it did not start.
    struct Process {
        int pid = -1;
        int input = -1;   // write end
        int output = -1;  // read end
    };
    Process Start(const std::vector<std::string>& args) const;

    // A path inside the runner's temporary folder.
    std::string Path(const std::string& name) const { return folder_ / name; }
    std::string ConfigFolder() const { return Path("config"); }
    std::string HomeFolder() const { return Path("home"); }

  private:
    TempFolder folder_;
};

// The lines of a text, without their "\n".
std::vector<std::string> Lines(const std::string& text);

}  // namespace tallow::testing
