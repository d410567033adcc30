/*
 * Checks two channel charts, one for 2.4 and 5 GHz and one for 6 GHz, by painting them into images
 * and reading the pixels back. The fixtures inherit a view model, vm, which the tests steer
 * through selection, band filter, search text and live scans; a grab then shows how the chart
 * followed. Expected places come from the layout, shape and hit-test functions, fed with the
 * chart's size and its name memory, so tests that need the drawn name places grab first. Many
 * tests take a picture without shapes and measure later pictures against it. Others put the charts
 * in the lower pane or the whole window and save screenshots.
 */
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "support/ElisionRecorder.hpp"
#include "views/inspect/ChartScenePainter.hpp"
#include "views/inspect/InspectFixture.hpp"
#include "views/inspect/BottomDetailContainerView.hpp"
#include "core/inspect/SignalScale.hpp"
#include "views/inspect/Spectrum6GHzView.hpp"
#include "views/inspect/SpectrumTrapezoidView.hpp"
#include "views/shell/ContentView.hpp"

namespace orvanescope {
namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // The filter sees events before the widget does. A grab paints too and is counted, so tests
    // read count before they take their next picture.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    // Returning false passes the event on, so the widget still paints as if nobody were counting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Paints the widget anew on each call. The point is used directly as an image position, so widget
// and image coordinates have to coincide, as they do at a device pixel ratio of 1.
QColor pixel(QWidget& widget, QPointF at) { return widget.grab().toImage().pixelColor(at.toPoint()); }

// The columns of row y in which two pictures differ: [first, last], or {-1, -1}.
std::pair<int, int> differingColumns(const QImage& a, const QImage& b, int y) {
    // Both pictures need the same size and y must be a row in them. The result is the outer
    // extent: if columns 5 and 9 differ and 6 to 8 do not, it is still {5, 9}.
    int first = -1;
    int last = -1;
    for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

// The lengths of the alternating lit and dark runs of row y from x0 on,
// starting with a lit one; lit is brighter than the dark plot by a margin.
std::vector<int> dashRuns(const QImage& image, int y, int x0, int x1) {
    // A run is stored when the next one begins, so the run still open at x1 is left out. Two lit,
    // three dark and two lit pixels give {2, 3}. If the pixel at x0 is dark, the list starts with
    // a 0, which keeps lit runs at the even indices.
    std::vector<int> runs;
    bool lit = true;
    int length = 0;
    for (int x = x0; x < x1; ++x) {
        const bool on = QColor(image.pixel(x, y)).lightness() > 12;
        if (on == lit) {
            ++length;
            continue;
        }
        runs.push_back(length);
        lit = on;
        length = 1;
    }
    return runs;
}

// The row around y that holds a dashed line (the one with the most lit pixels).
int dashedRow(const QImage& image, int y, int x0, int x1) {
    // Looks one row up and down because a line at a fractional y may land on either side of the
    // truncated value. On a tie the upper row wins, since a later row has to have strictly more
    // lit pixels.
    int best = y;
    int most = -1;
    for (int row = y - 1; row <= y + 1; ++row) {
        int lit = 0;
        for (int x = x0; x < x1; ++x) lit += QColor(image.pixel(x, row)).lightness() > 12 ? 1 : 0;
        if (lit > most) {
            most = lit;
            best = row;
        }
    }
    return best;
}

// Holds a shown 1000 by 300 chart for 2.4 and 5 GHz over the inherited view model. Tests that
// resize the chart must compute the layout again, because positions follow from its size.
class SpectrumTrapezoidViewTest : public testing::InspectViewTest {
protected:
    // The events pending after show are handled here, so a test starts with a settled widget and
    // its paint counts are not mixed with those of the first showing.
    SpectrumTrapezoidViewTest() {
        chart.resize(1000, 300);
        chart.show();
        QCoreApplication::processEvents();
    }

    // Keeps its own copy of the access point, so a target stays usable after a filter or scan has
    // changed the view model's list.
    struct Target {
        WiFiAccessPoint ap;
        QPointF at;
    };

    // Access points of the filtered list with a point inside their trapezoid
    // where no later one covers them, as the user would find them.
    std::vector<Target> clickableAccessPoints() const {
        // Rebuilds the shapes from the chart's current size, the filtered list and the selection.
        // The chart's name memory goes in as well, so that names get the places the chart
        // remembers; the hit test takes these shapes, names included.
        const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(chart.width(), chart.height());
        const auto& list = vm.filteredAccessPoints();
        auto shapes = rfTrapezoids(layout, list, vm.selectedAPId());
        placeNameLabels(shapes, qtChartMetrics(), nameScale(layout), chart.nameMemory());
        std::vector<Target> targets;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const TrapezoidGeometry& g = shapes[i].geometry;
            // A fraction of the way from peak to baseline: with the peak at 100 and the baseline
            // at 260, 0.5 gives y = 180. The middle is tried first, and the first point that hits
            // this shape ends the search. A shape covered at all four heights yields no target.
            for (double f : {0.5, 0.8, 0.2, 0.95}) {
                const ChartPoint p{g.centerX, g.peak + (layout.baseline - g.peak) * f};
                if (spectrumHitTest(shapes, layout.baseline, p) == i) {
                    for (const WiFiAccessPoint& ap : list) {
                        // The shape carries a bssid but not the whole access point, so the list is
                        // searched for it.
                        if (ap.bssid == shapes[i].bssid) targets.push_back({ap, QPointF(p.x, p.y)});
                    }
                    break;
                }
            }
        }
        return targets;
    }

    SpectrumTrapezoidView chart{vm, nullptr};
};

TEST_F(SpectrumTrapezoidViewTest, AClickOnATrapezoidSelectsItsAccessPointIdThenGroup) {
    const auto targets = clickableAccessPoints();
    ASSERT_GE(targets.size(), 2u);
    // The first and last targets are enough to show that the click picks by position and not by a
    // fixed place in the list.
    for (const Target& target : {targets.front(), targets.back()}) {
        // Both signals write into one list, so the comparison below checks their order as well as
        // their values, and fails on a repeated write.
        std::vector<std::string> writes;
        const auto idConnection = QObject::connect(&vm, &OrvanescopeViewModel::selectedAPIdChanged, &vm,
                                                   [&] { writes.push_back("id:" + vm.selectedAPId().value_or("")); });
        const auto groupConnection =
            QObject::connect(&vm, &OrvanescopeViewModel::selectedGroupIdChanged, &vm,
                             [&] { writes.push_back("group:" + vm.selectedGroupId().value_or("")); });
        // Clearing both selections first makes the click a real change in each, whatever was
        // selected before. The records of this clearing are then dropped, leaving the click's own.
        vm.setSelectedAPId(std::nullopt);
        vm.setSelectedGroupId(std::nullopt);
        writes.clear();

        testing::sendClick(&chart, target.at);
        EXPECT_EQ(writes, (std::vector<std::string>{"id:" + target.ap.bssid, "group:" + target.ap.displaySSID()}));
        // The handlers capture writes by reference and their context object, vm, outlives this
        // turn of the loop. Left connected, they would write into a destroyed vector on the next
        // turn.
        QObject::disconnect(idConnection);
        QObject::disconnect(groupConnection);
    }
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-selected"));
}

TEST_F(SpectrumTrapezoidViewTest, ClicksOffTheShapesAndDragsOffAShapeSelectNothing) {
    const auto targets = clickableAccessPoints();
    ASSERT_FALSE(targets.empty());
    // The selection and the band filter are noted before the clicks, because a fixture may start
    // with values of its own; the test asks for no change rather than for an empty selection.
    const std::optional<std::string> before = vm.selectedAPId();
    const auto filters = vm.selectedBandFilter();

    testing::sendClick(&chart, QPointF(500, 8));   // the header
    testing::sendClick(&chart, QPointF(44, 285));  // a channel label
    // Pressed on a shape, released on the header: a button would not fire.
    const QPointF at = targets.front().at;
    // Press and release are built by hand because they have to happen at different points. The
    // release names the left button as its cause but reports no button as still held.
    QMouseEvent press(QEvent::MouseButtonPress, at, chart.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&chart, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(500, 8), chart.mapToGlobal(QPointF(500, 8)),
                        Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&chart, &release);

    EXPECT_EQ(vm.selectedAPId(), before);
    EXPECT_EQ(vm.selectedBandFilter(), filters);
}

TEST_F(SpectrumTrapezoidViewTest, EmphasisFollowsTheSelectedIdAloneAndRepaints) {
    const auto targets = clickableAccessPoints();
    ASSERT_FALSE(targets.empty());
    const Target& target = targets.front();

    // Starts from no chosen id, so the plain colour is taken from an unemphasised shape even if
    // the target had been selected.
    vm.setSelectedAPId(std::nullopt);
    ASSERT_TRUE(vm.selectedAccessPoint().has_value());  // the fallback, which is never emphasised
    const QColor plain = pixel(chart, target.at);
    // Installed after the plain pixel was read, since that grab would count as a paint. For the
    // same reason the count is checked before the emphasised pixel is read.
    PaintCounter paints(chart);
    vm.setSelectedAPId(target.ap.bssid);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    const QColor emphasised = pixel(chart, target.at);
    // The selected fill is three times as opaque on the dark background.
    EXPECT_GT(emphasised.lightness(), plain.lightness()) << target.ap.bssid;

    // A filter change repaints as well.
    const int painted = paints.count;
    vm.setSelectedBandFilter(WiFiBand::six);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, painted);
    // This chart has no shapes for 6 GHz networks, so with that filter there is nothing left to
    // click.
    EXPECT_TRUE(clickableAccessPoints().empty());
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-filtered-to-6ghz"));
}

