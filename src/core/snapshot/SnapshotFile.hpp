#pragma once
// Reading a snapshot file: regular files only, never blocking on a FIFO or
// device, and never more than a snapshot could need.

#include <cstddef>
#include <filesystem>

#include "core/base/RegularFile.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

inline constexpr std::size_t maximumSnapshotFileSize = 16u * 1024u * 1024u;

// readRegularFile with the snapshot limit, then WiFiEnvironmentSnapshot::decode.
SnapshotReadResult readSnapshotFile(const std::filesystem::path& path);

// The same for a file at a fixed path that others could have planted:
// readPrivateRegularFile with the snapshot limit.
SnapshotReadResult readPrivateSnapshotFile(const std::filesystem::path& path);

}  // namespace orvanescope
