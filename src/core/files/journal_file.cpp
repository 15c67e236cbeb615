/*
 * Writes the journal file with POSIX calls. Create and Continue open it and lay down zeros ahead
 * of the records, and Append writes each record into that space and syncs its data. size_ marks
 * where the next record goes and reserved_ how far the zeros reach. ReserveTo is called so that
 * zeros stay ahead of size_ and an append usually writes only into space the file already holds.
 */
#include "core/files/journal_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tallow {
namespace {

// One mebibyte of zeros follows the header or the kept records; Append tops the zeros up to half
// this beyond its record whenever less remains.
constexpr size_t kReserveBytes = 1u << 20;

bool WriteAllAt(int fd, std::string_view bytes, size_t at) {
    // pwrite may write fewer bytes than asked, so the loop goes on from where it stopped, and a
    // call interrupted by a signal is retried.
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
        at += static_cast<size_t>(written);
    }
    return true;
}

// A new file's name survives a power cut only once its folder is synced.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) {
        folder = ".";
    }
    // A folder that cannot be opened stays unsynced, and Create still succeeds.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool JournalFile::ReserveTo(size_t end) {
    if (end <= reserved_) {
        return true;
    }
    // Only the gap from the current reserve up to `end` is written, starting at the old reserve.
    const std::string zeros(end - reserved_, '\0');
    if (!WriteAllAt(fd_, zeros, reserved_) || ::fsync(fd_) != 0) {
        return false;
    }
    reserved_ = end;
    return true;
}

bool JournalFile::Create(const std::string& path, std::string_view header) {
    Close();
    // O_TRUNC drops any earlier journal at this path.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        return false;
    }
    path_ = path;
    reserved_ = 0;
    if (!WriteAllAt(fd_, header, 0)) {
        Close();
        return false;
    }
    // reserved_ is set to the header size so that the zeros start right after the header.
    reserved_ = size_ = header.size();
    if (!ReserveTo(size_ + kReserveBytes)) {
        Close();
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool JournalFile::Continue(const std::string& path, size_t keep) {
    Close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) {
        return false;
    }
    path_ = path;
    // Whatever follows the good records (a torn one, old zeros) goes.
    if (::ftruncate(fd_, static_cast<off_t>(keep)) != 0) {
        Close();
        return false;
    }
    reserved_ = size_ = keep;
    if (!ReserveTo(size_ + kReserveBytes)) {
        Close();
        return false;
    }
    return true;
}

bool JournalFile::Append(std::string_view bytes) {
    // A closed file refuses every append.
    if (fd_ < 0 || !ReserveTo(size_ + bytes.size() + kReserveBytes / 2)) {
        return false;
    }
    if (WriteAllAt(fd_, bytes, size_) && ::fdatasync(fd_) == 0) {
        size_ += bytes.size();
        return true;
    }
    // A record written in part would hide every later one: zero it again.
    const std::string zeros(bytes.size(), '\0');
    // If even the zeroing fails the file is closed, so later appends fail instead of writing after
    // a torn record.
    if (!WriteAllAt(fd_, zeros, size_)) {
        Close();
    }
    return false;
}

void JournalFile::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace tallow