TEST_F(SpectrumTrapezoidViewTest, GridDashesAreTwoPixelsOnThreeOff) {
    vm.setSelectedBandFilter(WiFiBand::six);  // no trapezoid over the grid
    const QImage image = chart.grab().toImage();
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    // The grid line's y is truncated to a whole row, which may be one off from where the line was
    // drawn; dashedRow settles which row it is.
    const int y = dashedRow(image, static_cast<int>(l.y(-70)), 40, 300);
    const std::vector<int> runs = dashRuns(image, y, static_cast<int>(l.leftMargin), 300);
    // Guards the loop below, which would pass without checking anything on an empty list. More
    // than 20 runs also means the dashes go on over a good stretch of the plot.
    ASSERT_GT(runs.size(), 20u);
    // Even indices are lit and odd ones dark, so the expected lengths go 2, 3, 2, 3. A start in
    // the middle of a dash would already fail at run 0.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], i % 2 == 0 ? 2 : 3) << "run " << i;
}

TEST_F(SpectrumTrapezoidViewTest, TheDemosWideNetworksAreDrawnOverTheirChannelBlocks) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    const BandFrame band = bandFrame5(l);
    // Two pixels above the baseline a trapezoid is nearly as wide as at its foot, while the
    // baseline's own pixels stay out of the comparison.
    const int row = static_cast<int>(l.baseline) - 2;
    // With no id selected, no shape is emphasised. The 6 GHz filter then empties this chart, which
    // gives the picture that the single networks are compared with.
    vm.setSelectedAPId(std::nullopt);
    vm.setSelectedBandFilter(WiFiBand::six);
    const QImage without = chart.grab().toImage();
    vm.setSelectedBandFilter(WiFiBand::all);
    // The columns on the plot of each network alone, found by its name.
    const auto drawn = [&](const std::string& name) {
        vm.setSearchText(name);
        return differingColumns(without, chart.grab().toImage(), row);
    };
    struct Case {
        const char* name;
        double low, high;  // the block's edges, in channel numbers
    };
    // Channel numbers are 5 MHz apart, so 160 MHz spans 32 of them, 80 MHz 16 and 40 MHz 8. A 20
    // MHz channel reaches 2 numbers to either side, so the block 100 to 128 has its edges at 98
    // and 130.
    const Case cases[] = {
        {"Tarnwell-Backhaul", 98, 130},  // 160 MHz on 100: 100-128
        {"Studio-Corp", 147, 163},       // 80 MHz on 149: 149-161
        {"Neighbor-5G", 34, 50},         // 80 MHz on 44: 36-48
        {"Conference-East", 50, 58},     // 40 MHz on 52: 52-56
    };
    for (const Case& c : cases) {
        const auto [first, last] = drawn(c.name);
        // If the network were not drawn at all, both values would be -1 and miss the expected
        // edges by far more than 3 pixels.
        EXPECT_NEAR(first, band.x(c.low), 3) << c.name;
        EXPECT_NEAR(last, band.x(c.high), 3) << c.name;
    }
    // The backhaul does not reach over channel 52's network.
    EXPECT_GT(drawn("Tarnwell-Backhaul").first, drawn("Conference-East").second + 20);
    vm.setSearchText("Tarnwell-Backhaul");
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-160mhz"));
    // The search text stays in the view model until it is replaced, so it is emptied here to show
    // the whole demo in the last screenshot.
    vm.setSearchText("");
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-demo"));
}

