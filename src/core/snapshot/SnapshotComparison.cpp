#include "core/snapshot/SnapshotComparison.hpp"

#include "core/base/Ascii.hpp"
#include "core/base/NumberText.hpp"
#include "core/snapshot/SnapshotExport.hpp"
#include "core/snapshot/SnapshotFile.hpp"

namespace orvanescope {

using APKind = WiFiSnapshotDiff::APDelta::DeltaKind;
using AssessmentKind = WiFiSnapshotDiff::AssessmentDelta::DeltaKind;

std::string_view rawValue(SnapshotCompareFilter filter) {
    switch (filter) {
        case SnapshotCompareFilter::all: return "All";
        case SnapshotCompareFilter::newOnly: return "New APs";
        case SnapshotCompareFilter::disappeared: return "Disappeared";
        case SnapshotCompareFilter::changed: return "Changed";
        case SnapshotCompareFilter::assessments: return "Assessments";
    }
    return "";
}

std::vector<WiFiSnapshotDiff::APDelta> shownAPDeltas(const WiFiSnapshotDiff& diff, SnapshotCompareFilter filter) {
    const auto shows = [filter](APKind kind) {
        switch (filter) {
            case SnapshotCompareFilter::all: return true;
            case SnapshotCompareFilter::newOnly: return kind == APKind::added;
            case SnapshotCompareFilter::disappeared: return kind == APKind::removed;
            case SnapshotCompareFilter::changed: return kind == APKind::modified;
            case SnapshotCompareFilter::assessments: return false;
        }
        return false;
    };
    std::vector<WiFiSnapshotDiff::APDelta> shown;
    for (const auto& delta : diff.apDeltas()) {
        if (shows(delta.kind)) shown.push_back(delta);
    }
    return shown;
}

std::string signedDifference(std::int64_t value) {
    // Appended rather than prefixed: g++ 12 at -O3 warns falsely about `"+" + std::string`.
    std::string text = value >= 0 ? "+" : "";
    text += formatInt(value);
    return text;
}

std::vector<MetricCounter> metricCounters(const WiFiSnapshotDiff& diff) {
    const auto signedCount = [](std::string_view sign, std::int64_t n) {
        std::string text(sign);
        text += formatInt(n);
        return text;
    };
    const auto secondaryUnlessAny = [](std::int64_t n, NamedColor color) {
        return Tint{n >= 1 ? color : NamedColor::secondary};
    };
    return {
        {"New APs", signedCount("+", diff.addedCount()), Tint{NamedColor::green}},
        {"Disappeared", signedCount("-", diff.removedCount()), Tint{NamedColor::red}},
        {"Changed", formatInt(diff.modifiedCount()), Tint{NamedColor::orange}},
        {"Steady", formatInt(diff.unchangedCount()), Tint{NamedColor::secondary}},
        {"New Warnings", signedCount("+", diff.newIssuesCount()),
         secondaryUnlessAny(diff.newIssuesCount(), NamedColor::orange)},
        {"Resolved Issues", signedCount("-", diff.resolvedIssuesCount()),
         secondaryUnlessAny(diff.resolvedIssuesCount(), NamedColor::green)},
    };
}

Tint kindColor(APKind kind) {
    switch (kind) {
        case APKind::added: return {NamedColor::green};
        case APKind::removed: return {NamedColor::red};
        case APKind::modified: return {NamedColor::orange};
        case APKind::unchanged: return {NamedColor::secondary};
    }
    return {NamedColor::secondary};
}

Tint kindColor(AssessmentKind kind) {
    switch (kind) {
        case AssessmentKind::newWarning: return {NamedColor::orange};
        case AssessmentKind::resolved: return {NamedColor::green};
        case AssessmentKind::persistent: return {NamedColor::secondary};
    }
    return {NamedColor::secondary};
}

std::string tagText(AssessmentKind kind) { return asciiUppercased(rawValue(kind)); }

ChannelCell channelCell(const WiFiSnapshotDiff::APDelta& delta) {
    const auto ch = [](std::int64_t n) { return "Ch " + formatInt(n); };
    const auto& b = delta.baseChannel;
    const auto& c = delta.compChannel;
    if (b && c && *b != *c) return {ChannelCell::Kind::moved, ch(*b), ch(*c)};
    if (c) return {ChannelCell::Kind::single, {}, ch(*c)};
    if (b) return {ChannelCell::Kind::single, {}, ch(*b)};
    return {ChannelCell::Kind::missing, {}, std::string(missingValueText)};
}

SignalCell signalCell(const WiFiSnapshotDiff::APDelta& delta) {
    const auto dBm = [](std::int64_t n) { return formatInt(n) + " dBm"; };
    const auto& b = delta.baseSignal;
    const auto& c = delta.compSignal;
    const auto& d = delta.signalDelta;
    if (b && c && d) {
        const Tint color{*d > 0 ? NamedColor::green : *d < 0 ? NamedColor::red : NamedColor::secondary};
        return {SignalCell::Kind::withDelta, dBm(*c), "(" + signedDifference(*d) + " dB)", color};
    }
    if (c) return {SignalCell::Kind::single, dBm(*c), {}, Tint{NamedColor::secondary}};
    if (b) return {SignalCell::Kind::single, dBm(*b), {}, Tint{NamedColor::secondary}};
    return {SignalCell::Kind::missing, std::string(missingValueText), {}, Tint{NamedColor::secondary}};
}

std::string bandCellText(const WiFiSnapshotDiff::APDelta& delta) {
    if (delta.compBand) return *delta.compBand;
    if (delta.baseBand) return *delta.baseBand;
    return std::string(missingValueText);
}

SnapshotCardSummary snapshotCardSummary(const WiFiEnvironmentSnapshot& snapshot, const DateFormatter& dates) {
    std::string detail = formatInt(static_cast<long long>(snapshot.accessPoints.size()));
    detail += " APs \u00B7 ";
    detail += snapshot.interfaceName;
    return {dates.format(snapshot.timestamp, DateFormatter::Style::abbreviatedDateShortenedTime), std::move(detail)};
}

std::string diffReportFileName(TimePoint now) {
    std::string name = "wifi-diff-";
    name += formatInt(unixSeconds(now));
    name += ".md";
    return name;
}

SnapshotComparison::SnapshotComparison(WiFiEnvironmentSnapshot live, std::optional<WiFiEnvironmentSnapshot> initialBase)
    : currentLiveSnapshot(std::move(live)), baseSnapshot(std::move(initialBase)), compSnapshot(currentLiveSnapshot) {}

std::optional<WiFiSnapshotDiff> SnapshotComparison::diff() const {
    if (!baseSnapshot || !compSnapshot) return std::nullopt;
    return WiFiSnapshotDiff(*baseSnapshot, *compSnapshot);
}

void SnapshotComparison::apply(Side side, const SnapshotReadResult& result) {
    if (!result.ok()) {
        errorMessage = "Failed to load snapshot: " + result.error;
        return;
    }
    (side == Side::base ? baseSnapshot : compSnapshot) = *result.snapshot;
    errorMessage.reset();
}

void SnapshotComparison::load(Side side, const std::filesystem::path& path) { apply(side, readSnapshotFile(path)); }

void SnapshotComparison::useLiveScan() { compSnapshot = currentLiveSnapshot; }

void SnapshotComparison::loadSampleScenario(const std::filesystem::path& before, const std::filesystem::path& after) {
    // Any local user can create files in /tmp: one that may not be the user's own counts as absent,
    // also when it was swapped after the scenario was offered.
    if (!privateRegularFileExists(before)) return;
    apply(Side::base, readPrivateSnapshotFile(before));
    if (privateRegularFileExists(after)) apply(Side::comparison, readPrivateSnapshotFile(after));
}

bool sampleScenarioAvailable(const std::filesystem::path& before) { return privateRegularFileExists(before); }

}  // namespace orvanescope
