#include "core/state/SidebarCounts.hpp"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "core/state/DisplayName.hpp"

namespace orvanescope {
namespace {

template <typename KeyOf>
std::vector<NamedCount> countedByText(std::span<const WiFiAccessPoint> accessPoints, SortKeyCache& keys,
                                      KeyOf keyOf) {
    std::unordered_map<std::string_view, int> counts;
    for (const WiFiAccessPoint& ap : accessPoints) ++counts[keyOf(ap)];

    std::vector<std::string_view> names;
    std::vector<int> tallies;
    names.reserve(counts.size());
    tallies.reserve(counts.size());
    for (const auto& [name, count] : counts) {
        names.push_back(name);
        tallies.push_back(count);
    }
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
    // The keys still wanted move over to the new table without being copied; the rest go with the old one.
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> kept;
    kept.reserve(texts.size());
    std::vector<const std::string*> result;
    result.reserve(texts.size());
    for (const std::string_view text : texts) {
        auto it = kept.find(text);
        if (it == kept.end()) {
            if (auto old = keys_.find(text); old != keys_.end()) {
                it = kept.insert(keys_.extract(old)).position;
            } else {
                it = kept.emplace(std::string(text), order_->sortKey(text)).first;
            }
        }
        result.push_back(&it->second);
    }
    keys_ = std::move(kept);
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

std::vector<ChannelCount> sidebarChannelsWithCounts(std::span<const WiFiAccessPoint> accessPoints) {
    std::map<int, int> counts;
    for (const WiFiAccessPoint& ap : accessPoints) ++counts[ap.channel];
    std::vector<ChannelCount> result;
    result.reserve(counts.size());
    for (const auto& [channel, count] : counts) result.push_back({channel, count});
    return result;
}

}  // namespace orvanescope