TEST_F(SpectrumTrapezoidViewTest, Channels13And14AndThe40MHzBlocksEndingAt13AreDrawnAtTheirMhz) {
    // The braces hold the channel, the band (1 is 2.4 GHz, 2 is 5 GHz, 3 is 6 GHz) and the width
    // (1 to 4 stand for 20, 40, 80 and 160 MHz). The other live networks in these tests use the
    // same form.
    showLiveScan({liveNetwork("At-11", "02:00:00:00:05:11", {11, 1, 1}, -50),
                  liveNetwork("At-13-20", "02:00:00:00:05:13", {13, 1, 1}, -50),
                  liveNetwork("At-14", "02:00:00:00:05:14", {14, 1, 1}, -50),
                  liveNetwork("At-13-40", "02:00:00:00:05:40", {13, 1, 2}, -50)});
    // The chart takes its positions from its width, so the same frequencies are checked at two
    // widths, each with its own layout and its own empty picture.
    for (const int w : {1000, 1400}) {
        chart.resize(w, 300);
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(w, 300);
        // MHz-linear between listed channels: 5 MHz a step up to 13, then 12 MHz to 14.
        const double step = l.channelSpan24 / 13;
        const auto atMhz = [&](double mhz) {
            // Channel 1, at 2412 MHz, stands at x = 44. Channel 6, at 2437, is 25 MHz further and
            // so 5 steps to the right. Past channel 13, at 2472, a single step covers 12 MHz: 2474
            // lies 2/12 of a step beyond it.
            return mhz <= 2472 ? 44 + step * (mhz - 2412) / 5 : channel24X(l, 13) + step * (mhz - 2472) / 12;
        };
        const int row = static_cast<int>(l.baseline) - 2;
        // A search that matches no network leaves frame, grid and axis alone, which is the picture
        // to measure against.
        vm.setSearchText("nothing at all");
        const QImage without = chart.grab().toImage();
        const auto drawn = [&](const std::string& name) {
            vm.setSearchText(name);
            return differingColumns(without, chart.grab().toImage(), row);
        };
        struct Case {
            const char* name;
            double low, high;  // MHz
        };
        // Channel 13 is centred on 2472 MHz, so at 20 MHz it covers 2462 to 2482. At 40 MHz the
        // block keeps the upper edge and grows downwards, to 2442.
        for (const Case& c : {Case{"At-13-20", 2462, 2482}, Case{"At-13-40", 2442, 2482}}) {
            const auto [first, last] = drawn(c.name);
            EXPECT_NEAR(first, atMhz(c.low), 3) << c.name << " at " << w;
            EXPECT_NEAR(last, atMhz(c.high), 3) << c.name << " at " << w;
        }
        // 14 from 2474 MHz, its upper edge past the split line, where the band stops.
        const auto [first14, last14] = drawn("At-14");
        // Channel 14 is centred on 2484 MHz and begins 10 MHz below that. Its right side is cut,
        // so the last changed column is the one just before the split line.
        EXPECT_NEAR(first14, atMhz(2474), 3) << w;
        EXPECT_NEAR(last14, l.splitX - 1, 3) << w;
        // 11 ends at 2472, 2 MHz short of 14: some columns between them stay clear.
        EXPECT_LT(drawn("At-11").second, first14) << w;
        // All four names begin with this text, so the screenshot shows them together.
        vm.setSearchText("At-1");
        testing::saveScreenshot(chart, QStringLiteral("spectrum-245-channels-11-to-14-%1").arg(w));
    }
}

TEST_F(SpectrumTrapezoidViewTest, AClickOnANameSelectsThatNamesNetwork) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    vm.setSelectedAPId(std::nullopt);
    QCoreApplication::processEvents();
    // Painting is what lets the chart settle its name places. The grab comes before nameMemory is
    // read so that the boxes below are those on the screen.
    chart.grab();
    auto shapes = rfTrapezoids(l, vm.filteredAccessPoints(), vm.selectedAPId());
    placeNameLabels(shapes, qtChartMetrics(), nameScale(l), chart.nameMemory());
    std::size_t named = 0;
    // The boxes are computed once, before the first click, while each click changes the selection.
    // Later clicks land only if the names keep their places when another network is emphasised.
    for (const SpectrumAccessPointShape& shape : shapes) {
        // A name that found no room has no box to click. The count at the end makes sure that
        // enough names were tried for the loop to mean something.
        if (!shape.nameBox) continue;
        ++named;
        const LabelBox& box = *shape.nameBox;
        // Clicks the middle of the name's box, which need not lie over the network's own
        // trapezoid; the name must still lead to its network.
        testing::sendClick(&chart, QPointF((box.left + box.right) / 2, (box.top + box.bottom) / 2));
        EXPECT_EQ(vm.selectedAPId(), shape.bssid) << shape.displayName;
        EXPECT_EQ(vm.selectedGroupId(), shape.displayName);
    }
    EXPECT_GE(named, 8u);
}

TEST_F(SpectrumTrapezoidViewTest, NamesAtTheBandEdgesStayInsideThePane) {
    // The other names put a prefix before this one and are longer still, so they press harder
    // against the edges. Channels 1, 14, 36 and 165 put them by the sides of the two bands.
    const std::string longName = "Edge-Network-With-A-Long-Name-32";
    ASSERT_EQ(longName.size(), 32u);
    showLiveScan({liveNetwork(longName, "02:00:00:00:00:01", {1, 1, 1}, -45),
                  liveNetwork("Edge-14-" + longName, "02:00:00:00:00:14", {14, 1, 1}, -75),
                  liveNetwork("Edge-36-" + longName, "02:00:00:00:00:36", {36, 2, 1}, -55),
                  liveNetwork("Edge-165-" + longName, "02:00:00:00:01:65", {165, 2, 3}, -50),
                  liveNetwork("Weak-104", "02:00:00:00:01:04", {104, 2, 1}, -95)});
    for (const QSize size : {QSize(1000, 300), QSize(1366, 300), QSize(460, 230)}) {
        chart.resize(size);
        QCoreApplication::processEvents();
        // The new size needs a paint of its own before the name memory is read for it.
        chart.grab();
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
        auto shapes = rfTrapezoids(l, vm.filteredAccessPoints(), vm.selectedAPId());
        placeNameLabels(shapes, qtChartMetrics(), nameScale(l), chart.nameMemory());
        // No network may be dropped, not even the one at -95 dBm, or the checks below would pass
        // over it.
        ASSERT_EQ(shapes.size(), 5u);
        for (const SpectrumAccessPointShape& shape : shapes) {
            ASSERT_TRUE(shape.nameBox) << shape.displayName << " at " << size.width();
            // Clear of the dBm scales on either side and of the split line.
            const bool is24 = shape.geometry.centerX < l.splitX;
            // Each band has its own room: 2.4 GHz names lie between the left margin and the split
            // line, 5 GHz names between the split line and the right margin.
            EXPECT_GE(shape.nameBox->left, is24 ? l.leftMargin : l.splitX) << shape.displayName << size.width();
            EXPECT_LE(shape.nameBox->right, is24 ? l.splitX : l.w - l.rightMargin) << shape.displayName;
            // Flat on the baseline below the lowest level, its name above it.
            EXPECT_LE(shape.geometry.peak, l.baseline) << shape.displayName;
            // y grows downwards, so a smaller value is higher up: with the baseline at 260, a
            // name's box has to end above 260.
            EXPECT_LT(shape.nameBox->bottom, l.baseline) << shape.displayName;
        }
        testing::saveScreenshot(chart, QStringLiteral("spectrum-245-edge-names-%1").arg(size.width()));
    }
}

