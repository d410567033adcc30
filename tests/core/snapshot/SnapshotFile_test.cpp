/*
 * Exercises reading a snapshot from disk and reading raw bytes up to a caller's limit. Each test
 * puts its input into the fixture's temporary folder and hands the path to the reader. Accepted
 * input is judged by the value returned, refused input by its error text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/snapshot/SnapshotFile.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"
#include "support/TempFolder.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;

class SnapshotFileTest : public ::testing::Test {
protected:

    fs::path write(const std::string& name, const std::string& contents) { return folder_.write(name, contents); }

    testing::TempFolder folder_{"snapshot-file"};
};

TEST_F(SnapshotFileTest, ReadsAWholeSnapshotFile) {
    const WiFiEnvironmentSnapshot original = testing::completeSnapshot();
    const SnapshotReadResult read = readSnapshotFile(write("snap.json", original.exportJSON().text.value()));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.snapshot, original);

    // This text parses as JSON, so the error comes from the decoder's type check and reaches the
    // caller with its field path.
    const SnapshotReadResult broken = readSnapshotFile(write("broken.json", "{\"timestamp\": 1}"));
    EXPECT_EQ(broken.error, "timestamp: expected a string");
}

TEST_F(SnapshotFileTest, RefusesWhatIsNotASmallRegularFile) {
    // A FIFO without a writer would block an ordinary open for ever.
    const fs::path fifo = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readSnapshotFile(fifo).error, "not a regular file");
    // A device reads as empty at once, so only a check of the file type tells it from an empty
    // file.
    EXPECT_EQ(readSnapshotFile("/dev/null").error, "not a regular file");
    EXPECT_EQ(readSnapshotFile(folder_.path()).error, "is a folder, not a file");
    EXPECT_FALSE(readSnapshotFile(folder_ / "missing.json").error.empty());
    EXPECT_FALSE(readSnapshotFile(folder_ / "missing.json").ok());

    // One byte over the limit. Blanks alone are not valid JSON either, so this error shows that
    // size is judged before content.
    const fs::path big = write("big.json", std::string(maximumSnapshotFileSize + 1, ' '));
    EXPECT_EQ(readSnapshotFile(big).error, "file is too large");
    // The limit itself is allowed; so is a link to a regular file.
    const fs::path limit = write("limit.txt", std::string(1000, 'x'));
    const FileReadResult exact = readRegularFile(limit, 1000);
    ASSERT_TRUE(exact.contents.has_value()) << exact.error;
    EXPECT_EQ(exact.contents->size(), 1000u);
    EXPECT_EQ(readRegularFile(limit, 999).error, "file is too large");
    fs::create_symlink(limit, folder_ / "link");
    EXPECT_TRUE(readRegularFile(folder_ / "link", 1000).contents.has_value());
    // An empty file is a successful read: the optional holds an empty string, whereas a failed
    // read leaves it without a value.
    EXPECT_EQ(readRegularFile(write("empty", ""), 10).contents, std::string());
}

}  // namespace
}  // namespace orvanescope
