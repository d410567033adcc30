/*
 * Compares two snapshots and classifies what appeared, vanished, changed or stayed. The
 * constructor does all the work: it takes over both snapshots, indexes their rows by normalised
 * BSSID and their findings by title, builds one delta for each distinct key, and sorts the
 * results. The lookup tables point into the stored snapshots and live only during construction,
 * while the deltas hold copies. The counting methods then scan the finished lists, and the
 * remaining functions give texts and symbol names for the kinds.
 */
#include "core/snapshot/WiFiSnapshotDiff.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "core/base/Ascii.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {

namespace {

using Row = WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot;
using Finding = WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot;
using APKind = WiFiSnapshotDiff::APDelta::DeltaKind;
using FindingKind = WiFiSnapshotDiff::AssessmentDelta::DeltaKind;

// Full Unicode upper-case mapping, independent of the user's locale. Text that
// is not UTF-8 keeps its bytes (only ASCII letters change), so that two
// different ill-formed BSSIDs never meet under one key.
std::string matchKey(std::string_view bssid) {
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass as ASCII. Empty text counts as ASCII and gives an empty key.
    const bool ascii = std::all_of(bssid.begin(), bssid.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || !isValidUtf8(bssid)) return asciiUppercased(bssid);
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(bssid.data(), static_cast<int32_t>(bssid.size())));
    // The full mapping can change the length of the text, as "ß" becomes "SS", so the key is built
    // anew from the result.
    text.toUpper(icu::Locale::getRoot());
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Signals read from a file may be any 64-bit values; the difference saturates
// instead of overflowing.
std::int64_t saturatedDifference(std::int64_t comparison, std::int64_t base) {
    // The builtin returns true on overflow, and the difference is then not used. Overflow needs
    // operands of opposite sign, so the larger one tells the direction: the 64-bit maximum minus
    // -1 gives the maximum, the minimum minus 1 gives the minimum.
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(comparison, base, &difference)) return difference;
    return comparison > base ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The declaration order of the enumerators is the sort order, so moving one in the header reorders
// the lists.
int rank(APKind kind) { return static_cast<int>(kind); }
int rank(FindingKind kind) { return static_cast<int>(kind); }

// The comparison signal wins, so the baseline's counts only for removed rows. Deltas from deltaOf
// carry at least one of the two; -100 covers a delta with neither.
std::int64_t sortSignal(const WiFiSnapshotDiff::APDelta& delta) {
    if (delta.compSignal) return *delta.compSignal;
    if (delta.baseSignal) return *delta.baseSignal;
    return -100;
}

// Rows by match key, in file order; a key already seen keeps its first row.
struct RowTable {
    // Both containers point at rows of the vector given to the constructor, which must outlive the
    // table and must not be resized meanwhile.
    std::vector<std::pair<std::string, const Row*>> ordered;
    std::unordered_map<std::string, const Row*> byKey;

    explicit RowTable(const std::vector<Row>& rows) {
        ordered.reserve(rows.size());
        byKey.reserve(rows.size());
        for (const Row& row : rows) {
            std::string key = matchKey(row.bssid);
            // emplace reports false for a key already present, so "aa:01" followed by "AA:01"
            // leaves only the first row. The key is copied into the map and moved into the list
            // only afterwards; moving it earlier would store an empty or unspecified key.
            if (byKey.emplace(key, &row).second) ordered.emplace_back(std::move(key), &row);
        }
    }
    const Row* find(const std::string& key) const {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : it->second;
    }
};

// Findings in file order, the first of each title kept. Titles must match exactly, letter case
// included. The map keys are views into the findings' own titles, so the findings must stay alive
// and unmodified while the table is in use.
struct FindingTable {
    std::vector<const Finding*> ordered;
    std::unordered_map<std::string_view, const Finding*> byTitle;

    explicit FindingTable(const std::vector<Finding>& findings) {
        for (const Finding& finding : findings) {
            if (byTitle.emplace(finding.title, &finding).second) ordered.push_back(&finding);
        }
    }
    bool contains(std::string_view title) const { return byTitle.count(title) > 0; }
};

// A null pointer means that the snapshot has no such row. At least one of the two must be given,
// because the baseline row is dereferenced when the comparison row is null.
WiFiSnapshotDiff::APDelta deltaOf(const Row* b, const Row* c) {
    WiFiSnapshotDiff::APDelta delta;
    // For a matched pair the name, vendor and BSSID spelling come from the comparison row.
    const Row& shown = c ? *c : *b;
    delta.bssid = shown.bssid;
    delta.ssid = shown.ssid;
    delta.vendor = shown.vendor;
    if (b) {
        delta.baseSignal = b->signal;
        delta.baseChannel = b->channel;
        delta.baseBand = b->band;
        delta.baseSecurity = b->security;
    }
    if (c) {
        delta.compSignal = c->signal;
        delta.compChannel = c->channel;
        delta.compBand = c->band;
        delta.compSecurity = c->security;
    }
    if (b && c) {
        const std::int64_t difference = saturatedDifference(c->signal, b->signal);
        delta.signalDelta = difference;
        // A drift of up to 2 dB either way counts as steady: from -60 to -62 is unchanged, to -63
        // is modified. A new channel, band or security modifies the row whatever its signal; a new
        // name, vendor or width does not.
        const bool steady = b->channel == c->channel && b->band == c->band && difference >= -2 && difference <= 2 &&
                            b->security == c->security;
        delta.kind = steady ? APKind::unchanged : APKind::modified;
    } else {
        delta.kind = c ? APKind::added : APKind::removed;
    }
    return delta;
}

template <typename Delta>
std::int64_t countOf(const std::vector<Delta>& deltas, typename Delta::DeltaKind kind) {
    return std::count_if(deltas.begin(), deltas.end(), [kind](const Delta& d) { return d.kind == kind; });
}

}  // namespace