// Blinks over a run of pictures: a name drawn or not, the change undone within 4 scans (10 s).
std::size_t blinksOf(const std::vector<std::unordered_set<std::string>>& pictures, const std::string& bssid) {
    // Turns the pictures into one drawn-or-not value per scan. The values 1, 0, 1, 1 give one
    // blink: the change at the second is undone at the third, while the change at the third is not
    // undone. With no pictures, or just one, the result is 0.
    std::vector<bool> states;
    for (const auto& named : pictures) states.push_back(named.contains(bssid));
    std::size_t blinks = 0;
    for (std::size_t t = 1; t < states.size(); ++t) {
        if (states[t] == states[t - 1]) continue;
        // A name that vanishes and is back 4 scans later counts; one that stays away for 5 does
        // not. Changes near the end of the run are judged by the pictures that remain.
        for (std::size_t k = 1; k <= 4 && t + k < states.size(); ++k) {
            if (states[t + k] == states[t - 1]) {
                ++blinks;
                // One change counts as at most one blink, even if several of the next pictures
                // match the earlier state.
                break;
            }
        }
    }
    return blinks;
}

TEST_F(SpectrumTrapezoidViewTest, NamesHoldStillOverDemoScansAndUnderNoise) {
    // The default window's pane, 400 demo scans (about 17 minutes), each painted.
    chart.resize(958, 361);
    // A fixed start instead of the clock, so the demo is asked for the same moments on each run.
    const TimePoint start{std::chrono::hours(24 * 20000)};
    std::vector<std::unordered_set<std::string>> pictures;
    for (int t = 0; t < 400; ++t) {
        vm.refreshDemoData(start + std::chrono::milliseconds(2500LL * t));
        // The chart decides on its names while painting, so each scan needs a grab before the set
        // of named access points is read.
        chart.grab();
        pictures.push_back(chart.namedAccessPoints());
    }
    std::size_t named = 0;
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) {
        // 6 GHz networks belong to the other chart and would count as never named here.
        if (ap.band == WiFiBand::six) continue;
        EXPECT_EQ(blinksOf(pictures, ap.bssid), 0u) << ap.displaySSID() << " " << ap.bssid;
        // A chart that never draws a name has no blinks either, so the names in the last picture
        // are counted too.
        named += pictures.back().contains(ap.bssid) ? 1u : 0u;
    }
    EXPECT_GE(named, 6u);
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-after-400-demo-scans"));

    // Live scans of networks at fixed levels with ±2 dB of noise (seeded), two
    // of them close on one channel like the demo's on 6 and 11.
    struct Level {
        const char* ssid;
        const char* bssid;
        PlatformChannel channel;
        int rssi;
    };
    const Level levels[] = {{"Guest-Free-WiFi", "02:00:00:00:03:01", {11, 1, 1}, -74},
                            {"Neighbor-Home", "02:00:00:00:03:02", {6, 1, 2}, -77},
                            {"Cafe", "02:00:00:00:03:03", {6, 1, 1}, -64},
                            {"Printer", "02:00:00:00:03:04", {3, 1, 1}, -79},
                            {"Office-5G", "02:00:00:00:03:05", {36, 2, 3}, -60},
                            {"Office-5G-2", "02:00:00:00:03:06", {40, 2, 1}, -62}};
    std::mt19937 rng(7);
    // The demo's pictures go out before the live scans come in; the two series hold different
    // networks and must not run into each other.
    pictures.clear();
    for (int t = 0; t < 300; ++t) {
        std::vector<PlatformNetwork> networks;
        for (const Level& level : levels) {
            // The remainder is 0 to 4 and is made signed before 2 is taken off, so the noise runs
            // from -2 to +2: a network at -74 is reported between -76 and -72. The generator's
            // sequence is fixed by the standard, so the scans repeat exactly.
            networks.push_back(
                liveNetwork(level.ssid, level.bssid, level.channel, level.rssi + static_cast<int>(rng() % 5) - 2));
        }
        showLiveScan(std::move(networks));
        chart.grab();
        pictures.push_back(chart.namedAccessPoints());
    }
    std::size_t blinks = 0;
    for (const Level& level : levels) blinks += blinksOf(pictures, level.bssid);
    // Sums up six networks over 300 scans. Noise may tip a close decision now and then, so two
    // blinks are allowed here, while the demo allows none.
    EXPECT_LE(blinks, 2u);
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-after-300-noisy-scans"));
}

TEST_F(SpectrumTrapezoidViewTest, AnUnlistedChannelIsDrawnBetweenItsNeighboursAndHighlightedWhenSelected) {
    showLiveScan({liveNetwork("Probe-161", "02:00:00:00:01:61", {161, 2, 1}, -55),
                  liveNetwork("Other-2.4", "02:00:00:00:00:06", {6, 1, 1}, -70)});
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    // The arguments 15 and 16 are places in the axis's list of channels, not channel numbers. 157
    // and 165 are neighbours there, which is why 161 has no place of its own.
    const double x157 = channel5AxisX(l, 15);
    const double x165 = channel5AxisX(l, 16);
    const auto find = [&](const std::string& ssid) {
        for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) {
            if (ap.ssid == ssid) return ap;
        }
        // ASSERT macros need a function that returns void, so a missing network is reported this
        // way and an empty access point is returned to go on with.
        ADD_FAILURE() << ssid;
        return WiFiAccessPoint{};
    };
    const WiFiAccessPoint probe = find("Probe-161");
    ASSERT_EQ(probe.band, WiFiBand::five);

    // Drawn right of 157 and left of 165: the picture changes there when the probe is filtered out.
    vm.selectAccessPoint(find("Other-2.4"));
    // The other network is selected in both pictures, so neither shows a pill for the probe, and
    // the filter changes nothing but the probe's shape near the baseline.
    const QImage withProbe = chart.grab().toImage();
    vm.setSearchText("Other");
    const QImage withoutProbe = chart.grab().toImage();
    vm.setSearchText("");
    const auto [first, last] = differingColumns(withProbe, withoutProbe, static_cast<int>(l.baseline) - 3);
    // Without any difference both values would be -1, and their mean would fail below with a
    // puzzling position instead of a plain cause.
    ASSERT_GE(first, 0);
    EXPECT_NEAR((first + last) / 2.0, (x157 + x165) / 2, 2);

    // Selected, its number stands on a cyan pill halfway between 157 and 165.
    const ChartPoint pillEdge{(x157 + x165) / 2 - 10, l.labelRow - 6};
    // The point lies 10 pixels left of the number's centre and 6 above the label row, so it meets
    // the pill's fill rather than the digits.
    const QColor before = withProbe.pixelColor(static_cast<int>(pillEdge.x), static_cast<int>(pillEdge.y));
    vm.selectAccessPoint(probe);
    QCoreApplication::processEvents();
    const QColor after = pixel(chart, QPointF(pillEdge.x, pillEdge.y));
    EXPECT_NE(before, after);
    // Cyan has far more blue than red. The margin of 20 keeps a grey from passing, whose parts are
    // nearly equal.
    EXPECT_GT(after.blue(), after.red() + 20);
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-channel-161-selected"));
}

