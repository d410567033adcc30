#include "core/snapshot/SnapshotExport.hpp"

#include <utility>

#include "core/base/NumberText.hpp"

namespace orvanescope {

std::string_view rawValue(SnapshotExportFormat format) {
    switch (format) {
        case SnapshotExportFormat::text: return "Plain Text (.txt)";
        case SnapshotExportFormat::json: return "JSON Data (.json)";
    }
    return "";
}

std::string_view fileExtension(SnapshotExportFormat format) {
    return format == SnapshotExportFormat::json ? ".json" : ".txt";
}

SnapshotEncodeResult snapshotExportContent(const WiFiEnvironmentSnapshot& snapshot, bool redacted,
                                           SnapshotExportFormat format) {
    return snapshotExportContent(snapshot, redacted, format, DateFormatter());
}

SnapshotEncodeResult snapshotExportContent(const WiFiEnvironmentSnapshot& snapshot, bool redacted,
                                           SnapshotExportFormat format, const DateFormatter& dates) {
    const WiFiEnvironmentSnapshot shown = redacted ? snapshot.redacted() : snapshot;
    if (format == SnapshotExportFormat::text) return {shown.exportText(dates), {}};
    SnapshotEncodeResult file = shown.exportJSON();
    if (!file.ok()) file.error = "Could not encode the snapshot: " + file.error;
    return file;
}

std::string snapshotExportPreview(const WiFiEnvironmentSnapshot& snapshot, bool redacted, SnapshotExportFormat format,
                                  const DateFormatter& dates) {
    if (format == SnapshotExportFormat::text) {
        return (redacted ? snapshot.redacted() : snapshot).exportDisplayText(dates);
    }
    SnapshotEncodeResult content = snapshotExportContent(snapshot, redacted, format, dates);
    return content.ok() ? std::move(*content.text) : std::move(content.error);
}

long long unixSeconds(TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::string snapshotExportFileName(SnapshotExportFormat format, TimePoint now) {
    std::string name = "wifi-spectrum-snapshot-";
    name += formatInt(unixSeconds(now));
    name += fileExtension(format);
    return name;
}

}  // namespace orvanescope
