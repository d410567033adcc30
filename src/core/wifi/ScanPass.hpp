#pragma once
// One scan pass: the state of the computer's own link and one access-point record per distinct BSSID of a
// scan, with decoded elements, vendor, derived radio properties, colour and one signal sample.

#include <vector>

#include "core/base/Time.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/HardwareTelemetry.hpp"
#include "core/wifi/LiveScanStatus.hpp"
#include "core/wifi/WiFiPlatform.hpp"

namespace orvanescope {

struct ScanPassResult {
    HardwareTelemetry telemetry;
    std::vector<WiFiAccessPoint> accessPoints;  // in the order the scan reported them
    LiveScanStatus liveStatus = LiveScanStatus::noInterface;
    int scanError = 0;  // scanFailed: the system's error number
};

// Without a default interface: the default telemetry and no records. A failed scan gives the link
// telemetry and no records. `locationAuthorized` decides which placeholders stand in for withheld names and
// BSSIDs; `passTime` stamps every new sample. Exceptions of the client pass through.
ScanPassResult runScanPass(const WiFiClient& client, bool locationAuthorized, TimePoint passTime);

// The link part of a pass alone (the standard from the PHY mode, before any current-network record
// refines it).
HardwareTelemetry readLinkTelemetry(const WiFiInterface& interface, bool locationAuthorized);

}  // namespace orvanescope