TEST_F(SpectrumTrapezoidViewTest, ASelectionInAnotherBandLeavesThe5GHzAxisAlone) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    // Starts 6 pixels under the baseline, so it holds the 5 GHz channel labels and none of the
    // plot. It reaches past the chart's right edge, where copy fills in the same empty pixels each
    // time, so comparing the strips still works.
    const QRect axisRow(static_cast<int>(l.splitX), static_cast<int>(l.baseline) + 6, chart.width(), 20);
    const auto axis = [&] { return chart.grab().toImage().copy(axisRow); };
    // Selects the first network of the band from the current list, which the filters do not
    // narrow, and leaves the loop there.
    const auto select = [&](WiFiBand band) {
        for (const WiFiAccessPoint& ap : vm.currentAccessPoints()) {
            if (ap.band == band) return vm.selectAccessPoint(ap);
        }
    };
    select(WiFiBand::twoPointFour);
    const QImage plain = axis();
    select(WiFiBand::six);  // on 37, 69 or 133, none of them 5 GHz channels
    EXPECT_EQ(axis(), plain);
    select(WiFiBand::five);
    // Shows that the strip does react to a 5 GHz selection; without this the equality above could
    // come from looking at the wrong pixels.
    EXPECT_NE(axis(), plain);
}

TEST_F(SpectrumTrapezoidViewTest, AtTheNarrowestPaneTheAxisLabelsKeepApart) {
    // The lower pane beside the sidebar and the inspector of the smallest window.
    chart.resize(460, 230);
    QCoreApplication::processEvents();
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    const ChartMetrics& metrics = qtChartMetrics();
    // Built without shapes, so that it holds the axis and frame alone, and with 161 marked, which
    // has to squeeze in between 157 and 165.
    const ChartScene scene = spectrumTrapezoidScene(l, {}, 161, metrics);
    std::vector<std::pair<double, double>> spans;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        const auto* text = std::get_if<ChartText>(&scene[i]);
        // Keeps the texts centred on the label row from the split line on, which are the 5 GHz
        // channel numbers; level labels and 2.4 GHz numbers drop out.
        if (!text || text->center.y != l.labelRow || text->center.x < l.splitX) continue;
        const auto* pill = std::get_if<ChartRect>(&scene[i - 1]);
        // The marked number is drawn straight after its pill, known by its corner radius of 3, and
        // takes up the pill's width. The other numbers take up the measured width of their text.
        const double width = pill && pill->cornerRadius == 3 ? pill->width : metrics.textWidth(text->font, text->text);
        spans.emplace_back(text->center.x - width / 2, text->center.x + width / 2);
    }
    ASSERT_GE(spans.size(), 5u);
    EXPECT_LT(spans.size(), 18u);
    // Compares neighbours in the order of the scene, so the labels have to be added from left to
    // right. If one ends at x = 300, the next may start at 302 at the earliest.
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_GE(spans[i].first, spans[i - 1].second + 2) << i;
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-narrow"));
}

TEST_F(SpectrumTrapezoidViewTest, EveryShowingOfTheCachedPictureTellsItsCutNames) {
    // Painted once, shown twice: a layout check listening to the second showing
    // must still hear which texts are cut, named by the chart, and that they are names.
    chart.resize(460, 230);
    QCoreApplication::processEvents();
    // Created after the resize has been handled, so what it hears comes from the two grabs.
    testing::ElisionRecorder recorder;
    chart.grab();
    const std::size_t first = recorder.cuts.size();
    // The pane is small enough that some names must be cut. With none, the second showing would
    // match the first without proving anything.
    ASSERT_GT(first, 0u);
    // Emptied between the showings, so the second count stands for the second grab alone and not
    // for the sum of both.
    recorder.cuts.clear();
    chart.grab();
    ASSERT_EQ(recorder.cuts.size(), first);
    for (const ElidedText& cut : recorder.cuts) {
        EXPECT_EQ(cut.widget, &chart);
        EXPECT_EQ(cut.source, TextSource::outside) << cut.text.toStdString();
    }
}

// Paints without the window background onto a transparent image, so it holds just what the view
// itself draws. That makes it comparable with a scene painted onto an equally empty image of the
// same size and format.
QImage rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The cached layers and glyph runs give, pixel for pixel, the picture that
// drawing the whole scene at once gives; a repaint with nothing changed shows
// it again.
TEST_F(SpectrumTrapezoidViewTest, CachedPaintingDrawsWhatThePlainSceneDraws) {
    // Sixty networks share seven channels, with levels from -40 down to -99 dBm, so shapes and
    // names overlap heavily. The addresses end in 10 to 69 and stay distinct.
    std::vector<PlatformNetwork> crowd;
    for (int i = 0; i < 60; ++i) {
        const int channels[][3] = {{1, 1, 1}, {6, 1, 2}, {11, 1, 1}, {36, 2, 3}, {100, 2, 4}, {161, 2, 1}, {149, 2, 3}};
        const auto& c = channels[i % 7];
        crowd.push_back(liveNetwork("Crowd-" + std::to_string(i), "02:00:00:00:10:" + std::to_string(10 + i),
                                    {c[0], c[1], c[2]}, -40 - i));
    }
    showLiveScan(crowd);
    vm.selectAccessPoint(vm.filteredAccessPoints()[5]);
    QCoreApplication::processEvents();
    const QImage cached = rendered(chart);
    // Two renderings with nothing changed in between must be equal, whichever parts of the second
    // come from the cache.
    EXPECT_EQ(rendered(chart), cached);

    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(chart.width(), chart.height());
    const std::optional<WiFiAccessPoint> selected = vm.selectedAccessPoint();
    QImage plain(chart.size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is compared; painting has to be
        // finished by then.
        QPainter painter(&plain);
        // The names the picture shows keep their places when placed again.
        auto shapes = rfTrapezoids(l, vm.filteredAccessPoints(), vm.selectedAPId());
        placeNameLabels(shapes, qtChartMetrics(), nameScale(l), chart.nameMemory());
        // Checked before the pixels, so that a different choice of names shows up as such and not
        // as an unexplained difference in the picture.
        EXPECT_EQ(labelledAccessPoints(shapes), chart.namedAccessPoints());
        paintChartScene(painter, spectrumTrapezoidScene(l, shapes, selected->channel, qtChartMetrics()),
                        chart.palette());
    }
    EXPECT_EQ(testing::largestDifference(cached, plain), 0);
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-crowd"));
}

