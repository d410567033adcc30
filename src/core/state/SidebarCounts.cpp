#include "core/state/SidebarCounts.hpp"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "core/state/DisplayName.hpp"

namespace orvanescope {
namespace {

template <typename KeyOf>
std::vector<NamedCount> countedByText(std::span<const WiFiAccessPoint> accessPoints,
                                      const LocalizedStandardOrder& order, KeyOf keyOf) {
    std::unordered_map<std::string_view, int> counts;
    for (const WiFiAccessPoint& ap : accessPoints) ++counts[keyOf(ap)];

    struct Row {
        std::string_view name;
        int count;
        std::string sortKey;
    };
    std::vector<Row> rows;
    rows.reserve(counts.size());
    for (const auto& [name, count] : counts) rows.push_back({name, count, order.sortKey(name)});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.count != b.count) return a.count > b.count;
        if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
        // Names the order treats as equal still get one fixed order.
        return a.name < b.name;
    });

    std::vector<NamedCount> result;
    result.reserve(rows.size());
    for (const Row& row : rows) result.push_back({std::string(row.name), row.count});
    return result;
}

}  // namespace

std::vector<NamedCount> sidebarNetworkNamesWithCounts(std::span<const WiFiAccessPoint> accessPoints,
                                                      const LocalizedStandardOrder& order) {
    return countedByText(accessPoints, order, [](const WiFiAccessPoint& ap) { return displayName(ap); });
}

std::vector<NamedCount> sidebarModesWithCounts(std::span<const WiFiAccessPoint> accessPoints,
                                               const LocalizedStandardOrder& order) {
    return countedByText(accessPoints, order, [](const WiFiAccessPoint& ap) { return std::string_view(ap.mode); });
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
