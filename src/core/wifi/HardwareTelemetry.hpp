#pragma once
// The computer's own Wi-Fi link as the last scan pass saw it.

#include <optional>
#include <string>

#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

struct HardwareTelemetry {
    std::string interfaceName = "Wi-Fi";
    std::optional<std::string> associatedSSID;
    std::optional<std::string> associatedBSSID;
    int rssi = 0;         // dBm
    int noise = 0;        // dBm
    double txRate = 0;    // Mbps
    int channel = 0;      // 0 without a channel
    WiFiBand band = WiFiBand::five;
    ChannelWidth width = ChannelWidth::twenty;
    int mcsIndex = 0;        // the live scan never sets it
    int spatialStreams = 1;  // the live scan never sets it
    WiFiGeneration standard = WiFiGeneration::wifi6;
};

}  // namespace orvanescope