// The counterpart for the 6 GHz chart, with the same size and the same settled start. Each picture
// is a fresh grab and therefore also counts as a paint.
class Spectrum6GHzViewTest : public testing::InspectViewTest {
protected:
    Spectrum6GHzViewTest() {
        chart.resize(1000, 300);
        chart.show();
        QCoreApplication::processEvents();
    }
    QImage picture() { return chart.grab().toImage(); }
    Spectrum6GHzView chart{vm, nullptr};
};

TEST_F(Spectrum6GHzViewTest, TheMessageShowsOnlyWithoutA6GHzAccessPoint) {
    const Spectrum6GHzLayout l = spectrum6GHzLayout(chart.width(), chart.height());
    // A field of 300 by 50 pixels around the plot's centre at the height of -50 dBm, where the
    // message stands.
    const QRect message(static_cast<int>(l.plotCenterX) - 150, static_cast<int>(l.y(-50)) - 25, 300, 50);
    vm.setSelectedBandFilter(WiFiBand::twoPointFour);
    QCoreApplication::processEvents();
    const QImage only24 = picture();
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz-empty"));
    vm.setSelectedBandFilter(WiFiBand::five);
    EXPECT_EQ(picture(), only24);  // whatever else is listed, the same empty chart

    // Created after the two empty pictures, whose grabs would otherwise be counted, and read
    // before the next picture is taken.
    PaintCounter paints(chart);
    vm.setSelectedBandFilter(WiFiBand::all);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    // The message's place now shows the plot (and the shapes over it) instead.
    EXPECT_NE(picture().copy(message), only24.copy(message));
}

TEST_F(Spectrum6GHzViewTest, TheDemo6GHzNetworksAreDrawnAndSelectableByAClick) {
    const Spectrum6GHzLayout l = spectrum6GHzLayout(chart.width(), chart.height());
    vm.setSelectedAPId(std::nullopt);
    vm.setSelectedBandFilter(WiFiBand::twoPointFour);
    // The 2.4 GHz filter leaves this chart without networks. The frame is used again further down
    // to measure single networks.
    const QImage frame = picture();
    vm.setSelectedBandFilter(WiFiBand::all);
    const QImage drawn = picture();
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz"));

    auto shapes = spectrum6Shapes(l, vm.filteredAccessPoints(), std::nullopt);
    placeNameLabels(shapes, qtChartMetrics(), nameScale(l), chart.nameMemory());
    ASSERT_EQ(shapes.size(), 3u) << "the demo's three 6 GHz networks";
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const TrapezoidGeometry& g = shapes[i].geometry;
        // A point of the shape where no later one covers it.
        std::optional<QPointF> at;
        for (double f : {0.5, 0.2, 0.8, 0.95, 0.05}) {
            // A sideways share of the distance from the centre to the right shoulder: with the
            // centre at 400 and the shoulder at 460, -0.3 gives x = 382. Wide blocks can hide each
            // other's middle, so points off the centre are tried as well.
            for (double dx : {0.0, 0.3, -0.3, 0.7, -0.7}) {
                const ChartPoint p{g.centerX + dx * (g.rightShoulder - g.centerX), g.peak + (l.baseline - g.peak) * f};
                // The first point that hits is kept, since the later ones are passed over once at
                // has a value.
                if (!at && spectrumHitTest(shapes, l.baseline, p) == i) at = QPointF(p.x, p.y);
            }
        }
        ASSERT_TRUE(at) << shapes[i].bssid;
        EXPECT_NE(drawn.pixel(at->toPoint()), frame.pixel(at->toPoint())) << shapes[i].bssid;

        // The axis marks the primary channel, which a wide block holds off its centre.
        int primary = 0;
        for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) {
            if (ap.bssid == shapes[i].bssid) primary = ap.channel;
        }
        const QPointF pillEdge(channel6X(l, channel6Position(primary)) - 10, l.labelRow - 6);
        // Taken before the click, while this network is not yet selected, to have something to
        // compare the pill with.
        const QColor before = pixel(chart, pillEdge);
        testing::sendClick(&chart, *at);
        EXPECT_EQ(vm.selectedAPId(), shapes[i].bssid);
        EXPECT_EQ(vm.selectedGroupId(), shapes[i].displayName);
        QCoreApplication::processEvents();
        // Its channel stands out on the axis in the band's purple.
        const QColor after = pixel(chart, pillEdge);
        EXPECT_NE(before, after) << shapes[i].bssid;
        // Purple is strong in red and blue and weak in green. A colour of 150, 80, 200 gives 350
        // against 180 and passes; a grey has equal parts and cannot.
        EXPECT_GT(after.red() + after.blue(), 2 * after.green() + 20) << shapes[i].bssid;
    }
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz-selected"));

    // Alone, each network covers its channel block: 160 MHz on 37 its eight channels 33-61.
    const BandFrame band = bandFrame6(l);
    struct Case {
        const char* name;
        double low, high;
    };
    // The edges are channel numbers again: 31 to 63 is 32 numbers or 160 MHz, and 63 to 127 is 64
    // numbers or 320 MHz. The two blocks touch at 63, so each is searched for by name and measured
    // alone.
    for (const Case& c : {Case{"Tarnwell-6E", 31, 63}, Case{"Lab-Wi-Fi7", 63, 127}}) {
        vm.setSearchText(c.name);
        const auto [first, last] = differingColumns(frame, picture(), static_cast<int>(l.baseline) - 2);
        EXPECT_NEAR(first, band.x(c.low), 3) << c.name;
        EXPECT_NEAR(last, band.x(c.high), 3) << c.name;
    }
    vm.setSearchText("Tarnwell-6E");
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz-160mhz"));
}

