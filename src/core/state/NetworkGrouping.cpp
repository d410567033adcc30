#include "core/state/NetworkGrouping.hpp"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "core/base/UnicodeText.hpp"
#include "core/state/DisplayName.hpp"

namespace orvanescope {

std::vector<NetworkGroup> groupNetworks(std::span<const WiFiAccessPoint> accessPoints,
                                        const std::set<std::string>& collapsedGroupIds) {
    // Member indices per key, keys in order of first appearance.
    std::unordered_map<std::string_view, std::size_t> slotOfKey;
    std::vector<std::string_view> keys;
    std::vector<std::vector<std::size_t>> members;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        const std::string_view key = displayName(accessPoints[i]);
        auto [it, inserted] = slotOfKey.try_emplace(key, keys.size());
        if (inserted) {
            keys.push_back(key);
            members.emplace_back();
        }
        members[it->second].push_back(i);
    }

    struct Slot {
        std::size_t index;
        int bestSignal;
        std::string sortName;  // NFC form of the key
    };
    std::vector<Slot> slots;
    slots.reserve(keys.size());
    for (std::size_t s = 0; s < keys.size(); ++s) {
        std::vector<std::size_t>& m = members[s];
        std::stable_sort(m.begin(), m.end(),
                         [&](std::size_t a, std::size_t b) { return accessPoints[a].signal > accessPoints[b].signal; });
        slots.push_back({s, accessPoints[m.front()].signal, nfcNormalized(keys[s])});
    }
    std::sort(slots.begin(), slots.end(), [&](const Slot& a, const Slot& b) {
        if (a.bestSignal != b.bestSignal) return a.bestSignal > b.bestSignal;
        if (a.sortName != b.sortName) return a.sortName < b.sortName;
        // Distinct keys that are canonically equivalent: keep the order total.
        return keys[a.index] < keys[b.index];
    });

    std::vector<NetworkGroup> groups;
    groups.reserve(slots.size());
    for (const Slot& slot : slots) {
        NetworkGroup group;
        group.groupKey = std::string(keys[slot.index]);
        group.name = group.groupKey;
        group.accessPoints.reserve(members[slot.index].size());
        for (std::size_t i : members[slot.index]) group.accessPoints.push_back(accessPoints[i]);
        group.isExpanded = !collapsedGroupIds.contains(group.groupKey);
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace orvanescope
