#pragma once
// The groups of the network table: one per display name, strongest first.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/NetworkGroup.hpp"

namespace orvanescope {

// One group as positions into the grouped list.
struct GroupLayout {
    std::string_view key;              // the members' display name; points into the list
    std::vector<std::size_t> members;  // strongest first
};

// Groups `accessPoints` (normally the filtered list) by display name whatever
// the organisation mode. Members run by signal, strongest first, keeping list
// order among equal signals; groups run by best signal, equal best signals by
// name in plain code-point order after canonical normalisation.
std::vector<GroupLayout> groupLayout(std::span<const WiFiAccessPoint> accessPoints);

// The same groups as records; a group is collapsed when its key is in
// `collapsedGroupIds`. The groups refer to the records of `accessPoints`
// rather than copy them, so the list must outlive them, unchanged.
std::vector<NetworkGroup> groupNetworks(std::span<const WiFiAccessPoint> accessPoints,
                                        const std::set<std::string>& collapsedGroupIds);

}  // namespace orvanescope
