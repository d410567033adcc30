#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/base/RegularFile.hpp"
#include "support/TempFolder.hpp"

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

}  // namespace
}  // namespace orvanescope
