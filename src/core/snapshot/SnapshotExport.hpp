#pragma once
// What the export sheet previews, copies and saves, and the file name it
// proposes.

#include <string>
#include <string_view>

#include "core/base/EnumText.hpp"
#include "core/base/Time.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

enum class SnapshotExportFormat { text, json };

// "Plain Text (.txt)", "JSON Data (.json)": also the picker's segment titles.
std::string_view rawValue(SnapshotExportFormat format);
// ".txt", ".json".
std::string_view fileExtension(SnapshotExportFormat format);

template <> struct EnumTraits<SnapshotExportFormat> {
    static constexpr std::array cases{SnapshotExportFormat::text, SnapshotExportFormat::json};
};

// The snapshot, masked first when `redacted`, as the text report or the
// snapshot file text. When the file text cannot be written there is no
// content: the error is what the sheet shows in its place,
// "Could not encode the snapshot: interfaceName: not valid UTF-8".
SnapshotEncodeResult snapshotExportContent(const WiFiEnvironmentSnapshot& snapshot, bool redacted,
                                           SnapshotExportFormat format);
SnapshotEncodeResult snapshotExportContent(const WiFiEnvironmentSnapshot& snapshot, bool redacted,
                                           SnapshotExportFormat format, const DateFormatter& dates);

// What the sheet shows of that content: the text report with each of its values
// a directional isolate of its own (see exportDisplayText), the file text and
// the error as they stand. Copying and saving take snapshotExportContent.
std::string snapshotExportPreview(const WiFiEnvironmentSnapshot& snapshot, bool redacted, SnapshotExportFormat format,
                                  const DateFormatter& dates);

// Whole seconds since the Unix epoch, the fraction dropped.
long long unixSeconds(TimePoint time);

// "wifi-spectrum-snapshot-<unix seconds><extension>", named after the moment
// of the save, not the capture.
std::string snapshotExportFileName(SnapshotExportFormat format, TimePoint now);

}  // namespace orvanescope
