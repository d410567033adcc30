/*
 * Builds the sidebar's count lists. Names and modes share one path: countedByText sorts the texts,
 * tallies equal neighbours, fetches a collation key for each distinct text from a SortKeyCache and
 * orders the rows. The overloads taking an order use a cache that lives for one call, while those
 * taking a cache let the caller carry keys from one count to the next. Channels are plain numbers
 * and need no collation.
 */
#include "core/state/SidebarCounts.hpp"

#include <algorithm>
#include <map>
#include <string_view>

#include "core/state/DisplayName.hpp"

namespace orvanescope {
namespace {

// The texts stay views until the result is built, so what `keyOf` returns must refer to storage
// that outlives the call. For the texts B, A, B the sorted run A, B, B gives names A, B with
// tallies 1, 2, and the rows come out as B 2, A 1.
template <typename KeyOf>
std::vector<NamedCount> countedByText(std::span<const WiFiAccessPoint> accessPoints, SortKeyCache& keys,
                                      KeyOf keyOf) {
    // Counted by sorting rather than hashing: the distinct texts come out in byte order, which is the order
    // the key cache keeps.
    std::vector<std::string_view> texts;
    texts.reserve(accessPoints.size());
    for (const WiFiAccessPoint& ap : accessPoints) texts.push_back(keyOf(ap));
    std::sort(texts.begin(), texts.end());
    std::vector<std::string_view> names;
    std::vector<int> tallies;
    for (const std::string_view text : texts) {
        if (!names.empty() && names.back() == text) {
            ++tallies.back();
        } else {
            names.push_back(text);
            tallies.push_back(1);
        }
    }
    // These pointers lead into the cache's entries, so `keys` must not be asked again before the
    // rows are sorted.
    const std::vector<const std::string*> sortKeys = keys.keysOf(names);

    struct Row {
        std::string_view name;
        int count;
        const std::string* sortKey;
    };
    std::vector<Row> rows;
    rows.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) rows.push_back({names[i], tallies[i], sortKeys[i]});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.count != b.count) return a.count > b.count;
        if (*a.sortKey != *b.sortKey) return *a.sortKey < *b.sortKey;
        // Names the order treats as equal still get one fixed order.
        return a.name < b.name;
    });

    std::vector<NamedCount> result;
    result.reserve(rows.size());
    for (const Row& row : rows) result.push_back({std::string(row.name), row.count});
    return result;
}

std::string_view nameOf(const WiFiAccessPoint& ap) { return displayName(ap); }
std::string_view modeOf(const WiFiAccessPoint& ap) { return ap.mode; }

}  // namespace

std::vector<const std::string*> SortKeyCache::keysOf(std::span<const std::string_view> texts) {
    // Both lists ascend, so one walk pairs them; the keys still wanted move over without being copied.
    std::vector<Entry> kept;
    kept.reserve(texts.size());
    auto old = entries_.begin();
    for (const std::string_view text : texts) {
        while (old != entries_.end() && std::string_view(old->text) < text) ++old;
        if (old != entries_.end() && std::string_view(old->text) == text) {
            // The entry is moved from and stepped over at once, so its emptied text is never
            // compared again. This relies on the texts being distinct.
            kept.push_back(std::move(*old++));
        } else {
            kept.push_back({std::string(text), order_->sortKey(text)});
        }
    }
    // The pointers are taken after this assignment, once the entries have reached their final
    // place.
    entries_ = std::move(kept);
    std::vector<const std::string*> result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_) result.push_back(&entry.key);
    return result;
}

std::vector<NamedCount> sidebarNetworkNamesWithCounts(std::span<const WiFiAccessPoint> accessPoints,
                                                      const LocalizedStandardOrder& order) {
    SortKeyCache keys(order);
    return countedByText(accessPoints, keys, nameOf);
}

std::vector<NamedCount> sidebarNetworkNamesWithCounts(std::span<const WiFiAccessPoint> accessPoints,
                                                      SortKeyCache& keys) {
    return countedByText(accessPoints, keys, nameOf);
}

std::vector<NamedCount> sidebarModesWithCounts(std::span<const WiFiAccessPoint> accessPoints,
                                               const LocalizedStandardOrder& order) {
    SortKeyCache keys(order);
    return countedByText(accessPoints, keys, modeOf);
}

std::vector<NamedCount> sidebarModesWithCounts(std::span<const WiFiAccessPoint> accessPoints, SortKeyCache& keys) {
    return countedByText(accessPoints, keys, modeOf);
}

// The map supplies the ascending order, and a channel's tally starts at zero on first sight.
// Channel 1 at 2.4 GHz and channel 1 at 6 GHz add up to one row of 2.
std::vector<ChannelCount> sidebarChannelsWithCounts(std::span<const WiFiAccessPoint> accessPoints) {
    std::map<int, int> counts;
    for (const WiFiAccessPoint& ap : accessPoints) ++counts[ap.channel];
    std::vector<ChannelCount> result;
    result.reserve(counts.size());
    for (const auto& [channel, count] : counts) result.push_back({channel, count});
    return result;
}

}  // namespace orvanescope
