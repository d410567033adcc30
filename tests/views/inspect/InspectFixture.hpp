#pragma once
// The lower pane's test bed: the browser views' demo environment, plus a way
// to switch to a live source that holds exactly the given networks.

#include <initializer_list>
#include <string>

#include "views/browser/BrowserFixture.hpp"

namespace orvanescope::testing {

class InspectViewTest : public BrowserViewTest {
protected:
    // Leaves demo mode for one completed live scan of these BSSIDs (2.4 GHz
    // channel 6, no element bytes); none gives an empty source.
    void showLiveNetworks(std::initializer_list<std::string> bssids) {
        InMemoryInterfaceState state;
        std::vector<PlatformNetwork> networks;
        for (const std::string& bssid : bssids) {
            PlatformNetwork network;
            network.ssid = "Live " + bssid;
            network.bssid = bssid;
            network.channel = PlatformChannel{6, 1, 1};
            network.rssi = -60;
            network.noise = -92;
            networks.push_back(network);
        }
        state.networks = networks;
        client->setInterface(state);
        vm.setDemoMode(false);
        const int before = scanner.scanCount();
        scanner.performScan();
        ASSERT_TRUE(processEventsUntil([&] { return scanner.scanCount() == before + 1; }));
        vm.setSelectedAPId(std::nullopt);
    }
};

}  // namespace orvanescope::testing
