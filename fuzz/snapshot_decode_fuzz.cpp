// Snapshot file text from anywhere: reading must never crash or throw, and a
// snapshot it accepts must survive writing, reading again and every report.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/snapshot/WiFiSnapshotDiff.hpp"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using orvanescope::WiFiEnvironmentSnapshot;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const orvanescope::SnapshotReadResult read = WiFiEnvironmentSnapshot::decode(text);
    require(read.ok() == read.error.empty());
    if (!read.ok()) return 0;

    // The file keeps whole seconds only.
    WiFiEnvironmentSnapshot expected = *read.snapshot;
    expected.timestamp = std::chrono::floor<std::chrono::seconds>(expected.timestamp);
    // Whatever was read can be written again: the reader takes UTF-8 text and finite numbers only.
    const orvanescope::SnapshotEncodeResult written = read.snapshot->exportJSON();
    require(written.ok() && written.error.empty());
    const orvanescope::SnapshotReadResult again = WiFiEnvironmentSnapshot::decode(*written.text);
    require(again.ok() && *again.snapshot == expected);

    static const orvanescope::DateFormatter dates("en_US", "UTC");
    require(!read.snapshot->exportText(dates).empty());
    const WiFiEnvironmentSnapshot redacted = read.snapshot->redacted();
    require(redacted.redacted() == redacted);

    const orvanescope::WiFiSnapshotDiff diff(*read.snapshot, redacted);
    require(diff.addedCount() + diff.removedCount() + diff.modifiedCount() + diff.unchangedCount() ==
            static_cast<std::int64_t>(diff.apDeltas().size()));
    require(!diff.exportMarkdownReport(dates, read.snapshot->timestamp).empty());
    return 0;
}
