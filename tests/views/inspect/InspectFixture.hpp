#pragma once
// The lower pane's test bed: the browser views' demo environment, plus a way
// to switch to a live source that holds exactly the given networks.

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "views/browser/BrowserFixture.hpp"
#include "views/inspect/PixelBlending.hpp"

namespace orvanescope::testing {

// The largest difference of a colour channel between two pictures of one size.
inline int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// Runs `body` once for each instruction set the blenders can take on this processor, widest first, so
// that the narrower paths are drawn by the tests too where the processor has wider ones.
template <class Body> void forEachInstructionSet(Body&& body) {
    using pixels::InstructionSet;
    pixels::limitInstructionSet(InstructionSet::avx512);
    const InstructionSet widest = pixels::instructionSet();
    for (const InstructionSet set : {InstructionSet::avx512, InstructionSet::avx2, InstructionSet::sse2}) {
        if (set > widest) continue;
        pixels::limitInstructionSet(set);
        SCOPED_TRACE(set == InstructionSet::avx512 ? "AVX-512" : set == InstructionSet::avx2 ? "AVX2" : "SSE2");
        body();
    }
    pixels::limitInstructionSet(InstructionSet::avx512);
}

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
