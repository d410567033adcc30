#pragma once
// The rule-based RF assessment of one access point.

#include <span>
#include <vector>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// Other access points (other BSSIDs) on the same channel number in the same
// band. Channel numbers repeat across bands (2.4 GHz channel 1 and 6 GHz
// channel 1 are thousands of MHz apart), so the band is part of "same channel".
int coChannelCount(const WiFiAccessPoint& ap, std::span<const WiFiAccessPoint> accessPoints);

// The findings for `ap` in rule order (crowded channel, non-standard 2.4 GHz
// channel, 40 MHz on 2.4 GHz, SNR, weak signal, security, 802.11b rates,
// utilization, client density, DFS), or the single "Optimal Radio
// Configuration" finding when no rule fired. `currentAccessPoints` is the
// whole unfiltered list the crowded-channel rule counts in.
std::vector<AssessmentIssue> assessAccessPoint(const WiFiAccessPoint& ap,
                                               std::span<const WiFiAccessPoint> currentAccessPoints);

}  // namespace orvanescope
