#pragma once
// The lower pane's test bed: the browser views' demo environment, plus a way
// to switch to a live source that holds exactly the given networks.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "views/browser/BrowserFixture.hpp"
#include "views/pixels/PixelFixture.hpp"

namespace orvanescope::testing {

class InspectViewTest : public BrowserViewTest {
protected:
    // Leaves demo mode for one completed live scan of these BSSIDs (2.4 GHz
    // channel 6, no element bytes); none gives an empty source.
    void showLiveNetworks(std::initializer_list<std::string> bssids) {
        std::vector<PlatformNetwork> networks;
        for (const std::string& bssid : bssids) networks.push_back(liveNetwork("Live " + bssid, bssid, {6, 1, 1}));
        showLiveScan(std::move(networks));
    }

    static PlatformNetwork liveNetwork(std::string ssid, std::string bssid, PlatformChannel channel, int rssi = -60) {
        PlatformNetwork network;
        network.ssid = std::move(ssid);
        network.bssid = std::move(bssid);
        network.channel = channel;
        network.rssi = rssi;
        network.noise = -92;
        return network;
    }

    // The same with networks made to measure.
    void showLiveScan(std::vector<PlatformNetwork> networks) {
        InMemoryInterfaceState state;
        state.networks = std::move(networks);
        client->setInterface(state);
        vm.setDemoMode(false);
        const int before = scanner.scanCount();
        scanner.performScan();
        ASSERT_TRUE(processEventsUntil([&] { return scanner.scanCount() == before + 1; }));
        vm.setSelectedAPId(std::nullopt);
    }
};

}  // namespace orvanescope::testing
