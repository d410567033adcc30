// One scan tick on the main thread, from the publication of a pass to the painted window: the merge into
// the scanner's list, the view model's derived lists and the repaint of every pane that shows them, in a
// main window of the default size (1440 x 860, the demo layout: sidebar, table, the 2.4 / 5 GHz spectrum
// below it, inspector) offscreen, over surveys of 100, 1000 and 10 000 access points (SurveyFixture.hpp)
// with 100-sample histories. Also the resident memory with the window open, and over 1000 ticks with churn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "../ResidentMemory.hpp"
#include "../SurveyFixture.hpp"
#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/state/MainWindowLayout.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "views/shell/ContentView.hpp"

namespace orvanescope {
namespace {

// The application, timing every paint event by the class of the widget painted.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!recording || event->type() != QEvent::Paint) return QApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        paintNanoseconds[receiver->metaObject()->className()] += timer.nsecsElapsed();
        return handled;
    }

    bool recording = false;
    std::map<std::string, qint64> paintNanoseconds;
};

TimedApplication& application() { return *static_cast<TimedApplication*>(QCoreApplication::instance()); }

// A main window over a scanner that holds a survey with full histories and scans only when asked.
struct SurveyWindow {
    explicit SurveyWindow(std::size_t networks)
        : count(networks),
          client(std::make_shared<InMemoryWiFiClient>(bench::surveyEnvironment(networks))),
          scanner(client, location, bench::surveyRecords(networks, 100, Clock::now()), false) {
        // Connected before the window's model, so the tick's clock starts ahead of all of its work.
        QObject::connect(&scanner, &WiFiScannerService::telemetryChanged, [this] { publication.start(); });
        QObject::connect(&scanner, &WiFiScannerService::accessPointsChanged, [this] { published = true; });
        ContentEnvironment environment;
        environment.scanner = &scanner;
        environment.location = &location;
        environment.preferences = std::make_shared<InMemoryPreferenceStore>();
        environment.arguments = std::vector<std::string>{"orvanescope"};
        view = std::make_unique<ContentView>(std::move(environment));
        view->resize(kDefaultWindowWidth, kDefaultWindowHeight);
        view->show();
        settle();
    }

    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Scans pass `pass` on the scanner's thread, then times its publication until the window is painted.
    std::chrono::nanoseconds tick(std::size_t pass) {
        client->setInterface(bench::surveyEnvironment(count, pass));
        published = false;
        scanner.performScan();
        while (!published) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
        return std::chrono::nanoseconds(publication.nsecsElapsed());
    }

    std::size_t count;
    std::shared_ptr<InMemoryWiFiClient> client;
    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    WiFiScannerService scanner;
    std::unique_ptr<ContentView> view;
    QElapsedTimer publication;
    bool published = false;
};

// Five per cent of the networks flap between two BSSIDs from tick to tick, so the list keeps its size.
void BM_ScanTick(benchmark::State& state) {
    SurveyWindow window(static_cast<std::size_t>(state.range(0)));
    window.tick(1);
    application().paintNanoseconds.clear();
    application().recording = true;
    std::size_t pass = 0;
    std::chrono::nanoseconds total{0};
    for (auto _ : state) {
        const auto elapsed = window.tick(pass);
        total += elapsed;
        pass ^= 1;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    application().recording = false;
    qint64 painting = 0;
    for (const auto& [widget, nanoseconds] : application().paintNanoseconds) {
        painting += nanoseconds;
        state.counters["paint_ms:" + widget] =
            benchmark::Counter(static_cast<double>(nanoseconds) / 1e6, benchmark::Counter::kAvgIterations);
    }
    state.counters["paint_ms"] = benchmark::Counter(static_cast<double>(painting) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["other_ms"] =
        benchmark::Counter(static_cast<double>(total.count() - painting) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["held"] = static_cast<double>(window.scanner.accessPoints().size());
    state.counters["rss_MiB"] = bench::residentMiB();
}
BENCHMARK(BM_ScanTick)->Apply(bench::surveySizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1000 ticks over a churning survey (SurveyFixture.hpp): resident memory with the window open at the
// start, after 100 ticks (by then the list holds both BSSIDs of every network, as the ticks come faster
// than the scanner's), its peak over the ticks and at the end.
void BM_ResidentOverChurn(benchmark::State& state) {
    for (auto _ : state) {
        SurveyWindow window(static_cast<std::size_t>(state.range(0)));
        const double start = bench::residentMiB();
        double settled = start;
        double peak = start;
        for (std::size_t pass = 1; pass <= 1000; ++pass) {
            window.tick(pass);
            const double resident = bench::residentMiB();
            peak = std::max(peak, resident);
            if (pass == 100) {
                settled = resident;
                state.counters["held_at_100"] = static_cast<double>(window.scanner.accessPoints().size());
            }
        }
        state.counters["start_MiB"] = start;
        state.counters["at_100_MiB"] = settled;
        state.counters["peak_MiB"] = peak;
        state.counters["end_MiB"] = bench::residentMiB();
        state.counters["held"] = static_cast<double>(window.scanner.accessPoints().size());
    }
}
BENCHMARK(BM_ResidentOverChurn)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvanescope

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvanescope::TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
