#include "core/platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/memory_files.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::TempFolder;

TEST(LocalFileSystemTest, WritesAtomicallyAndReadsBackEveryByte) {
    TempFolder folder;
    const std::string path = folder / "month.jx2";
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7);
    }
    ASSERT_EQ(LocalFiles().WriteFileAtomically(path, bytes), WriteStatus::Ok);
    std::string read;
    ASSERT_TRUE(LocalFiles().ReadFile(path, read));
    EXPECT_EQ(read, bytes);

    ASSERT_EQ(LocalFiles().WriteFileAtomically(path, ""), WriteStatus::Ok);
    ASSERT_TRUE(LocalFiles().ReadFile(path, read));
    EXPECT_TRUE(read.empty());
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(LocalFileSystemTest, ReadRefusesMissingFilesAndFolders) {
    TempFolder folder;
    std::string read = "stale";
    EXPECT_FALSE(LocalFiles().ReadFile(folder / "missing.txt", read));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(LocalFiles().ReadFile(folder.Path().string(), read));
}

// The bytes for a parse: the same bytes as ReadFile, whether the file is
// mapped (a regular file with bytes) or read (an empty file, a file whose
// size the system does not know), and refused where ReadFile refuses.
TEST(LocalFileSystemTest, FileBytesAreTheBytesReadFileReads) {
    TempFolder folder;
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 13);
    }
    const std::string full = folder / "month.jx2";
    const std::string empty = folder / "empty.jx2";
    ASSERT_EQ(LocalFiles().WriteFileAtomically(full, bytes), WriteStatus::Ok);
    ASSERT_EQ(LocalFiles().WriteFileAtomically(empty, ""), WriteStatus::Ok);
    // Its size reads as 0 but it has bytes.
    const std::string sizeless = "/proc/self/cmdline";
    for (const std::string& path : {full, empty, sizeless}) {
        std::string read;
        ASSERT_TRUE(LocalFiles().ReadFile(path, read)) << path;
        FileBytes contents(std::string("stale"));
        ASSERT_TRUE(LocalFiles().ReadFileBytes(path, contents)) << path;
        EXPECT_TRUE(contents.View() == read) << path;
    }
    FileBytes contents;
    ASSERT_TRUE(LocalFiles().ReadFileBytes(full, contents));
    EXPECT_TRUE(contents.View() == bytes);

    // Copies share the bytes, which outlive the original and the file itself.
    FileBytes copy = contents;
    contents = FileBytes();
    ASSERT_EQ(LocalFiles().WriteFileAtomically(full, "replaced"), WriteStatus::Ok);
    EXPECT_TRUE(copy.View() == bytes);
    EXPECT_TRUE(contents.View().empty());

    FileBytes refused(std::string("stale"));
    EXPECT_FALSE(LocalFiles().ReadFileBytes(folder / "missing.txt", refused));
    EXPECT_TRUE(refused.View().empty());
    EXPECT_FALSE(LocalFiles().ReadFileBytes(folder.Path().string(), refused));
}

// A file system that only reads whole texts gets the bytes through ReadFile.
TEST(FileSystemTest, FileBytesComeFromReadFileByDefault) {
    testing::MemoryFiles files;
    files.files["month.jx2"] = std::string("\x3A\x01\x01\0\0 bytes", 10);
    FileBytes contents;
    ASSERT_TRUE(files.ReadFileBytes("month.jx2", contents));
    EXPECT_EQ(contents.View(), files.files["month.jx2"]);
    // The text is owned: the file may change while the bytes are in use.
    files.files["month.jx2"] = "changed";
    EXPECT_EQ(contents.View(), std::string_view("\x3A\x01\x01\0\0 bytes", 10));
    EXPECT_FALSE(files.ReadFileBytes("other.jx2", contents));
    EXPECT_TRUE(contents.View().empty());
}

TEST(LocalFileSystemTest, WriteIntoAMissingFolderLeavesNothingBehind) {
    TempFolder folder;
    EXPECT_EQ(LocalFiles().WriteFileAtomically(folder / "no/such/folder/month.jx2", "data"),
              WriteStatus::CannotCreate);
    EXPECT_FALSE(LocalFiles().Exists(folder / "no"));
}

TEST(LocalFileSystemTest, MakesFoldersAndRenames) {
    TempFolder folder;
    const std::string nested = folder / "a/b/c";
    EXPECT_TRUE(LocalFiles().MakeDirectories(nested));
    EXPECT_TRUE(LocalFiles().MakeDirectories(nested)) << "an existing folder is fine";
    TempFolder::Write(nested + "/old.txt", "log");
    EXPECT_TRUE(LocalFiles().Rename(nested + "/old.txt", nested + "/new.txt"));
    EXPECT_FALSE(LocalFiles().Exists(nested + "/old.txt"));
    EXPECT_EQ(TempFolder::Read(nested + "/new.txt"), "log");
}

}  // namespace
}  // namespace tallow
