#pragma once
// Files in memory whose writes fail for the paths that contain a given text,
// so that a command can be stopped at one particular file.

#include <string>
#include <string_view>

#include "support/memory_files.h"

namespace tallow::testing {

class FailingFiles final : public FileSystem {
  public:
    bool ReadFile(const std::string& path, std::string& contents) override {
        return files.ReadFile(path, contents);
    }
    WriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes) override {
        if (!failingPath.empty() && path.find(failingPath) != std::string::npos) {
            return failWith;
        }
        return files.WriteFileAtomically(path, bytes);
    }
    bool Exists(const std::string& path) override { return files.Exists(path); }
    bool MakeDirectories(const std::string& path) override { return files.MakeDirectories(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return files.Rename(from, to);
    }

    MemoryFiles files;
    std::string failingPath;  // empty: nothing fails
    WriteStatus failWith = WriteStatus::CannotCreate;
};

}  // namespace tallow::testing
