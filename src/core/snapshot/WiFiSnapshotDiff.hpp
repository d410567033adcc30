#pragma once
// The comparison of two snapshots: access points matched by BSSID (letter case
// ignored), findings matched by title, each match classified and sorted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/Time.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

class WiFiSnapshotDiff {
public:
    struct APDelta {
        enum class DeltaKind { added, removed, modified, unchanged };

        std::string bssid;  // as the chosen row spells it
        std::string ssid;
        std::string vendor;
        std::optional<std::int64_t> baseSignal;
        std::optional<std::int64_t> compSignal;
        std::optional<std::int64_t> signalDelta;  // comparison minus baseline, saturated at the 64-bit limits
        std::optional<std::int64_t> baseChannel;
        std::optional<std::int64_t> compChannel;
        std::optional<std::string> baseBand;
        std::optional<std::string> compBand;
        std::optional<std::string> baseSecurity;
        std::optional<std::string> compSecurity;
        DeltaKind kind = DeltaKind::unchanged;

        const std::string& id() const { return bssid; }
        friend bool operator==(const APDelta&, const APDelta&) = default;
    };

    struct AssessmentDelta {
        // `newWarning` stands for the case that C++ cannot call `new`.
        enum class DeltaKind { newWarning, resolved, persistent };

        std::string title;
        std::string severity;
        std::string message;
        DeltaKind kind = DeltaKind::persistent;

        const std::string& id() const { return title; }
        friend bool operator==(const AssessmentDelta&, const AssessmentDelta&) = default;
    };

    WiFiSnapshotDiff(WiFiEnvironmentSnapshot base, WiFiEnvironmentSnapshot comparison);

    const WiFiEnvironmentSnapshot& base() const { return base_; }
    const WiFiEnvironmentSnapshot& comparison() const { return comparison_; }
    // Sorted by kind (added, removed, modified, unchanged), then by signal,
    // strongest first; ties keep comparison rows in file order, then
    // baseline-only rows in file order.
    const std::vector<APDelta>& apDeltas() const { return apDeltas_; }
    // Sorted by kind (new, resolved, persistent); ties keep file order.
    const std::vector<AssessmentDelta>& assessmentDeltas() const { return assessmentDeltas_; }

    std::int64_t addedCount() const;
    std::int64_t removedCount() const;
    std::int64_t modifiedCount() const;
    std::int64_t unchangedCount() const;
    std::int64_t newIssuesCount() const;
    std::int64_t resolvedIssuesCount() const;

    // The Markdown report, dated now in the user's locale and time zone, or
    // with `dates` and `now`.
    std::string exportMarkdownReport() const;
    std::string exportMarkdownReport(const DateFormatter& dates, TimePoint now) const;

private:
    WiFiEnvironmentSnapshot base_;
    WiFiEnvironmentSnapshot comparison_;
    std::vector<APDelta> apDeltas_;
    std::vector<AssessmentDelta> assessmentDeltas_;
};

// "New AP", "Disappeared", "Changed", "Unchanged".
std::string_view rawValue(WiFiSnapshotDiff::APDelta::DeltaKind kind);
std::string_view systemImage(WiFiSnapshotDiff::APDelta::DeltaKind kind);
// "New Warning", "Resolved", "Persistent".
std::string_view rawValue(WiFiSnapshotDiff::AssessmentDelta::DeltaKind kind);
std::string_view systemImage(WiFiSnapshotDiff::AssessmentDelta::DeltaKind kind);

template <> struct EnumTraits<WiFiSnapshotDiff::APDelta::DeltaKind> {
    using K = WiFiSnapshotDiff::APDelta::DeltaKind;
    static constexpr std::array cases{K::added, K::removed, K::modified, K::unchanged};
};
template <> struct EnumTraits<WiFiSnapshotDiff::AssessmentDelta::DeltaKind> {
    using K = WiFiSnapshotDiff::AssessmentDelta::DeltaKind;
    static constexpr std::array cases{K::newWarning, K::resolved, K::persistent};
};

}  // namespace orvanescope
