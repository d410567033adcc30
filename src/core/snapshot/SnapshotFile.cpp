#include "core/snapshot/SnapshotFile.hpp"

namespace orvanescope {

namespace {

SnapshotReadResult decodeFile(FileReadResult file) {
    if (!file.contents) return {std::nullopt, std::move(file.error)};
    return WiFiEnvironmentSnapshot::decode(*file.contents);
}

}  // namespace

SnapshotReadResult readSnapshotFile(const std::filesystem::path& path) {
    return decodeFile(readRegularFile(path, maximumSnapshotFileSize));
}

SnapshotReadResult readPrivateSnapshotFile(const std::filesystem::path& path) {
    return decodeFile(readPrivateRegularFile(path, maximumSnapshotFileSize));
}

}  // namespace orvanescope
