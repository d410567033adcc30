#include "core/snapshot/SnapshotFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace orvanescope {

namespace {

std::string systemReason(int error) { return std::generic_category().message(error); }

std::string refusal(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    return "not a regular file";
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileReadResult readRegularFile(const std::filesystem::path& path, std::size_t maximumSize) {
    try {
        // Look before opening: opening some devices has effects of its own.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return {std::nullopt, systemReason(errno)};
        if (!S_ISREG(info.st_mode)) return {std::nullopt, refusal(info.st_mode)};

        // Non-blocking, so that a FIFO swapped in after the check cannot hang the caller.
        int fd = -1;
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return {std::nullopt, systemReason(errno)};
        const FileDescriptor file(fd);

        if (::fstat(file.get(), &info) != 0) return {std::nullopt, systemReason(errno)};
        if (!S_ISREG(info.st_mode)) return {std::nullopt, refusal(info.st_mode)};
        if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maximumSize) {
            return {std::nullopt, "file is too large"};
        }

        // Read to the end rather than trusting the size: the file may grow.
        std::string contents;
        contents.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t filled = 0;
        for (;;) {
            if (filled == contents.size()) {
                if (contents.size() > maximumSize) return {std::nullopt, "file is too large"};
                contents.resize(std::min(contents.size() * 2 + 4096, maximumSize + 1));
            }
            const ssize_t got = ::read(file.get(), contents.data() + filled, contents.size() - filled);
            if (got < 0) {
                if (errno == EINTR) continue;
                return {std::nullopt, systemReason(errno)};
            }
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        if (filled > maximumSize) return {std::nullopt, "file is too large"};
        contents.resize(filled);
        return {std::move(contents), {}};
    } catch (...) {
        return {std::nullopt, "the file could not be read"};
    }
}

SnapshotReadResult readSnapshotFile(const std::filesystem::path& path) {
    FileReadResult file = readRegularFile(path, maximumSnapshotFileSize);
    if (!file.contents) return {std::nullopt, std::move(file.error)};
    return WiFiEnvironmentSnapshot::decode(*file.contents);
}

}  // namespace orvanescope
