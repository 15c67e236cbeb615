#pragma once
// File access behind a small interface so that tests can inject failures
// (a full disk, a folder that cannot be written).

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tallow {

// A whole file's bytes, valid as long as the object (or a copy of it) lives:
// either a text of its own or bytes that a keeper releases, such as a memory
// mapping.
class FileBytes {
  public:
    FileBytes() = default;
    explicit FileBytes(std::string text) : text_(std::move(text)) {}
    FileBytes(std::string_view bytes, std::shared_ptr<const void> keeper)
        : kept_(bytes), keeper_(std::move(keeper)) {}

    std::string_view View() const { return keeper_ ? kept_ : std::string_view(text_); }

  private:
    std::string text_;
    std::string_view kept_;
    std::shared_ptr<const void> keeper_;
};

enum class WriteStatus {
    Ok,
    CannotCreate,  // the temporary file next to the target could not be created
    WriteFailed,   // writing, flushing, syncing or renaming failed
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // False when the file cannot be opened or read.
    virtual bool ReadFile(const std::string& path, std::string& contents) = 0;
    // The same bytes for a reader that parses them and lets go: large files
    // are worth not copying. Reads them with ReadFile unless overridden.
    virtual bool ReadFileBytes(const std::string& path, FileBytes& contents);

    // Writes `bytes` to a temporary file in the target's folder, flushes and
    // syncs it, then renames it over the target. Whatever fails, the previous
    // file at `path` is left as it was.
    virtual WriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes) = 0;

    virtual bool Exists(const std::string& path) = 0;
    // Creates the folder and its parents; true when it exists afterwards.
    virtual bool MakeDirectories(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
};

// The machine's own file system.
class LocalFileSystem final : public FileSystem {
  public:
    bool ReadFile(const std::string& path, std::string& contents) override;
    // A regular file that is not empty and lies on a local disk is mapped into
    // memory, read-only and private; anything else (network and user-space
    // file systems included, whose files others may cut short at any time),
    // or a file the system cannot map, is read. A mapped file cut short by
    // another program while its bytes are in use would end this one: hold
    // them only for the parse.
    bool ReadFileBytes(const std::string& path, FileBytes& contents) override;
    WriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes) override;
    bool Exists(const std::string& path) override;
    bool MakeDirectories(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
};

// The process-wide local file system.
FileSystem& LocalFiles();

}  // namespace tallow
