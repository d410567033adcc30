#pragma once
// Which access point the panels show as selected.

#include <optional>
#include <span>
#include <string>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// The first access point flagged as the current network, else the first one,
// else none. The pointer points into `accessPoints`.
const WiFiAccessPoint* defaultAccessPoint(std::span<const WiFiAccessPoint> accessPoints);

// The first access point whose BSSID equals `selectedAPId` exactly; without an
// id or without a match, the default access point. Nothing is written back, so
// the id becomes the selection again as soon as its BSSID returns.
const WiFiAccessPoint* selectedAccessPoint(std::span<const WiFiAccessPoint> accessPoints,
                                           const std::optional<std::string>& selectedAPId);

}  // namespace orvanescope
