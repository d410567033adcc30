#pragma once
// Reading a whole local file without surprises: regular files only, never
// blocking on a FIFO or device, never more than the caller could need; and,
// for a file at a fixed path in a folder every local user can write to (such
// as /tmp), only when nobody but its owner could have put it there. Writing
// one so that a failure never costs the file that was there before.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanescope {

struct FileReadResult {
    std::optional<std::string> contents;
    // "file is too large", "not a regular file", "is a folder, not a file",
    // for a private file also "is a symbolic link", "not owned by you or by
    // root", "writable by other users"; or the system's reason.
    std::string error;
};

// The whole file, when it is a regular file (after symbolic links) of at most
// `maximumSize` bytes.
FileReadResult readRegularFile(const std::filesystem::path& path, std::size_t maximumSize);

// The same for a file that must be private to this user: the path itself a
// regular file (no link is followed), owned by the user running the program
// or by root, and writable by neither its group nor others. The checks are
// made on the opened file, so it cannot be swapped between check and read.
FileReadResult readPrivateRegularFile(const std::filesystem::path& path, std::size_t maximumSize);

// Whether readPrivateRegularFile would accept the file at `path` as it is now.
bool privateRegularFileExists(const std::filesystem::path& path);

// Puts `contents` at `path` in one step: written whole to a new file in the
// same folder, flushed to the disk, then renamed over the old one (which
// keeps its permissions; a symbolic link keeps pointing at the file it names,
// which is made when it does not exist yet). An existing file the user may not
// write is not replaced ("Permission denied"), though its folder would let the
// rename do it. Every write, the flush and the close are checked: on any failure the new
// file is removed and an existing one stays byte for byte as it was. The
// system's reason ("No space left on device", "Permission denied", "not a
// regular file" for a FIFO or device at `path`), or none once the file is in place.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace orvanescope
