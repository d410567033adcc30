// The spectrum charts' names over sequences of scans: each placement takes
// what the last one left, as the chart does from picture to picture, and a
// name must not blink (appear and vanish again, or the other way round,
// within a few scans) while the signals drift or jitter.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/inspect/Spectrum6GHzChart.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "core/wifi/DemoData.hpp"

namespace orvanescope {
namespace {

// A blink: a change of a name's state undone within this many scans (10 s).
constexpr std::size_t kBlinkWindow = 4;

// Each network's named-or-not, scan by scan.
using NameTrack = std::map<std::string, std::vector<bool>>;

std::size_t blinksOf(const std::vector<bool>& states) {
    std::size_t blinks = 0;
    for (std::size_t t = 1; t < states.size(); ++t) {
        if (states[t] == states[t - 1]) continue;
        for (std::size_t k = 1; k <= kBlinkWindow && t + k < states.size(); ++k) {
            if (states[t + k] == states[t - 1]) {
                ++blinks;
                break;
            }
        }
    }
    return blinks;
}

TEST(SpectrumNameSteadinessTest, TheBlinkCountCountsChangesUndoneWithinFourScans) {
    EXPECT_EQ(blinksOf({true, true, false, true, true}), 1u);
    EXPECT_EQ(blinksOf({true, false, false, false, false, true}), 1u);
    EXPECT_EQ(blinksOf({true, false, false, false, false, false, true}), 0u);
    EXPECT_EQ(blinksOf({false, true, false, true, false}), 3u);
    EXPECT_EQ(blinksOf({false, false, true, true, true, true, true}), 0u);
}

using Scan = std::function<std::vector<WiFiAccessPoint>(int)>;

struct Chain {
    NameTrack track;
    std::size_t blinks = 0;
    std::string worst;  // the name that blinked most
    std::size_t worstBlinks = 0;
    std::size_t namedAtEnd = 0;
};

// The names of one chart over `scans` scans, each placed after the last.
template <typename Layout, typename Shapes>
Chain chain(const Layout& layout, Shapes shapesOf, int scans, const Scan& scan,
            const std::optional<std::string>& selected = std::nullopt) {
    Chain result;
    NameLabelMemory memory;
    const ChartMetrics metrics;
    std::map<std::string, std::string> names;
    for (int t = 0; t < scans; ++t) {
        std::vector<SpectrumAccessPointShape> shapes = shapesOf(layout, scan(t), selected);
        memory = placeNameLabels(shapes, metrics, nameScale(layout), memory);
        result.namedAtEnd = 0;
        for (const SpectrumAccessPointShape& shape : shapes) {
            result.track[shape.bssid].push_back(shape.nameBox.has_value());
            names[shape.bssid] = shape.displayName;
            if (shape.nameBox) ++result.namedAtEnd;
        }
    }
    for (const auto& [bssid, states] : result.track) {
        const std::size_t blinks = blinksOf(states);
        result.blinks += blinks;
        if (blinks > result.worstBlinks) {
            result.worstBlinks = blinks;
            result.worst = names[bssid] + " " + bssid;
        }
    }
    return result;
}

Chain chain245(double w, double h, int scans, const Scan& scan,
               const std::optional<std::string>& selected = std::nullopt) {
    return chain(spectrumTrapezoidLayout(w, h), rfTrapezoids, scans, scan, selected);
}

Chain chain6(double w, double h, int scans, const Scan& scan) {
    return chain(spectrum6GHzLayout(w, h), spectrum6Shapes, scans, scan);
}

// The demo's networks every 2.5 s: their slow drift and faster swing.
std::vector<WiFiAccessPoint> demoScan(int t) {
    static const std::vector<std::vector<WiFiAccessPoint>> scans = [] {
        const TimePoint start{std::chrono::hours(24 * 20000)};
        std::vector<std::vector<WiFiAccessPoint>> all;
        for (int k = 0; k < 400; ++k) {
            std::vector<WiFiAccessPoint> aps = OrvanescopeDemoData::accessPoints(start + std::chrono::milliseconds(2500LL * k));
            for (WiFiAccessPoint& ap : aps) ap.history.clear();  // the charts read the signal alone
            all.push_back(std::move(aps));
        }
        return all;
    }();
    return scans.at(static_cast<std::size_t>(t));
}

// The demo's networks at their own levels, each scan ±2 dB of noise (seeded).
Scan jitteredScan(const std::vector<WiFiAccessPoint>& levels, unsigned seed) {
    auto rng = std::make_shared<std::mt19937>(seed);
    return [levels, rng](int) {
        std::vector<WiFiAccessPoint> aps = levels;
        for (WiFiAccessPoint& ap : aps) ap.signal += static_cast<int>((*rng)() % 5) - 2;
        return aps;
    };
}

struct Pane {
    double w, h;
};
// The default window's pane, the smallest window's, and two others.
constexpr Pane kPanes[] = {{958, 361}, {518, 278}, {1000, 300}, {1400, 420}};

TEST(SpectrumNameSteadinessTest, NoNameBlinksOver400DemoScansAtAnyPaneSize) {
    for (const Pane& pane : kPanes) {
        const Chain lower = chain245(pane.w, pane.h, 400, demoScan);
        EXPECT_EQ(lower.blinks, 0u) << "2.4 / 5 GHz at " << pane.w << " × " << pane.h << ": " << lower.worst
                                    << " blinked " << lower.worstBlinks << " times";
        EXPECT_GT(lower.namedAtEnd, 0u);
        const Chain six = chain6(pane.w, pane.h, 400, demoScan);
        EXPECT_EQ(six.blinks, 0u) << "6 GHz at " << pane.w << " × " << pane.h << ": " << six.worst;
        // With the selected network's name first.
        const Chain selected = chain245(pane.w, pane.h, 400, demoScan, "00:0B:86:11:22:33");
        EXPECT_EQ(selected.blinks, 0u) << "2.4 / 5 GHz, one selected, at " << pane.w << " × " << pane.h << ": "
                                       << selected.worst;
        for (const bool named : selected.track.at("00:0B:86:11:22:33")) ASSERT_TRUE(named) << pane.w;
    }
}

TEST(SpectrumNameSteadinessTest, AtMostACoupleOfBlinksOver300ScansOfTwoDbNoise) {
    const std::vector<WiFiAccessPoint> demo = demoScan(0);
    std::vector<WiFiAccessPoint> levels = demo;
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i].signal = OrvanescopeDemoData::beacons[i].signal;
    // A crowd as well: twelve networks on three neighbouring channels, 2 dB apart.
    std::vector<WiFiAccessPoint> crowd;
    for (int i = 0; i < 12; ++i) {
        WiFiAccessPoint ap = demo[0];
        ap.bssid = "02:00:00:00:10:" + std::to_string(10 + i);
        ap.ssid = "Crowd-" + std::to_string(i);
        ap.channel = 36 + 4 * (i % 3);
        ap.width = ChannelWidth::twenty;
        ap.signal = -48 - 2 * i;
        crowd.push_back(ap);
    }
    for (const Pane& pane : kPanes) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            const Chain demoLevels = chain245(pane.w, pane.h, 300, jitteredScan(levels, seed));
            EXPECT_LE(demoLevels.blinks, 2u) << pane.w << " × " << pane.h << " seed " << seed << ": "
                                             << demoLevels.worst << " " << demoLevels.worstBlinks;
            const Chain crowded = chain245(pane.w, pane.h, 300, jitteredScan(crowd, seed));
            EXPECT_LE(crowded.blinks, 2u) << "crowd at " << pane.w << " × " << pane.h << " seed " << seed << ": "
                                          << crowded.worst << " " << crowded.worstBlinks;
            EXPECT_GT(crowded.namedAtEnd, 1u);
        }
    }
}


