#pragma once
// Reading a snapshot file that the user picked: regular files only, never
// blocking on a FIFO or device, and never more than a snapshot could need.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

inline constexpr std::size_t maximumSnapshotFileSize = 16u * 1024u * 1024u;

struct FileReadResult {
    std::optional<std::string> contents;
    std::string error;  // "file is too large", "not a regular file", or the system's reason
};

// The whole file, when it is a regular file (after symbolic links) of at most
// `maximumSize` bytes.
FileReadResult readRegularFile(const std::filesystem::path& path, std::size_t maximumSize);

// readRegularFile with the snapshot limit, then WiFiEnvironmentSnapshot::decode.
SnapshotReadResult readSnapshotFile(const std::filesystem::path& path);

}  // namespace orvanescope
