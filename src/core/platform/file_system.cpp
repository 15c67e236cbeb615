#include "core/platform/file_system.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tallow {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a rename inside `folder` durable.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Reads the open file `fd`, whose status is `info`, to its end.
bool ReadOpenFile(int fd, const struct stat& info, std::string& contents) {
    // The size is only a hint: a file that grows or shrinks while it is read
    // is read to its real end.
    std::string buffer(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1, '\0');
    size_t filled = 0;
    while (true) {
        if (filled == buffer.size()) {
            buffer.resize(buffer.size() * 2);
        }
        ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    buffer.resize(filled);
    contents = std::move(buffer);
    return true;
}

// The file at `path` opened for reading, with its status; -1 when it cannot
// be opened or is a folder.
int OpenForReading(const std::string& path, struct stat& info) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True for the file systems of the machine's own disks and memory, whose
// files only programs on this machine can change.
bool OnLocalDisk(int fd) {
    constexpr std::array<unsigned long, 4> kLocalKinds = {
        0xEF53,      // ext2/3/4
        0x58465342,  // xfs
        0x9123683E,  // btrfs
        0x01021994,  // tmpfs
    };
    struct statfs kind {};
    if (::fstatfs(fd, &kind) != 0) {
        return false;
    }
    const auto type = static_cast<unsigned long>(kind.f_type);
    return std::find(kLocalKinds.begin(), kLocalKinds.end(), type) != kLocalKinds.end();
}

// The regular file `fd` mapped whole, or null when it is empty, not on a
// local disk or cannot be mapped.
std::shared_ptr<const void> MapWhole(int fd, const struct stat& info) {
    if (!S_ISREG(info.st_mode) || info.st_size <= 0 || !OnLocalDisk(fd)) {
        return nullptr;
    }
    const auto size = static_cast<size_t>(info.st_size);
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) {
        return nullptr;
    }
    return std::shared_ptr<const void>(
        at, [size](const void* mapped) { ::munmap(const_cast<void*>(mapped), size); });
}

}  // namespace

bool FileSystem::ReadFileBytes(const std::string& path, FileBytes& contents) {
    std::string text;
    if (!ReadFile(path, text)) {
        contents = FileBytes();
        return false;
    }
    contents = FileBytes(std::move(text));
    return true;
}

bool LocalFileSystem::ReadFile(const std::string& path, std::string& contents) {
    contents.clear();
    struct stat info {};
    int fd = OpenForReading(path, info);
    if (fd < 0) {
        return false;
    }
    const bool ok = ReadOpenFile(fd, info, contents);
    ::close(fd);
    return ok;
}

bool LocalFileSystem::ReadFileBytes(const std::string& path, FileBytes& contents) {
    contents = FileBytes();
    struct stat info {};
    int fd = OpenForReading(path, info);
    if (fd < 0) {
        return false;
    }
    // The mapping stays valid once the file is closed.
    if (std::shared_ptr<const void> mapping = MapWhole(fd, info)) {
        ::close(fd);
        const std::string_view bytes(static_cast<const char*>(mapping.get()),
                                     static_cast<size_t>(info.st_size));
        contents = FileBytes(bytes, std::move(mapping));
        return true;
    }
    std::string text;
    const bool ok = ReadOpenFile(fd, info, text);
    ::close(fd);
    if (ok) {
        contents = FileBytes(std::move(text));
    }
    return ok;
}

WriteStatus LocalFileSystem::WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::filesystem::path target(path);
    std::string temp_template = path + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp_template.data());
    if (fd < 0) {
        return WriteStatus::CannotCreate;
    }
    // mkstemp creates the file readable by the owner only; give it the usual
    // permissions of a new document.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, static_cast<mode_t>(0666 & ~mask));

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        ok = ::rename(temp_template.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temp_template.c_str());
        return WriteStatus::WriteFailed;
    }
    SyncFolder(target.parent_path());
    return WriteStatus::Ok;
}

bool LocalFileSystem::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool LocalFileSystem::MakeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool LocalFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

FileSystem& LocalFiles() {
    static LocalFileSystem files;
    return files;
}

}  // namespace tallow
