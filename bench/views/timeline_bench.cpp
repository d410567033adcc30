// The signal timeline of the lower pane with many access points, each with a
// full history of 100 samples 2.5 s apart: the chart's data alone, a full
// repaint of the chart, and a repaint of the sample table.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CampusSurvey.hpp"
#include "ScannedSurvey.hpp"
#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/NumberText.hpp"
#include "core/inspect/SignalTimeline.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "views/inspect/SignalSampleTableView.hpp"
#include "views/inspect/SignalStrengthTimelineView.hpp"

namespace orvanescope {
namespace {

constexpr int kSamples = 100;

// `count` access points whose histories end now, with a slow wander and the
// odd missed scan so that the traces have steps and gaps.
std::vector<WiFiAccessPoint> surveyOf(int count) {
    static const char* const colours[] = {"#FF9500", "#34C759", "#5856D6", "#FF2D55", "#32ADE6", "#AF52DE"};
    const TimePoint now = Clock::now();
    std::vector<WiFiAccessPoint> list(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        WiFiAccessPoint& ap = list[static_cast<std::size_t>(n)];
        ap.bssid = "3c:28:6d:" + formatInt(10 + n / 100) + ":" + formatInt(10 + n % 90) + ":" + formatInt(n % 10);
        ap.ssid = "Campus-" + formatInt(n);
        ap.signal = -35 - n % 55;
        ap.noise = -95;
        ap.channel = 36;
        ap.band = WiFiBand::five;
        ap.colorHex = colours[n % 6];
        for (int i = 0; i < kSamples; ++i) {
            if ((i + n) % 37 == 0) continue;  // a missed scan
            const auto age = std::chrono::milliseconds(2500LL * (kSamples - 1 - i));
            ap.history.push_back(SignalSample::make(now - age, ap.signal + (i * 7 + n) % 9 - 4, -95));
        }
    }
    return list;
}

struct Bed {
    explicit Bed(int count) : scanner{client, location, surveyOf(count), false} {}
    std::shared_ptr<InMemoryWiFiClient> client = std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{});
    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    WiFiScannerService scanner;
    OrvanescopeViewModel vm{scanner, location, std::make_shared<InMemoryPreferenceStore>(), {"orvanescope"}};
};

// One bed per list size, living for the process like a window's state.
Bed& bed(int count) {
    static std::map<int, Bed*> beds;
    Bed*& entry = beds[count];
    if (entry == nullptr) entry = new Bed(count);
    return *entry;
}

void repaint(QWidget& widget, QImage& image) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget.render(&painter);
}

void BM_TimelineChartData(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto& list = bed(count).vm.filteredAccessPoints();
    const std::optional<std::string> selected = list.front().bssid;
    for (auto _ : state) {
        benchmark::DoNotOptimize(timelineChart(list, selected, Clock::now(), 300, 1440, 260));
    }
    state.SetLabel(std::to_string(count) + " access points");
}
BENCHMARK(BM_TimelineChartData)->Arg(14)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The whole view (header and chart, 1440 × 300) over the 5 minute window,
// so that every sample is in view, one access point selected.
struct FiveMinuteView {
    explicit FiveMinuteView(OrvanescopeViewModel& vm) : view(vm, nullptr) {
        vm.setSelectedAPId(vm.filteredAccessPoints().front().bssid);
        view.resize(1440, 300);
        view.show();
        view.windowPicker()->setCurrentIndex(2);
        emit view.windowPicker()->activated(2);
        QCoreApplication::processEvents();
        // In device pixels, so that at a ratio of 2 (QT_SCALE_FACTOR=2) the
        // kept picture is the chart's own, not a scaled copy of it.
        const qreal ratio = view.devicePixelRatioF();
        image = QImage(QSize(1440, 300) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
    }
    SignalStrengthTimelineView view;
    QImage image;
};

void BM_PaintTimeline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FiveMinuteView shown(bed(count).vm);
    for (auto _ : state) repaint(shown.view, shown.image);
    state.SetLabel(std::to_string(count) + " access points");
}
BENCHMARK(BM_PaintTimeline)->Arg(14)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The table face: the statistics strip and the rows in view of 100 samples.
void BM_PaintSampleTable(benchmark::State& state) {
    OrvanescopeViewModel& vm = bed(100).vm;
    SignalStrengthTimelineView view(vm, nullptr);
    view.resize(1440, 300);
    view.show();
    view.displayButton(SignalTimelineDisplayMode::table)->click();
    QCoreApplication::processEvents();
    QImage image(1440, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) repaint(view, image);
}
BENCHMARK(BM_PaintSampleTable)->Unit(benchmark::kMillisecond);

// Repaints of the whole view over a survey made by the scan pass with
// 100-sample histories: after a publication, or with nothing changed.
void paintScanned(benchmark::State& state, bool publishFirst) {
    OrvanescopeViewModel& vm = bench::scannedBed(static_cast<std::size_t>(state.range(0))).vm;
    FiveMinuteView shown(vm);
    for (auto _ : state) {
        if (publishFirst) emit vm.filteredAccessPointsChanged();
        repaint(shown.view, shown.image);
    }
    bench::keepPicture(std::string(publishFirst ? "repaint-" : "expose-") + "timeline-" + std::to_string(state.range(0)), shown.image);
    state.SetLabel(std::to_string(state.range(0)) + " access points");
}

void BM_RepaintTimelineScanned(benchmark::State& state) { paintScanned(state, true); }
BENCHMARK(BM_RepaintTimelineScanned)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ExposeTimelineScanned(benchmark::State& state) { paintScanned(state, false); }
BENCHMARK(BM_ExposeTimelineScanned)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanescope

int main(int argc, char** argv) { return orvanescope::bench::runOffscreen(argc, argv); }