TEST_F(Spectrum6GHzViewTest, TheBandsEndChannelsAreDrawnWholeAtTheirPlace) {
    // Channel 1 stands on the plot's left edge and 229 on its right; 233 lies past it.
    showLiveScan({liveNetwork("Low-1", "02:00:00:00:00:01", {1, 3, 1}, -50),
                  liveNetwork("High-233", "02:00:00:00:02:33", {233, 3, 1}, -60)});
    const Spectrum6GHzLayout l = spectrum6GHzLayout(chart.width(), chart.height());
    const BandFrame band = bandFrame6(l);
    // Matches neither network, which leaves the empty chart. Its message stands near -50 dBm, well
    // away from the row measured below.
    vm.setSearchText("none of them");
    const QImage frame = picture();
    struct Case {
        const char* name;
        double low, high;
    };
    // A 20 MHz channel reaches 2 numbers to either side, so channel 1 covers -1 to 3 and channel
    // 233 covers 231 to 235. Both cross an end of the plot, and neither may be cut there.
    for (const Case& c : {Case{"Low-1", -1, 3}, Case{"High-233", 231, 235}}) {
        vm.setSearchText(c.name);
        // A row between the level labels, which stand over the shapes.
        const auto [first, last] = differingColumns(frame, picture(), static_cast<int>(l.y(-85)));
        EXPECT_NEAR(first, band.x(c.low), 3) << c.name;
        EXPECT_NEAR(last, band.x(c.high), 3) << c.name;
    }
    vm.setSearchText("");
    vm.setSelectedAPId("02:00:00:00:02:33");
    QCoreApplication::processEvents();
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz-band-ends"));
}

// The level labels' plates as a chart of this size lays them out.
std::vector<QRect> levelPlates(double plotWidth, double plotHeight, double topMargin) {
    // Asks the charts' own label function for its elements and picks out the rectangles marked as
    // replacing what lies under them. The text elements are passed over, and the results are in
    // logical pixels.
    ChartScene scene;
    appendLevelLabels(scene, plotWidth, plotHeight, 34, 34, topMargin, qtChartMetrics());
    std::vector<QRect> plates;
    for (const ChartElement& e : scene) {
        if (const auto* r = std::get_if<ChartRect>(&e); r && r->replaces) {
            plates.emplace_back(static_cast<int>(r->center.x - r->width / 2), static_cast<int>(r->center.y - r->height / 2),
                                static_cast<int>(r->width), static_cast<int>(r->height));
        }
    }
    return plates;
}

// Shares one list of networks between a pixel test of the single charts and screenshots of the
// whole window.
class SpectrumBandEndsTest : public testing::InspectViewTest {
protected:
    // Networks at every band end of both charts: 2.4 GHz 1, 11, 13 at 40 MHz and
    // 14; 5 GHz 36 at 80 MHz, 165 at 80, 173 at 160 and 177; 6 GHz 1 at 40 MHz,
    // 229 at 40 and 233.
    static std::vector<PlatformNetwork> bandEndNetworks() {
        struct End {
            const char* ssid;
            PlatformChannel channel;
            int rssi;
        };
        const End ends[] = {{"End-24-1", {1, 1, 1}, -40},       {"End-24-11", {11, 1, 1}, -62},
                            {"End-24-13", {13, 1, 2}, -55},     {"End-24-14", {14, 1, 1}, -45},
                            {"End-5-36", {36, 2, 3}, -42},      {"End-5-165", {165, 2, 3}, -66},
                            {"End-5-173", {173, 2, 4}, -38},    {"End-5-177", {177, 2, 1}, -58},
                            {"End-6-1", {1, 3, 2}, -35},        {"End-6-229", {229, 3, 2}, -56},
                            {"End-6-233", {233, 3, 1}, -44}};
        std::vector<PlatformNetwork> networks;
        int n = 0;
        for (const End& end : ends) {
            // The eleven addresses end in 10 to 20, so each has two digits and no two networks are
            // taken for the same one.
            networks.push_back(liveNetwork(
                end.ssid, "02:00:00:00:04:" + std::to_string(10 + n++), end.channel, end.rssi));
        }
        return networks;
    }
};

TEST_F(SpectrumBandEndsTest, LevelLabelsStayWholeOverTheShapesAtEveryBandEnd) {
    showLiveScan(bandEndNetworks());
    SpectrumTrapezoidView lower{vm, nullptr};
    Spectrum6GHzView six{vm, nullptr};
    for (const QSize size : {QSize(1000, 300), QSize(1366, 340), QSize(518, 278)}) {
        // The type is spelled out because the two pointers are of different classes, and a plain
        // braced list could not find their common base by itself.
        for (SpectrumChartView* chart : std::initializer_list<SpectrumChartView*>{&lower, &six}) {
            const bool isSix = chart == &six;
            chart->resize(size);
            chart->show();
            vm.setSearchText("End-");
            QCoreApplication::processEvents();
            const QImage drawn = chart->grab().toImage();
            // The same chart at the same size gives both pictures, one with all the networks and
            // one with none, so any difference comes from the shapes and names. The search is then
            // set back for the screenshot.
            vm.setSearchText("no such network");
            QCoreApplication::processEvents();
            const QImage empty = chart->grab().toImage();
            vm.setSearchText("End-");
            QCoreApplication::processEvents();
            const std::string name = (isSix ? "6 GHz at " : "2.4 / 5 GHz at ") + std::to_string(size.width());

            // Takes off the two side margins of 34, so a width of 1000 leaves 932 for the plot.
            // These numbers must agree with the charts' own layouts, or the plates would be looked
            // for in the wrong places.
            const double plotWidth = size.width() - 68.0;
            const double plotHeight = size.height() - 52.0;
            const double top = isSix ? 26 : 24;
            const std::vector<QRect> plates = levelPlates(plotWidth, plotHeight, top);
            // Without this an empty or short list of plates would let the pixel loop pass with
            // little or nothing checked.
            ASSERT_EQ(plates.size(), 18u);
            // Each label's plate the same as on the empty chart: the label whole, nothing over it.
            const int ratio = static_cast<int>(std::lround(drawn.devicePixelRatio()));
            for (const QRect& logical : plates) {
                // The plates are in logical pixels and the pictures in device pixels, so at a
                // ratio of 2 a plate at 10 with a width of 20 is read from 20 over 40 columns.
                // right() and bottom() still belong to the rectangle, hence the <= in the loops.
                const QRect plate(logical.topLeft() * ratio, logical.size() * ratio);
                for (int y = plate.top(); y <= plate.bottom(); ++y) {
                    for (int x = plate.left(); x <= plate.right(); ++x) {
                        ASSERT_EQ(drawn.pixel(x, y), empty.pixel(x, y)) << name << " at " << x << ", " << y;
                    }
                }
            }
            // While the shapes do reach into both margins, between the labels.
            const int row = static_cast<int>(signalScaleY(-85, top, plotHeight)) * ratio;
            const auto [first, last] = differingColumns(empty, drawn, row);
            // If nothing were drawn, both columns would be -1: this check would still pass, but
            // the next one would fail.
            EXPECT_LT(first, 34 * ratio) << name;
            EXPECT_GT(last, (size.width() - 34) * ratio) << name;
            testing::saveScreenshot(*chart, QString::fromStdString("spectrum-band-ends-" + std::string(isSix ? "6ghz-" : "245-") +
                                                                   std::to_string(size.width())));
        }
    }
}

