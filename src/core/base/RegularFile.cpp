#include "core/base/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "core/base/NumberText.hpp"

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
    void release() { fd_ = -1; }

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

// A name for the new file beside `target` that no other writer picks at the
// same moment: hidden, so that a file left by a crash stays out of the way.
// Only the start of a long name is taken, so that the new file's name stays
// within the system's limit whenever the target's does.
std::filesystem::path temporarySibling(const std::filesystem::path& target, int attempt) {
    static std::atomic<unsigned long long> counter{0};
    constexpr std::size_t longestStem = 100;
    std::string stem = target.filename().string();
    if (stem.size() > longestStem) {
        std::size_t cut = longestStem;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        stem.resize(cut);
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = "." + stem + "." + formatInt(::getpid()) + "-" +
                             formatInt(static_cast<long long>(counter++)) + "-" + formatInt(ticks % 1000000) + "-" +
                             formatInt(attempt) + ".part";
    return target.parent_path() / name;
}

// Writes everything, or says why not; a short write is continued.
std::optional<std::string> writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return systemReason(errno);
        }
        // No progress and no error: the disk is full as far as this file goes.
        if (written == 0) return systemReason(ENOSPC);
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// Where a chain of symbolic links at `path` ends, whether or not a file is
// there yet (a link may name a file still to be made).
std::filesystem::path endOfLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {  // the kernel's own limit
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    throw std::filesystem::filesystem_error("", path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

std::optional<std::string> writeChecked(const std::filesystem::path& requested, std::string_view contents) {
    if (requested.empty()) return systemReason(ENOENT);
    // Replace the file a link names, not the link.
    const std::filesystem::path target = endOfLinks(std::filesystem::absolute(requested));
    if (target.filename().empty()) return systemReason(EISDIR);
    struct stat old {};
    bool replacing = false;
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return refusal(old.st_mode);
        // The folder's permissions would let the rename replace a file the user may not write (one made
        // read-only, another user's): it stays as it is, as it would for any writer.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return systemReason(errno);
        replacing = true;
    } else if (errno != ENOENT) {
        return systemReason(errno);
    }

    std::filesystem::path part;
    FileDescriptor file;
    for (int attempt = 0; file.get() < 0; ++attempt) {
        part = temporarySibling(target, attempt);
        // 0666 under the umask, as any new file of the user's.
        const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd >= 0) {
            file.reset(fd);
        } else if (errno != EEXIST && errno != EINTR) {
            return systemReason(errno);
        } else if (attempt >= 100) {
            return systemReason(EEXIST);
        }
    }
    // Every failure from here on takes the new file away again; the old one was never touched.
    const auto discard = [&](std::string reason) -> std::optional<std::string> {
        file.reset(-1);
        ::unlink(part.c_str());
        return reason;
    };
    if (replacing) {
        // The replacement keeps what the old file allowed, and its owner where the system lets it.
        if (::fchmod(file.get(), old.st_mode & 07777) != 0) return discard(systemReason(errno));
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            static_cast<void>(::fchown(file.get(), old.st_uid, old.st_gid));
        }
    }
    if (auto error = writeAll(file.get(), contents)) return discard(std::move(*error));
    // On the disk before the name moves, so that a crash leaves the old file or the whole new one.
    if (::fsync(file.get()) != 0 && errno != EINVAL && errno != ENOTSUP) return discard(systemReason(errno));
    // Some file systems report a failed write only here.
    const int fd = file.get();
    file.release();
    if (::close(fd) != 0 && errno != EINTR) return discard(systemReason(errno));
    if (::rename(part.c_str(), target.c_str()) != 0) return discard(systemReason(errno));
    // The rename itself reaches the disk with the folder; a folder that cannot be flushed changes nothing here.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        static_cast<void>(::fsync(folder));
        ::close(folder);
    }
    return std::nullopt;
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

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    try {
        return writeChecked(path, contents);
    } catch (const std::filesystem::filesystem_error& error) {
        return systemReason(error.code().value());
    } catch (...) {
        return "the file could not be written";
    }
}

}  // namespace orvanescope
