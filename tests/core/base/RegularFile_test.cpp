#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/RegularFile.hpp"
#include "support/TempFolder.hpp"
#include "support/WriteFaults.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;

class PrivateFileTest : public ::testing::Test {
protected:
    // A file as its owner would leave it, whatever the umask of the test.
    fs::path privateFile(const std::string& name, mode_t mode = 0644) {
        const fs::path file = folder_.write(name, "contents");
        EXPECT_EQ(::chmod(file.c_str(), mode), 0);
        return file;
    }

    testing::TempFolder folder_{"private-file"};
};

TEST_F(PrivateFileTest, ReadsOnlyWhatNobodyElseCouldHavePutThere) {
    const fs::path own = privateFile("own");
    const fs::path fifo = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(own, folder_ / "link");
    struct Case {
        fs::path path;
        const char* error;
    };
    const Case cases[] = {
        {own, ""},
        {privateFile("read-only", 0400), ""},
        {privateFile("group-writable", 0664), "writable by other users"},
        {privateFile("world-writable", 0646), "writable by other users"},
        // A link is not followed, even to a file that would pass.
        {folder_ / "link", "is a symbolic link"},
        // Neither blocks: a FIFO without a writer, a device.
        {fifo, "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder_.path(), "is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const FileReadResult read = readPrivateRegularFile(c.path, 100);
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_EQ(read.contents.has_value(), *c.error == '\0') << c.path;
        EXPECT_EQ(privateRegularFileExists(c.path), *c.error == '\0') << c.path;
    }
    EXPECT_EQ(readPrivateRegularFile(own, 100).contents, "contents");
    EXPECT_EQ(readPrivateRegularFile(own, 7).error, "file is too large");
    EXPECT_FALSE(privateRegularFileExists(folder_ / "missing"));
    EXPECT_FALSE(readPrivateRegularFile(folder_ / "missing", 100).error.empty());
    // The ordinary reader follows the link.
    EXPECT_EQ(readRegularFile(folder_ / "link", 100).contents, "contents");
}

TEST_F(PrivateFileTest, AFileOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user; ownership is not tested";
    const fs::path planted = privateFile("planted");
    ASSERT_EQ(::chown(planted.c_str(), 4242, 4242), 0);
    EXPECT_EQ(readPrivateRegularFile(planted, 100).error, "not owned by you or by root");
    EXPECT_FALSE(privateRegularFileExists(planted));
    // Root's own files stay readable for everyone.
    ASSERT_EQ(::chown(planted.c_str(), 0, 0), 0);
    EXPECT_TRUE(privateRegularFileExists(planted));
}

class AtomicWriteTest : public ::testing::Test {
protected:
    std::vector<fs::path> filesIn(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }

    testing::TempFolder folder_{"atomic-write"};
    const std::string old_ = std::string(3000, 'o') + "\n";
};

TEST_F(AtomicWriteTest, ReplacesTheFileItNamesAndKeepsItsPermissions) {
    const fs::path file = folder_.write("report.md", old_);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    fs::create_symlink(file, folder_ / "link.md");

    EXPECT_EQ(writeFileAtomically(folder_ / "link.md", "new text\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.md"));
    EXPECT_EQ(testing::TempFolder::read(file), "new text\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    EXPECT_EQ(writeFileAtomically(folder_ / "new.md", ""), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(folder_ / "new.md"));

    // A link to a file still to be made makes it, and stays a link.
    fs::create_directories(folder_ / "kept");
    fs::create_symlink("kept/later.md", folder_ / "ahead.md");
    EXPECT_EQ(writeFileAtomically(folder_ / "ahead.md", "made\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder_ / "ahead.md"));
    EXPECT_EQ(testing::TempFolder::read(folder_ / "kept" / "later.md"), "made\n");

    // A name as long as the system allows: the new file beside it needs room for its own.
    const std::string longest = std::string(250, 'n') + ".md";
    EXPECT_EQ(writeFileAtomically(folder_ / longest, "long\n"), std::nullopt);
    EXPECT_EQ(testing::TempFolder::read(folder_ / longest), "long\n");
    EXPECT_EQ(filesIn(folder_.path()), (std::vector<fs::path>{"ahead.md", "kept", "link.md", "new.md", longest, "report.md"}));
}

TEST_F(AtomicWriteTest, AFileTheUserMayNotWriteIsNotReplaced) {
    // The folder is the user's, so a rename could replace the file: what counts is the file's own permission.
    const fs::path readOnly = folder_.write("read-only.json", old_);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    std::vector<fs::path> kept{readOnly};
    if (::geteuid() == 0) {  // only root can give a file to another user
        const fs::path theirs = folder_.write("theirs.json", old_);
        ASSERT_EQ(::chown(theirs.c_str(), 4242, 4242), 0);
        kept.push_back(theirs);
    }
    {
        testing::WithoutPermissionOverride asAnyUser;
        ASSERT_TRUE(asAnyUser.active());
        for (const fs::path& file : kept) EXPECT_EQ(writeFileAtomically(file, "new"), "Permission denied") << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_EQ(testing::TempFolder::read(file), old_) << file;
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        if (file != readOnly) {
            EXPECT_EQ(info.st_uid, 4242u) << "still the other user's";
        }
    }
    EXPECT_EQ(filesIn(folder_.path()).size(), kept.size());
}

TEST_F(AtomicWriteTest, AWriteThatFailsLeavesTheOldFileByteForByte) {
    const fs::path file = folder_.write("snapshot.json", old_);
    const std::string longer(8000, 'n');
    {  // Past the file size limit, the write fails part way, as on a full disk.
        testing::FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(writeFileAtomically(file, longer), "File too large");
        // Shorter than the limit, and so written.
        EXPECT_EQ(writeFileAtomically(folder_ / "short.json", "{}"), std::nullopt);
    }
    EXPECT_EQ(testing::TempFolder::read(file), old_);
    EXPECT_EQ(filesIn(folder_.path()), (std::vector<fs::path>{"short.json", "snapshot.json"}));

    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    fs::create_directories(folder_ / "folder");
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        // Neither opened: a FIFO would hold the writer until a reader came.
        {folder_ / "pipe", "not a regular file"},
        {folder_ / "folder", "is a folder, not a file"},
        {folder_ / "snapshot.json" / "inside.json", "Not a directory"},
        {folder_ / "missing" / "inside.json", "No such file or directory"},
    };
    for (const Case& c : cases) EXPECT_EQ(writeFileAtomically(c.path, longer), c.reason) << c.path;
    EXPECT_EQ(testing::TempFolder::read(file), old_);
    EXPECT_EQ(filesIn(folder_.path()), (std::vector<fs::path>{"folder", "pipe", "short.json", "snapshot.json"}));
    EXPECT_TRUE(fs::is_empty(folder_ / "folder"));
}

TEST_F(AtomicWriteTest, AFolderTheUserMayNotWriteStopsTheSave) {
    const fs::path locked = folder_ / "locked";
    fs::create_directories(locked);
    const fs::path file = folder_.write("locked/kept.txt", old_);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    {
        // As root too: the permissions count for this thread.
        testing::WithoutPermissionOverride asAnyUser;
        ASSERT_TRUE(asAnyUser.active());
        EXPECT_EQ(writeFileAtomically(file, "new"), "Permission denied");
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
    EXPECT_EQ(testing::TempFolder::read(file), old_);
    EXPECT_EQ(filesIn(locked), std::vector<fs::path>{"kept.txt"});
}

}  // namespace
}  // namespace orvanescope
