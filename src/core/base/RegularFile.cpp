#include "core/base/RegularFile.hpp"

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
    if (S_ISLNK(mode)) return "is a symbolic link";
    return "not a regular file";
}

class FileDescriptor {
public:
    FileDescriptor() = default;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }

private:
    int fd_ = -1;
};

enum class Trust { anyRegularFile, privateFile };

// Opens `path` for reading into `file` and leaves its status in `info`; the
// reason for refusing it otherwise.
std::optional<std::string> openChecked(const std::filesystem::path& path, Trust trust, FileDescriptor& file,
                                       struct stat& info) {
    const bool privateFile = trust == Trust::privateFile;
    // Look before opening: opening some devices has effects of its own.
    const int looked = privateFile ? ::lstat(path.c_str(), &info) : ::stat(path.c_str(), &info);
    if (looked != 0) return systemReason(errno);
    if (!S_ISREG(info.st_mode)) return refusal(info.st_mode);

    // Non-blocking, so that a FIFO swapped in after the look cannot hang the caller.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (privateFile ? O_NOFOLLOW : 0);
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == ELOOP && privateFile ? "is a symbolic link" : systemReason(errno);
    file.reset(fd);

    // What counts is the file that was opened.
    if (::fstat(file.get(), &info) != 0) return systemReason(errno);
    if (!S_ISREG(info.st_mode)) return refusal(info.st_mode);
    if (privateFile) {
        if (info.st_uid != ::geteuid() && info.st_uid != 0) return "not owned by you or by root";
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "writable by other users";
    }
    return std::nullopt;
}

FileReadResult readChecked(const std::filesystem::path& path, std::size_t maximumSize, Trust trust) {
    try {
        FileDescriptor file;
        struct stat info {};
        if (auto refused = openChecked(path, trust, file, info)) return {std::nullopt, std::move(*refused)};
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

}  // namespace

FileReadResult readRegularFile(const std::filesystem::path& path, std::size_t maximumSize) {
    return readChecked(path, maximumSize, Trust::anyRegularFile);
}

FileReadResult readPrivateRegularFile(const std::filesystem::path& path, std::size_t maximumSize) {
    return readChecked(path, maximumSize, Trust::privateFile);
}

bool privateRegularFileExists(const std::filesystem::path& path) {
    FileDescriptor file;
    struct stat info {};
    return !openChecked(path, Trust::privateFile, file, info).has_value();
}

}  // namespace orvanescope
