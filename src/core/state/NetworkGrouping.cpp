#include "core/state/NetworkGrouping.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/base/UnicodeText.hpp"
#include "core/state/DisplayName.hpp"

namespace orvanescope {

std::vector<GroupLayout> groupLayout(std::span<const WiFiAccessPoint> accessPoints) {
    std::unordered_map<std::string_view, std::size_t> slotOfKey;
    std::vector<GroupLayout> groups;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        const std::string_view key = displayName(accessPoints[i]);
        const auto [it, inserted] = slotOfKey.try_emplace(key, groups.size());
        if (inserted) groups.push_back({key, {}});
        groups[it->second].members.push_back(i);
    }

    struct Rank {
        int bestSignal;
        std::string sortName;  // NFC form of the key
    };
    std::vector<Rank> ranks;
    ranks.reserve(groups.size());
    for (GroupLayout& group : groups) {
        std::stable_sort(group.members.begin(), group.members.end(), [&](std::size_t a, std::size_t b) {
            return accessPoints[a].signal > accessPoints[b].signal;
        });
        ranks.push_back({accessPoints[group.members.front()].signal, nfcNormalized(group.key)});
    }

    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (ranks[a].bestSignal != ranks[b].bestSignal) return ranks[a].bestSignal > ranks[b].bestSignal;
        if (ranks[a].sortName != ranks[b].sortName) return ranks[a].sortName < ranks[b].sortName;
        // Distinct keys that are canonically equivalent: keep the order total.
        return groups[a].key < groups[b].key;
    });

    std::vector<GroupLayout> sorted;
    sorted.reserve(groups.size());
    for (std::size_t i : order) sorted.push_back(std::move(groups[i]));
    return sorted;
}

std::vector<NetworkGroup> groupNetworks(std::span<const WiFiAccessPoint> accessPoints,
                                        const std::set<std::string>& collapsedGroupIds) {
    std::vector<NetworkGroup> groups;
    for (const GroupLayout& layout : groupLayout(accessPoints)) {
        NetworkGroup group;
        group.groupKey = std::string(layout.key);
        group.name = group.groupKey;
        group.accessPoints.reserve(layout.members.size());
        for (std::size_t i : layout.members) group.accessPoints.pushReference(accessPoints[i]);
        group.isExpanded = !collapsedGroupIds.contains(group.groupKey);
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace orvanescope
