#include <QImage>

#include <string>
#include <vector>

#include "views/browser/BrowserFixture.hpp"
#include "views/inspect/BottomDetailContainerView.hpp"
#include "views/inspect/Spectrum6GHzView.hpp"
#include "views/inspect/SpectrumTrapezoidView.hpp"

namespace orvanescope {
namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

QColor pixel(QWidget& widget, QPointF at) { return widget.grab().toImage().pixelColor(at.toPoint()); }

class SpectrumTrapezoidViewTest : public testing::BrowserViewTest {
protected:
    SpectrumTrapezoidViewTest() {
        chart.resize(1000, 300);
        chart.show();
        QCoreApplication::processEvents();
    }

    struct Target {
        WiFiAccessPoint ap;
        QPointF at;
    };

    // Access points of the filtered list with a point inside their trapezoid
    // where no later one covers them, as the user would find them.
    std::vector<Target> clickableAccessPoints() const {
        const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(chart.width(), chart.height());
        const auto& list = vm.filteredAccessPoints();
        const auto shapes = rfTrapezoids(layout, list, vm.selectedAPId());
        std::vector<Target> targets;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const TrapezoidGeometry& g = shapes[i].geometry;
            for (double f : {0.5, 0.8, 0.2, 0.95}) {
                const ChartPoint p{g.centerX, g.peak + (layout.baseline - g.peak) * f};
                if (spectrumHitTest(shapes, layout, p) == i) {
                    for (const WiFiAccessPoint& ap : list) {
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
    for (const Target& target : {targets.front(), targets.back()}) {
        std::vector<std::string> writes;
        const auto idConnection = QObject::connect(&vm, &OrvanescopeViewModel::selectedAPIdChanged, &vm,
                                                   [&] { writes.push_back("id:" + vm.selectedAPId().value_or("")); });
        const auto groupConnection =
            QObject::connect(&vm, &OrvanescopeViewModel::selectedGroupIdChanged, &vm,
                             [&] { writes.push_back("group:" + vm.selectedGroupId().value_or("")); });
        vm.setSelectedAPId(std::nullopt);
        vm.setSelectedGroupId(std::nullopt);
        writes.clear();

        testing::sendClick(&chart, target.at);
        EXPECT_EQ(writes, (std::vector<std::string>{"id:" + target.ap.bssid, "group:" + target.ap.displaySSID()}));
        QObject::disconnect(idConnection);
        QObject::disconnect(groupConnection);
    }
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-selected"));
}

TEST_F(SpectrumTrapezoidViewTest, ClicksOffTheShapesAndDragsOffAShapeSelectNothing) {
    const auto targets = clickableAccessPoints();
    ASSERT_FALSE(targets.empty());
    const std::optional<std::string> before = vm.selectedAPId();
    const auto filters = vm.selectedBandFilter();

    testing::sendClick(&chart, QPointF(500, 8));   // the header
    testing::sendClick(&chart, QPointF(44, 285));  // a channel label
    // Pressed on a shape, released on the header: a button would not fire.
    const QPointF at = targets.front().at;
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

    vm.setSelectedAPId(std::nullopt);
    ASSERT_TRUE(vm.selectedAccessPoint().has_value());  // the fallback, which is never emphasised
    const QColor plain = pixel(chart, target.at);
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
    EXPECT_TRUE(clickableAccessPoints().empty());
    testing::saveScreenshot(chart, QStringLiteral("spectrum-245-filtered-to-6ghz"));
}

class Spectrum6GHzViewTest : public testing::BrowserViewTest {
protected:
    Spectrum6GHzViewTest() {
        chart.resize(1000, 300);
        chart.show();
        QCoreApplication::processEvents();
    }
    QImage picture() { return chart.grab().toImage(); }
    Spectrum6GHzView chart{vm, nullptr};
};

TEST_F(Spectrum6GHzViewTest, TheMessageShowsOnlyWithoutA6GHzAccessPointAndAccessPointsDrawNothing) {
    bool hasSix = false;
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) hasSix = hasSix || ap.band == WiFiBand::six;
    ASSERT_TRUE(hasSix) << "the demo environment has 6 GHz networks";
    const QImage withSix = picture();
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz"));

    PaintCounter paints(chart);
    vm.setSelectedBandFilter(WiFiBand::twoPointFour);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    const QImage only24 = picture();
    testing::saveScreenshot(chart, QStringLiteral("spectrum-6ghz-empty"));
    vm.setSelectedBandFilter(WiFiBand::five);
    const QImage only5 = picture();

    EXPECT_NE(withSix, only24);  // the message
    EXPECT_EQ(only24, only5);    // whatever else is listed, no access point is drawn

    // Selecting a 6 GHz access point changes nothing here.
    vm.setSelectedBandFilter(WiFiBand::all);
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) {
        if (ap.band == WiFiBand::six) vm.selectAccessPoint(ap);
    }
    EXPECT_EQ(picture(), withSix);
}

class SpectrumPanesTest : public testing::BrowserViewTest {};

TEST_F(SpectrumPanesTest, TheLowerPaneShowsTheChartsForTheirModes) {
    BottomDetailContainerView container{vm, nullptr};
    container.resize(1200, 340);
    container.show();
    vm.setBottomDetailMode(BottomDetailViewMode::spectrum6);
    EXPECT_NE(qobject_cast<Spectrum6GHzView*>(container.pane()), nullptr);
    vm.setBottomDetailMode(BottomDetailViewMode::spectrum245);
    EXPECT_NE(qobject_cast<SpectrumTrapezoidView*>(container.pane()), nullptr);
    QCoreApplication::processEvents();
    testing::saveScreenshot(container, QStringLiteral("spectrum-245-in-lower-pane"));
}

}  // namespace
}  // namespace orvanescope
