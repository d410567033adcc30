#pragma once
// The compare sheet without its widgets: its two sides and last load failure,
// the filter of its results, and every text and colour its results show.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/Time.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/snapshot/WiFiSnapshotDiff.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

// Which results the compare sheet shows.
enum class SnapshotCompareFilter { all, newOnly, disappeared, changed, assessments };

// "All", "New APs", "Disappeared", "Changed", "Assessments".
std::string_view rawValue(SnapshotCompareFilter filter);

template <> struct EnumTraits<SnapshotCompareFilter> {
    using K = SnapshotCompareFilter;
    static constexpr std::array cases{K::all, K::newOnly, K::disappeared, K::changed, K::assessments};
};

// The access-point deltas the table shows, in the diff's order; none under
// `assessments`, where the finding changes take the table's place.
std::vector<WiFiSnapshotDiff::APDelta> shownAPDeltas(const WiFiSnapshotDiff& diff, SnapshotCompareFilter filter);

// "+" before values of 0 or more ("+0"), the "-" of negative values.
std::string signedDifference(std::int64_t value);

// One counter of the metrics bar.
struct MetricCounter {
    std::string label;
    std::string count;  // formatted, with its sign
    Tint color;
    friend bool operator==(const MetricCounter&, const MetricCounter&) = default;
};

// New APs, Disappeared, Changed, Steady, then (after the bar's divider) New
// Warnings and Resolved Issues.
std::vector<MetricCounter> metricCounters(const WiFiSnapshotDiff& diff);
inline constexpr std::size_t metricCountersBeforeDivider = 4;

Tint kindColor(WiFiSnapshotDiff::APDelta::DeltaKind kind);
Tint kindColor(WiFiSnapshotDiff::AssessmentDelta::DeltaKind kind);
// The raw value in upper case: "NEW WARNING", "RESOLVED", "PERSISTENT".
std::string tagText(WiFiSnapshotDiff::AssessmentDelta::DeltaKind kind);

inline constexpr std::string_view missingValueText = "\u2014";

// The channel cell of a delta row: "Ch 36" → "Ch 40" when the channel moved,
// one "Ch n" when only one side has it or it stayed, an em dash without either.
struct ChannelCell {
    enum class Kind { moved, single, missing };
    Kind kind = Kind::missing;
    std::string from;  // moved only: the baseline's channel
    std::string text;  // the comparison's channel when moved; the one text otherwise
    friend bool operator==(const ChannelCell&, const ChannelCell&) = default;
};
ChannelCell channelCell(const WiFiSnapshotDiff::APDelta& delta);

// The signal cell: the comparison's signal with the signed difference when
// both sides and the difference exist, else the one signal there is.
struct SignalCell {
    enum class Kind { withDelta, single, missing };
    Kind kind = Kind::missing;
    std::string signal;      // "-60 dBm", or the em dash
    std::string difference;  // withDelta only: "(+4 dB)"
    Tint differenceColor{NamedColor::secondary};
    friend bool operator==(const SignalCell&, const SignalCell&) = default;
};
SignalCell signalCell(const WiFiSnapshotDiff::APDelta& delta);

// The comparison's band, else the baseline's, else the em dash.
std::string bandCellText(const WiFiSnapshotDiff::APDelta& delta);

// The two lines of a side's card: the capture time, then "12 APs · wlan0".
struct SnapshotCardSummary {
    std::string capturedAt;
    std::string detail;
};
SnapshotCardSummary snapshotCardSummary(const WiFiEnvironmentSnapshot& snapshot, const DateFormatter& dates);

// "wifi-diff-<unix seconds>.md".
std::string diffReportFileName(TimePoint now);

inline constexpr std::string_view sampleScenarioBeforePath = "/tmp/snap_before.json";
inline constexpr std::string_view sampleScenarioAfterPath = "/tmp/snap_after.json";

// The sides of the compare sheet and the message of the last failed load.
// A side only ever changes to another snapshot, never back to none.
struct SnapshotComparison {
    enum class Side { base, comparison };

    explicit SnapshotComparison(WiFiEnvironmentSnapshot live, std::optional<WiFiEnvironmentSnapshot> initialBase = {});

    WiFiEnvironmentSnapshot currentLiveSnapshot;
    std::optional<WiFiEnvironmentSnapshot> baseSnapshot;
    std::optional<WiFiEnvironmentSnapshot> compSnapshot;
    std::optional<std::string> errorMessage;

    // Made afresh on every call; none while either side is none.
    std::optional<WiFiSnapshotDiff> diff() const;

    // A read snapshot replaces the side and clears the message; a failure
    // keeps the side and sets "Failed to load snapshot: <reason>".
    void apply(Side side, const SnapshotReadResult& result);
    void load(Side side, const std::filesystem::path& path);
    void useLiveScan();
    // The before file into the baseline, then, when it exists, the after file
    // into the comparison; the last attempt decides the message. Both are read
    // only as private files (readPrivateRegularFile): one that is not counts
    // as absent, and without a before file nothing changes, message included.
    void loadSampleScenario(const std::filesystem::path& before = sampleScenarioBeforePath,
                            const std::filesystem::path& after = sampleScenarioAfterPath);
};

// Whether the sample scenario can be offered: its before file exists as a
// private file of this user (privateRegularFileExists).
bool sampleScenarioAvailable(const std::filesystem::path& before = sampleScenarioBeforePath);

}  // namespace orvanescope
