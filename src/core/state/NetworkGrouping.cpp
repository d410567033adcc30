/*
 * Gathers access points under their display names and orders both the groups and their members.
 * groupLayout does the work on positions and views alone, and groupNetworks turns its result into
 * records with names and expansion state.
 */
#include "core/state/NetworkGrouping.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/base/UnicodeText.hpp"
#include "core/state/DisplayName.hpp"

namespace orvanescope {

std::vector<GroupLayout> groupLayout(std::span<const WiFiAccessPoint> accessPoints) {
    // The views point into the list or at the fixed text for hidden networks, so hidden networks
    // with different SSIDs share one group.
    std::unordered_map<std::string_view, std::size_t> slotOfKey;
    slotOfKey.reserve(accessPoints.size());
    std::vector<GroupLayout> groups;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        const std::string_view key = displayName(accessPoints[i]);
        // groups.size() is the position the new group is about to take, so the push must follow
        // directly. For a known key the stored position is kept.
        const auto [it, inserted] = slotOfKey.try_emplace(key, groups.size());
        if (inserted) groups.push_back({key, {}});
        groups[it->second].members.push_back(i);
    }

    // Sorted in place rather than through an index, so that comparing two groups reads one place in memory.
    struct Rank {
        int bestSignal;
        std::string sortName;  // NFC form of the key
        std::size_t group;
    };
    std::vector<Rank> ranks;
    ranks.reserve(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        GroupLayout& group = groups[g];
        std::stable_sort(group.members.begin(), group.members.end(), [&](std::size_t a, std::size_t b) {
            return accessPoints[a].signal > accessPoints[b].signal;
        });
        // Needs the sort above: the front member is now the strongest. A group is created together
        // with its first member, so front() always exists.
        ranks.push_back({accessPoints[group.members.front()].signal, nfcNormalized(group.key), g});
    }
    std::sort(ranks.begin(), ranks.end(), [&](const Rank& a, const Rank& b) {
        if (a.bestSignal != b.bestSignal) return a.bestSignal > b.bestSignal;
        // std::string compares bytes as unsigned, which for UTF-8 gives code-point order.
        if (a.sortName != b.sortName) return a.sortName < b.sortName;
        // Distinct keys that are canonically equivalent: keep the order total.
        return groups[a.group].key < groups[b.group].key;
    });

    std::vector<GroupLayout> sorted;
    sorted.reserve(groups.size());
    // Moving is possible only after the sort, whose comparison still reads the keys in `groups`.
    // Each position occurs once in `ranks`, so no group is moved twice.
    for (const Rank& rank : ranks) sorted.push_back(std::move(groups[rank.group]));
    return sorted;
}

std::vector<NetworkGroup> groupNetworks(std::span<const WiFiAccessPoint> accessPoints,
                                        const std::set<std::string>& collapsedGroupIds) {
    const std::vector<GroupLayout> layouts = groupLayout(accessPoints);
    std::vector<NetworkGroup> groups;
    groups.reserve(layouts.size());
    for (const GroupLayout& layout : layouts) {
        NetworkGroup group;
        group.groupKey = std::string(layout.key);
        group.name = group.groupKey;
        group.accessPoints.reserve(layout.members.size());
        for (std::size_t i : layout.members) group.accessPoints.pushReference(accessPoints[i]);
        // Groups start expanded unless listed, so a network seen for the first time shows its
        // members.
        group.isExpanded = !collapsedGroupIds.contains(group.groupKey);
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace orvanescope