WiFiAccessPoint network(std::string bssid, int channel, int signal) {
    WiFiAccessPoint ap;
    ap.bssid = bssid;
    ap.ssid = "Net-" + bssid;
    ap.band = WiFiBand::five;
    ap.channel = channel;
    ap.signal = signal;
    ap.colorHex = "#34C759";
    return ap;
}

TEST(SpectrumNameSteadinessTest, ANameWithRoomIsDrawnAndOneThatGaveWayReturnsOnceItsNeighbourMovesAway) {
    // Two networks on one channel a dB apart: their names cannot both stand.
    // From scan 10 the one named drops 30 dB; the other is named within two
    // scans, and a third one alone on its channel is named throughout.
    const auto scan = [](int t, std::optional<int> upperDrop) {
        return std::vector<WiFiAccessPoint>{network("a", 100, -51), network("b", 100, t >= upperDrop.value_or(1000) ? -80 : -50),
                                            network("lone", 149, -60 + (t % 5) - 2)};
    };
    for (const Pane& pane : kPanes) {
        const Chain run = chain245(pane.w, pane.h, 30, [&](int t) { return scan(t, 10); });
        const std::vector<bool>& a = run.track.at("a");
        const std::vector<bool>& b = run.track.at("b");
        for (int t = 0; t < 10; ++t) {
            EXPECT_TRUE(b[static_cast<std::size_t>(t)]) << "the topmost first, at " << pane.w;
            EXPECT_FALSE(a[static_cast<std::size_t>(t)]) << pane.w;
        }
        EXPECT_TRUE(a[11]) << "back within two scans at " << pane.w;
        for (std::size_t t = 11; t < 30; ++t) EXPECT_TRUE(a[t] && b[t]) << pane.w << " scan " << t;
        for (const bool named : run.track.at("lone")) EXPECT_TRUE(named) << pane.w;
        EXPECT_EQ(run.blinks, 0u) << pane.w;

        // The selected network's name stands, wherever it is in the list and whatever was drawn before.
        const Chain selected = chain245(pane.w, pane.h, 12, [&](int t) { return scan(t, std::nullopt); }, "a");
        for (std::size_t t = 0; t < 12; ++t) {
            EXPECT_TRUE(selected.track.at("a")[t]) << pane.w;
            EXPECT_FALSE(selected.track.at("b")[t]) << pane.w;
        }
    }
}

}  // namespace
}  // namespace orvanescope