// The tables are built from the members and not from the parameters, whose contents have already
// been moved away.
WiFiSnapshotDiff::WiFiSnapshotDiff(WiFiEnvironmentSnapshot base, WiFiEnvironmentSnapshot comparison)
    : base_(std::move(base)), comparison_(std::move(comparison)) {
    const RowTable baseRows(base_.accessPoints);
    const RowTable comparisonRows(comparison_.accessPoints);
    // The sum is the upper bound, reached when no key occurs on both sides; each matched pair
    // needs one entry fewer.
    apDeltas_.reserve(baseRows.ordered.size() + comparisonRows.ordered.size());
    // Comparison rows come first, each with its baseline partner or null; the loop after it adds
    // only baseline rows without a partner, so no pair is listed twice.
    for (const auto& [key, row] : comparisonRows.ordered) apDeltas_.push_back(deltaOf(baseRows.find(key), row));
    for (const auto& [key, row] : baseRows.ordered) {
        if (!comparisonRows.find(key)) apDeltas_.push_back(deltaOf(row, nullptr));
    }
    // The sort must be stable, because rows of equal kind and signal keep the order in which the
    // two loops added them. Within a kind, -40 comes before -70.
    std::stable_sort(apDeltas_.begin(), apDeltas_.end(), [](const APDelta& a, const APDelta& b) {
        if (rank(a.kind) != rank(b.kind)) return rank(a.kind) < rank(b.kind);
        return sortSignal(a) > sortSignal(b);
    });

    const FindingTable baseFindings(base_.issues);
    const FindingTable comparisonFindings(comparison_.issues);
    for (const Finding* finding : comparisonFindings.ordered) {
        // The title alone decides. A finding whose severity or message changed is still persistent
        // and shows the comparison's wording.
        const FindingKind kind = baseFindings.contains(finding->title) ? FindingKind::persistent : FindingKind::newWarning;
        assessmentDeltas_.push_back({finding->title, finding->severity, finding->message, kind});
    }
    for (const Finding* finding : baseFindings.ordered) {
        if (!comparisonFindings.contains(finding->title)) {
            assessmentDeltas_.push_back({finding->title, finding->severity, finding->message, FindingKind::resolved});
        }
    }
    // Only the kind is compared, so stability is what keeps the file order within each kind.
    std::stable_sort(assessmentDeltas_.begin(), assessmentDeltas_.end(),
                     [](const AssessmentDelta& a, const AssessmentDelta& b) { return rank(a.kind) < rank(b.kind); });
}

// Each delta has exactly one kind, so the four access-point counts add up to the size of
// apDeltas(). Every call counts afresh.
std::int64_t WiFiSnapshotDiff::addedCount() const { return countOf(apDeltas_, APKind::added); }
std::int64_t WiFiSnapshotDiff::removedCount() const { return countOf(apDeltas_, APKind::removed); }
std::int64_t WiFiSnapshotDiff::modifiedCount() const { return countOf(apDeltas_, APKind::modified); }
std::int64_t WiFiSnapshotDiff::unchangedCount() const { return countOf(apDeltas_, APKind::unchanged); }
std::int64_t WiFiSnapshotDiff::newIssuesCount() const { return countOf(assessmentDeltas_, FindingKind::newWarning); }
std::int64_t WiFiSnapshotDiff::resolvedIssuesCount() const {
    return countOf(assessmentDeltas_, FindingKind::resolved);
}

std::string_view rawValue(APKind kind) {
    switch (kind) {
        case APKind::added: return "New AP";
        case APKind::removed: return "Disappeared";
        case APKind::modified: return "Changed";
        case APKind::unchanged: return "Unchanged";
    }
    return "";
}

// Names the symbol shown for each kind; a new kind needs a case here as well as in rawValue.
std::string_view systemImage(APKind kind) {
    switch (kind) {
        case APKind::added: return "plus.circle.fill";
        case APKind::removed: return "minus.circle.fill";
        case APKind::modified: return "arrow.triangle.swap";
        case APKind::unchanged: return "equal.circle";
    }
    return "";
}

std::string_view rawValue(FindingKind kind) {
    switch (kind) {
        case FindingKind::newWarning: return "New Warning";
        case FindingKind::resolved: return "Resolved";
        case FindingKind::persistent: return "Persistent";
    }
    return "";
}

// Covers the same three kinds as rawValue above; a value outside them gives an empty name.
std::string_view systemImage(FindingKind kind) {
    switch (kind) {
        case FindingKind::newWarning: return "exclamationmark.triangle.fill";
        case FindingKind::resolved: return "checkmark.seal.fill";
        case FindingKind::persistent: return "info.circle";
    }
    return "";
}

}  // namespace orvanescope
