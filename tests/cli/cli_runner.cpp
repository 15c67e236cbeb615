/*
 * Launches the CLI program at TALLOW_CLI_PATH with posix_spawn in one of two ways. Run waits for
 * the program to end, then reads back its exit status and the standard output and error that were
 * sent to files in the runner's temporary folder. Start instead returns pipes to the program's
 * standard input and from its standard output, and leaves the waiting to the caller. Both ways
 * build the argument list and the environment the same way: Environment copies the test process's
 * variables but points the config, home and XDG folders into the temporary folder, and Pointers
 * turns the strings into the null-ended char* arrays that posix_spawn takes. The constructor
 * creates the home folder before any launch.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace tallow::testing {
namespace {

// The process's environment with the program's folders moved into the test's.
std::vector<std::string> Environment(const CliRunner& runner) {
    // These four variables are replaced. Any inherited entry that starts with one of these names
    // plus "=" is dropped and the new value is appended, so each appears once; for example an
    // inherited "HOME=/root" is skipped and "HOME=<folder>/home" is added.
    const std::vector<std::pair<std::string, std::string>> moved = {
        {"TALLOW_CONFIG_DIR", runner.ConfigFolder()},
        {"HOME", runner.HomeFolder()},
        {"XDG_CONFIG_HOME", runner.HomeFolder() + "/.config"},
        {"XDG_STATE_HOME", runner.HomeFolder() + "/.local/state"}};
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        bool replaced = false;
        for (const auto& [name, value] : moved) {
            // rfind from position 0 can only match at the start, so this is a prefix test; the "="
            // keeps a variable such as HOMEDIR from counting as HOME.
            replaced |= variable.rfind(name + "=", 0) == 0;
        }
        if (!replaced) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : moved) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

// The pointers point into the strings of texts, so texts must outlive the spawn call and must not
// be resized before it. The trailing nullptr ends the array, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

CliRunner::CliRunner() {
    std::filesystem::create_directories(HomeFolder());
}

CliRunner::Process CliRunner::Start(const std::vector<std::string>& args) const {
    // argv[0] is the program path itself, and posix_spawn also uses it as the file to run, with no
    // PATH search.
    std::vector<std::string> argv{TALLOW_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment(*this);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);
    int toChild[2];
    int fromChild[2];
    Process process;
    // O_CLOEXEC keeps the parent's pipe ends out of the child, which gets only the descriptors
    // dup2'd onto 0 and 1; otherwise the child would hold its own input's write end and never see
    // end of file.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make pipes";
        return process;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads standard input from toChild's read end and writes standard output into
    // fromChild's write end; standard error is inherited from the test process.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The child's ends were closed just above, so reads from fromChild[0] reach end of file once
    // the child exits. If the spawn failed, the parent's ends are closed as well and the default
    // Process, with pid -1, is returned.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return process;
    }
    // The caller owns the returned pid and both descriptors: input is the write end and output is
    // the read end.
    return {pid, toChild[1], fromChild[0]};
}

CliResult CliRunner::Run(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{TALLOW_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment(*this);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);

    // Output and error go to files, truncated on each launch, so waiting before reading cannot
    // leave the child stuck on a full buffer; a later Run in the same runner overwrites these
    // files.
    const std::string outPath = Path("stdout.txt");
    const std::string errPath = Path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    CliResult result;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        return result;
    }
    int waitStatus = 0;
    // This blocks until the child ends. A child stopped by a signal fails WIFEXITED and so gives
    // status -1.
    waitpid(pid, &waitStatus, 0);
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    result.out = TempFolder::Read(outPath);
    result.err = TempFolder::Read(errPath);
    return result;
}

// getline drops each "\n". A last line without "\n" still counts, and a trailing "\n" adds no
// empty line, so "a\nb\n" gives {"a", "b"} and "" gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tallow::testing
