#pragma once
// The journal's file on disk: created with its header, appended to, and each
// append made durable (written through to the disk) before it returns. The
// file is kept ahead of its records with written zeros, so that an append
// overwrites blocks the disk already holds and its sync need not wait for
// the file system's own journal; a zero length is where the records end.

#include <string>
#include <string_view>

namespace tallow {

class JournalFile {
  public:
    JournalFile() = default;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    ~JournalFile() { Close(); }

    // Replaces any file at `path` with one holding `header`; false when it
    // cannot be written.
    bool Create(const std::string& path, std::string_view header);
    // Opens an existing journal to go on after its first `keep` bytes, which
    // drops a damaged tail.
    bool Continue(const std::string& path, size_t keep);
    // Writes the bytes at the end and waits until the disk holds them.
    bool Append(std::string_view bytes);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Bytes of the header and the records.
    size_t Length() const { return size_; }
    const std::string& Path() const { return path_; }

  private:
    // Writes zeros up to `end` beyond what the file holds, and syncs it.
    bool ReserveTo(size_t end);

    int fd_ = -1;
    size_t reserved_ = 0;  // bytes the file holds, zeros after the records
    size_t size_ = 0;      // bytes of whole records and the header
    std::string path_;
};

}  // namespace tallow