// Both charts with networks at every band end in the window, for the review.
TEST_F(SpectrumBandEndsTest, InTheWindowAtTheSmallestAndALaptopsSize) {
    // The networks are put into the client before the window exists, and the scan below brings
    // them in. The arguments set by the demo environment are replaced with the bare program name.
    ContentEnvironment environment = demoWindowEnvironment();
    environment.arguments = std::vector<std::string>{"orvanescope"};
    InMemoryInterfaceState state;
    state.networks = bandEndNetworks();
    client->setInterface(state);
    ContentView window(environment);
    window.show();
    // Read before the scan starts, so that the wait ends with this scan and not with an earlier
    // one. Events are handled while waiting.
    const int before = scanner.scanCount();
    scanner.performScan();
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == before + 1; }));
    for (const QSize size : {QSize(1000, 680), QSize(1366, 768)}) {
        window.resize(size);
        for (const auto mode : {BottomDetailViewMode::spectrum245, BottomDetailViewMode::spectrum6}) {
            window.viewModel().setBottomDetailMode(mode);
            QCoreApplication::processEvents();
            // The name carries chart and size, as in spectrum-band-ends-6ghz-window-1000x680, so
            // the four pictures do not overwrite each other.
            testing::saveScreenshot(window, QStringLiteral("spectrum-band-ends-%1-window-%2x%3")
                                                .arg(mode == BottomDetailViewMode::spectrum6 ? QStringLiteral("6ghz")
                                                                                            : QStringLiteral("245"))
                                                .arg(size.width())
                                                .arg(size.height()));
        }
    }
}

// Qt keeps font engines per thread and frees them when the thread ends, and Qt's
// pool ends a thread left idle. Glyph runs the charts keep across paints must
// not belong to such a thread: after the pool's threads are gone, a resize and
// a change of the data repaint both charts from their kept runs. In a child
// process, so that a crash fails this test rather than the whole run.
using SpectrumChartsDeathTest = testing::InspectViewTest;

TEST_F(SpectrumChartsDeathTest, RepaintAfterThePoolRetiredItsThreadsDrawsFromLiveGlyphRuns) {
    // In this style the child starts the test program afresh and runs this test up to the exit
    // statement. A plain fork would copy just the calling thread, which does not suit code that
    // works with a thread pool.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto paintRetireRepaint = [this] {
        QThreadPool* pool = QThreadPool::globalInstance();
        // Ten milliseconds of idling are enough to end a pool thread, so the charts' threads do
        // not linger during the test.
        pool->setExpiryTimeout(10);
        SpectrumTrapezoidView spectrum245{vm, nullptr};
        Spectrum6GHzView spectrum6{vm, nullptr};
        const std::vector<QWidget*> charts{&spectrum245, &spectrum6};
        for (QWidget* chart : charts) {
            chart->resize(1000, 300);
            chart->show();
            // The first grab fills what the charts keep between paints, and it must happen before
            // the threads end; otherwise there would be nothing old to draw from later.
            chart->grab();
        }
        // Returns once the queue is empty and every thread has ended.
        const bool retired = pool->waitForDone();
        for (QWidget* chart : charts) {
            // A new size asks for a new picture, while the data, and with it the kept texts, stays
            // as it was.
            chart->resize(900, 280);
            chart->grab();
        }
        vm.selectAccessPoint(vm.filteredAccessPoints().back());
        for (QWidget* chart : charts) chart->grab();
        // Leaves at once, without running destructors, so the result speaks for the painting
        // alone. Code 2 means the pool did not finish; a crash ends the child in yet another way.
        std::_Exit(retired ? 0 : 2);
    };
    // The view model, the pool setting and both charts are changed in the child process, so none
    // of this reaches the tests that follow.
    EXPECT_EXIT(paintRetireRepaint(), ::testing::ExitedWithCode(0), "");
}

class SpectrumPanesTest : public testing::BrowserViewTest {};

TEST_F(SpectrumPanesTest, TheLowerPaneShowsTheChartsForTheirModes) {
    BottomDetailContainerView container{vm, nullptr};
    container.resize(1200, 340);
    container.show();
    // The mode is set in the view model and the pane is asked for directly afterwards, with no
    // events handled in between, so the container has to switch at once. The cast gives null for a
    // pane of another class.
    vm.setBottomDetailMode(BottomDetailViewMode::spectrum6);
    EXPECT_NE(qobject_cast<Spectrum6GHzView*>(container.pane()), nullptr);
    vm.setBottomDetailMode(BottomDetailViewMode::spectrum245);
    EXPECT_NE(qobject_cast<SpectrumTrapezoidView*>(container.pane()), nullptr);
    QCoreApplication::processEvents();
    testing::saveScreenshot(container, QStringLiteral("spectrum-245-in-lower-pane"));
}

// Both charts in the window, at its smallest and at its first size, for the review.
TEST_F(SpectrumPanesTest, InTheWindowAtTheSmallestAndTheFirstSize) {
    // Uses the demo environment as it comes, without live networks. There are no expectations
    // here: the test goes through both sizes and modes and leaves four screenshots.
    ContentView window(demoWindowEnvironment());
    window.show();
    for (const QSize size : {QSize(1000, 680), QSize(1440, 860)}) {
        window.resize(size);
        for (const auto mode : {BottomDetailViewMode::spectrum245, BottomDetailViewMode::spectrum6}) {
            window.viewModel().setBottomDetailMode(mode);
            QCoreApplication::processEvents();
            // Gives names such as spectrum-6ghz-window-1440x860.
            const QString name = QStringLiteral("spectrum-%1-window-%2x%3")
                                     .arg(mode == BottomDetailViewMode::spectrum6 ? QStringLiteral("6ghz")
                                                                                 : QStringLiteral("245"))
                                     .arg(size.width())
                                     .arg(size.height());
            testing::saveScreenshot(window, name);
        }
    }
}

}  // namespace
}  // namespace orvanescope
