#pragma once
// The survey the view benchmarks paint: a large campus of 1000 live access
// points in one window's view model, a full repaint of a widget offscreen, and
// the benchmark program's main.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/NumberText.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"

namespace orvanescope::bench {

// A large campus: 1000 access points under 700 names, three per name for the
// first 150 names and one for the rest, spread over the three bands, with
// the vendors whose names have a colour of their own.
inline std::vector<WiFiAccessPoint> campusOf1000() {
    static const char* const vendors[] = {"Ubiquiti", "Apple", "TP-Link", "Netgear", "Cisco Systems, Inc", "eero"};
    static const char* const modes[] = {"802.11a/n/ac/ax", "802.11b/g/n", "802.11ax", "802.11a/n/ac", ""};
    static const int channels[] = {1, 6, 11, 36, 44, 52, 100, 149, 157, 5, 37, 69};
    std::vector<WiFiAccessPoint> list(1000);
    for (std::size_t i = 0; i < list.size(); ++i) {
        WiFiAccessPoint& ap = list[i];
        const int n = static_cast<int>(i);
        const int name = n < 450 ? n / 3 : n - 300;
        ap.bssid = "3c:28:6d:" + formatInt(10 + n / 100) + ":" + formatInt(10 + n % 90) + ":" + formatInt(n % 10);
        ap.ssid = name % 40 == 7 ? std::string() : "Campus-" + formatInt(name);
        ap.isHidden = ap.ssid.empty();
        ap.vendor = vendors[i % 6];
        ap.signal = -35 - n % 60;
        ap.noise = -96 + n % 6;
        ap.channel = channels[i % 12];
        ap.band = ap.channel <= 11 && i % 12 < 9 ? WiFiBand::twoPointFour
                                                : (i % 12 >= 9 ? WiFiBand::six : WiFiBand::five);
        ap.width = static_cast<ChannelWidth>(i % 4);
        ap.countryCode = n % 13 ? "DE" : "";
        ap.mode = modes[i % 5];
        ap.generation = static_cast<WiFiGeneration>(i % 6);
        ap.security = static_cast<WiFiSecurity>(i % 9);
        ap.maxRate = static_cast<double>(144 + n % 7 * 400);
        ap.beaconInterval = 100;
        if (n % 4) ap.utilization = n % 100;
        if (n % 5) ap.stations = n % 30;
        ap.annotations = n % 17 ? "" : "Lobby";
        ap.colorHex = "#5856D6";
        ap.isCurrentNetwork = n == 0;
    }
    return list;
}

struct Bed {
    std::shared_ptr<InMemoryWiFiClient> client = std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{});
    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    WiFiScannerService scanner{client, location, campusOf1000(), false};
    OrvanescopeViewModel vm{scanner, location, std::make_shared<InMemoryPreferenceStore>(), {"orvanescope"}};
};

inline Bed& bed() {
    static Bed* const instance = new Bed;  // lives for the process, like a window's state
    return *instance;
}

// Paints the whole widget, children included, into an image of its size.
inline void repaint(QWidget& widget, QImage& image) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget.render(&painter);
}

template <typename View>
struct Shown {
    Shown(int width, int height) : view(bed().vm, nullptr), image(width, height, QImage::Format_ARGB32_Premultiplied) {
        view.resize(width, height);
        view.show();
        QCoreApplication::processEvents();
    }
    View view;
    QImage image;
};

// The main of a view benchmark: the offscreen platform is picked before the
// application starts.
// With ORVANESCOPE_BENCH_IMAGES naming a folder, the last picture a benchmark
// painted is written there under the benchmark's name, so that the pictures of
// two builds can be compared pixel by pixel.
inline void keepPicture(const std::string& name, const QImage& image) {
    const QByteArray folder = qgetenv("ORVANESCOPE_BENCH_IMAGES");
    if (folder.isEmpty()) return;
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
}

inline int runOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace orvanescope::bench
