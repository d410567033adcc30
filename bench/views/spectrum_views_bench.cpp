// Full repaints of the two spectrum charts offscreen with a survey of 1000
// access points in the list, and the chart geometry and a click's hit test on
// their own.

#include <benchmark/benchmark.h>

#include "CampusSurvey.hpp"
#include "ScannedSurvey.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "views/inspect/ChartScenePainter.hpp"
#include "views/inspect/Spectrum6GHzView.hpp"
#include "views/inspect/SpectrumTrapezoidView.hpp"

namespace orvanescope {
namespace {

using bench::bed;
using bench::repaint;
using bench::Shown;

constexpr int kWidth = 1440;
constexpr int kHeight = 320;

void BM_PaintSpectrum245(benchmark::State& state) {
    Shown<SpectrumTrapezoidView> chart(kWidth, kHeight);
    for (auto _ : state) repaint(chart.view, chart.image);
}
BENCHMARK(BM_PaintSpectrum245)->Unit(benchmark::kMillisecond);

void BM_PaintSpectrum6(benchmark::State& state) {
    Shown<Spectrum6GHzView> chart(kWidth, kHeight);
    for (auto _ : state) repaint(chart.view, chart.image);
}
BENCHMARK(BM_PaintSpectrum6)->Unit(benchmark::kMillisecond);

// The names one placement of the 2.4 / 5 GHz chart leaves for the next.
NameLabelMemory lastNames(const std::vector<WiFiAccessPoint>& list, const std::optional<std::string>& selected) {
    const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(kWidth, kHeight);
    auto shapes = rfTrapezoids(layout, list, selected);
    return placeNameLabels(shapes, qtChartMetrics(), nameScale(layout));
}

// What one paint of the 2.4 / 5 GHz chart asks of the geometry (names placed), without drawing.
void BM_Spectrum245Scene(benchmark::State& state) {
    const auto& list = bed().vm.filteredAccessPoints();
    const auto selected = bed().vm.selectedAPId();
    // As from scan to scan: the names placed after those of the last change.
    const NameLabelMemory before = lastNames(list, selected);
    for (auto _ : state) {
        const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(kWidth, kHeight);
        auto shapes = rfTrapezoids(layout, list, selected);
        benchmark::DoNotOptimize(placeNameLabels(shapes, qtChartMetrics(), nameScale(layout), before));
        benchmark::DoNotOptimize(spectrumTrapezoidScene(layout, shapes, 36, qtChartMetrics()));
    }
}
BENCHMARK(BM_Spectrum245Scene)->Unit(benchmark::kMillisecond);

// A click on the chart's background, which tests every shape.
void BM_Spectrum245HitTest(benchmark::State& state) {
    const auto& list = bed().vm.filteredAccessPoints();
    const auto selected = bed().vm.selectedAPId();
    for (auto _ : state) {
        const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(kWidth, kHeight);
        auto shapes = rfTrapezoids(layout, list, selected);
        placeNameLabels(shapes, qtChartMetrics(), nameScale(layout));
        benchmark::DoNotOptimize(spectrumHitTest(shapes, layout.baseline, {kWidth / 2.0, 10}));
    }
}
BENCHMARK(BM_Spectrum245HitTest)->Unit(benchmark::kMillisecond);

// Repaints of the 2.4 / 5 GHz pane over a survey made by the scan pass, at
// 100, 1000 and 10 000 access points: after a publication (the list announced
// as changed, so nothing drawn before may be reused), or with nothing changed
// (an expose, a hover).
void paintScanned(benchmark::State& state, bool publishFirst) {
    OrvanescopeViewModel& vm = bench::scannedBed(static_cast<std::size_t>(state.range(0))).vm;
    SpectrumTrapezoidView view(vm, nullptr);
    view.resize(kWidth, kHeight);
    view.show();
    QCoreApplication::processEvents();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (publishFirst) emit vm.filteredAccessPointsChanged();
        repaint(view, image);
    }
    bench::keepPicture(std::string(publishFirst ? "repaint-" : "expose-") + "spectrum-" + std::to_string(state.range(0)), image);
    state.SetLabel(std::to_string(state.range(0)) + " access points");
}

void BM_RepaintSpectrum245Scanned(benchmark::State& state) { paintScanned(state, true); }
BENCHMARK(BM_RepaintSpectrum245Scanned)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ExposeSpectrum245Scanned(benchmark::State& state) { paintScanned(state, false); }
BENCHMARK(BM_ExposeSpectrum245Scanned)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanescope

int main(int argc, char** argv) { return orvanescope::bench::runOffscreen(argc, argv); }
