/*
 * Checks the signal pane at three levels. The view tests change the model or press the pane's
 * controls, then read back the computed chart or table, and where drawing matters they grab the
 * widget and inspect pixels. The stroke test compares the direct line blender with Qt's own
 * painter and allows a small difference. The rectangle test compares the vectorised blender with a
 * pixel-by-pixel reference and allows none.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <tuple>
#include <utility>

#include "views/browser/BrowserFixture.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/inspect/BottomDetailPanes.hpp"
#include "views/inspect/ChartScenePainter.hpp"
#include "views/inspect/InspectFixture.hpp"
#include "views/inspect/SignalSampleTableView.hpp"
#include "views/inspect/SignalStrengthTimelineView.hpp"
#include "views/pixels/PixelBlending.hpp"

namespace orvanescope {
namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    // The counter watches from outside through an event filter, so the chart needs no counting
    // code of its own.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false passes the event on; returning true would swallow the paint and leave the
    // chart undrawn.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The brightest pixel (sum of the channels) around a point of an image.
int brightnessNear(const QImage& image, QPointF at) {
    // The result lies between 0 and 765, three channels of up to 255 each; a point whose whole
    // surroundings lie outside the image gives 0.
    int best = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // The cast cuts off the fraction and the nine pixels around make up for it, so a thin
            // line is found even when it falls between two rows.
            const QPoint p(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            best = std::max(best, c.red() + c.green() + c.blue());
        }
    }
    return best;
}

// The middle of a held (horizontal) stretch of a trace.
QPointF pointOnTrace(const SignalTrace& trace) {
    const auto& part = trace.parts.front();
    // Points come in pairs, an even index starting a level stretch and the next one ending it, so
    // the lowest bit is cleared: 10 points give 5, then 4, and the stretch runs from point 4 to
    // point 5. The part needs at least two points, or the index after j would lie past its end.
    const std::size_t j = (part.size() / 2) & ~std::size_t{1};
    return {(part[j].x + part[j + 1].x) / 2, part[j].y};
}

class SignalStrengthTimelineViewTest : public testing::BrowserViewTest {
protected:
    // Showing the view and processing events settles the layout, so chart geometry read by a test
    // belongs to the final size.
    SignalStrengthTimelineViewTest() {
        view.resize(1000, 320);
        view.show();
        QCoreApplication::processEvents();
    }
    SignalStrengthTimelineView view{vm, nullptr};
};

TEST_F(SignalStrengthTimelineViewTest, StartsWithTheChartOverThreeMinutesAndNamesTheSelection) {
    EXPECT_EQ(view.displayMode(), SignalTimelineDisplayMode::chart);
    EXPECT_EQ(view.windowDurationSeconds(), 180);
    EXPECT_EQ(view.content(), view.chart());
    EXPECT_EQ(view.windowPicker()->currentText(), QStringLiteral("3 Min"));
    EXPECT_EQ(view.windowPicker()->width(), 90);
    QStringList windows;
    for (int i = 0; i < view.windowPicker()->count(); ++i) windows << view.windowPicker()->itemText(i);
    EXPECT_EQ(windows, (QStringList{"1 Min", "3 Min", "5 Min"}));
    EXPECT_TRUE(view.displayButton(SignalTimelineDisplayMode::chart)->isChecked());
    EXPECT_EQ(view.displayButton(SignalTimelineDisplayMode::table)->text(), QStringLiteral("Table"));

    const auto selected = vm.selectedAccessPoint();
    // Stops the test here when nothing is selected, because the next line dereferences the result.
    ASSERT_TRUE(selected);
    EXPECT_EQ(view.selectionLine()->text(), QString::fromStdString(selected->displaySSID() + " (" + selected->bssid + ")"));

    // The demo histories fill the window: one trace per filtered access point.
    const TimelineChart chart = view.chart()->currentChart();
    EXPECT_FALSE(chart.showsWaitingOverlay);
    // Hidden histories or a second trace for the same access point would both break this equality.
    EXPECT_EQ(chart.marks.size(), vm.filteredAccessPoints().size());
    EXPECT_EQ(chart.timeLabels.front().text, "-3m");
    testing::saveScreenshot(view, QStringLiteral("signal-timeline-chart"));
}

TEST_F(SignalStrengthTimelineViewTest, WindowPickerChangesTheTimeAxis) {
    // The picker starts at index 1, so this order makes each step a real change and ends on the
    // starting window.
    const std::pair<int, const char*> choices[] = {{0, "-1m"}, {2, "-5m"}, {1, "-3m"}};
    for (const auto& [index, firstLabel] : choices) {
        view.windowPicker()->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test sends it itself.
        emit view.windowPicker()->activated(index);
        // The item's data holds the duration in seconds, 180 for "3 Min", so the label text is not
        // parsed.
        EXPECT_EQ(view.windowDurationSeconds(), view.windowPicker()->itemData(index).toDouble());
        EXPECT_EQ(view.chart()->currentChart().timeLabels.front().text, firstLabel);
    }
}

TEST_F(SignalStrengthTimelineViewTest, SwitchesToTheSampleTableAndBack) {
    view.displayButton(SignalTimelineDisplayMode::table)->click();
    EXPECT_EQ(view.displayMode(), SignalTimelineDisplayMode::table);
    EXPECT_EQ(view.content(), view.table());
    ASSERT_EQ(view.table()->shownFace(), view.table()->tableFace());

    const auto selected = vm.selectedAccessPoint();
    const SignalSampleTable table = view.table()->currentTable();
    // One row per sample of the selected access point, whatever window is picked for the chart.
    ASSERT_EQ(table.rows.size(), selected->history.size());
    // The first row carries the highest number: with 72 samples it reads 72.
    EXPECT_EQ(table.rows.front().cells[0].text, std::to_string(selected->history.size()));
    EXPECT_EQ(table.statistics[1].value, std::to_string(selected->signal) + " dBm");
    // All rows fit in the scrolled widget, which scrolls because 72 rows do not fit.
    const QWidget* rows = view.table()->scrollArea()->widget();
    // A lower bound, since the widget may be taller than its rows; anything less would cut off the
    // last ones.
    EXPECT_GE(rows->height(), static_cast<int>(table.rows.size()) * SignalSampleTableView::kRowHeight);
    EXPECT_GT(view.table()->scrollArea()->verticalScrollBar()->maximum(), 0);
    testing::saveScreenshot(view, QStringLiteral("signal-timeline-table"));

    // The window picker stays and keeps its value; the chart comes back as it was.
    view.windowPicker()->setCurrentIndex(0);
    emit view.windowPicker()->activated(0);
    view.displayButton(SignalTimelineDisplayMode::chart)->click();
    EXPECT_EQ(view.content(), view.chart());
    EXPECT_EQ(view.windowDurationSeconds(), 60);
    EXPECT_EQ(view.chart()->currentChart().timeLabels.front().text, "-1m");
}

TEST_F(SignalStrengthTimelineViewTest, SelectedTraceIsEmphasisedByItsIdAlone) {
    const auto& list = vm.filteredAccessPoints();
    ASSERT_GE(list.size(), 2u);
    // Copied as a string, because it is needed again after later changes of selection and filter.
    const std::string last = list.back().bssid;  // drawn over every other trace

    // Takes a new picture at each call, so it shows the selection as it is at that moment.
    const auto paintedAt = [&](QPointF point) {
        return brightnessNear(view.chart()->grab().toImage(), point);
    };
    // Selecting the first access point leaves the last trace dimmed, which gives the darker
    // reading to compare with.
    vm.setSelectedAPId(list.front().bssid);
    TimelineChart chart = view.chart()->currentChart();
    ASSERT_TRUE(chart.marks.back().trace);
    EXPECT_FALSE(chart.marks.back().isSelected);
    EXPECT_TRUE(chart.marks.front().isSelected);
    // Worked out once and used for both readings, so the two brightness values come from the same
    // spot and differ by the emphasis.
    const QPointF onTrace = pointOnTrace(*chart.marks.back().trace);
    const int dimmed = paintedAt(onTrace);

    vm.setSelectedAPId(last);
    chart = view.chart()->currentChart();
    EXPECT_TRUE(chart.marks.back().isSelected);
    // Exactly one mark is selected: the former selection must lose its emphasis when the new one
    // gains it.
    EXPECT_EQ(std::count_if(chart.marks.begin(), chart.marks.end(), [](const auto& m) { return m.isSelected; }), 1);
    EXPECT_EQ(chart.marks.back().trace->lineWidth, 2.5);
    const int emphasised = paintedAt(onTrace);
    // The margin of 60, on a scale up to 765, keeps slight antialiasing differences from passing
    // as emphasis.
    EXPECT_GT(emphasised, dimmed + 60) << "the selected trace is drawn at full opacity";
    testing::saveScreenshot(view, QStringLiteral("signal-timeline-selected"));

    // Filtered out: the header still names it, but no trace is emphasised.
    vm.setSearchText("no network is called this");
    // The header goes by the selected id and the marks by the filtered list, so the two may
    // differ, as they do here.
    EXPECT_EQ(view.selectionLine()->line().detail, "(" + last + ")");
    chart = view.chart()->currentChart();
    EXPECT_TRUE(std::none_of(chart.marks.begin(), chart.marks.end(), [](const auto& m) { return m.isSelected; }));
}

TEST_F(SignalStrengthTimelineViewTest, GridDashesAreTwoPixelsOnThreeOffAndEndLabelsDoNotOverlap) {
    // With the traces filtered away, the picture holds the grid without lines crossing it. The
    // filter is lifted again right after the grab, for the label checks below.
    vm.setSearchText("no network is called this");
    const QImage grid = view.chart()->grab().toImage();
    vm.setSearchText("");
    const TimelineChart empty = view.chart()->currentChart();
    // Just the geometry of this chart is used, to find the height of the line at -30. The cast may
    // land one row off, which is why three rows are searched.
    const int y = static_cast<int>(empty.geometry.y(-30));
    const int x0 = static_cast<int>(TimelineGeometry::leftMargin);
    // The row of the line: the one of the three around it with the most lit pixels.
    int row = y;
    // Starts below zero, so that the first row is taken even when it has no lit pixel and row is
    // set by the loop.
    int most = -1;
    for (int r = y - 1; r <= y + 1; ++r) {
        int lit = 0;
        for (int x = x0; x < x0 + 200; ++x) lit += QColor(grid.pixel(x, r)).lightness() > 12 ? 1 : 0;
        if (lit > most) std::tie(most, row) = std::pair(lit, r);
    }
    // A dash and its gap span five pixels, so 20 pixels hold four repeats. Starting at the left
    // margin also pins the phase: the line must begin with a dash, not with part of a gap.
    std::string pattern;
    for (int x = x0; x < x0 + 20; ++x) pattern += QColor(grid.pixel(x, row)).lightness() > 12 ? '#' : '.';
    EXPECT_EQ(pattern, "##...##...##...##...");

    // The demo's fourteen end labels, a line high each, keep apart and keep their traces' order.
    const TimelineChart chart = view.chart()->currentChart();
    // The bold font is measured because it is the weight of the emphasised label.
    const double height = QFontMetricsF(systemFont(9, FontWeight::bold)).height();
    std::vector<std::pair<double, double>> labels;  // (trace end, label centre)
    for (const TimelineMark& mark : chart.marks) {
        // A mark can come without an end label; it takes no room and has no place in the order.
        if (!mark.endLabel) continue;
        for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) {
            // Pairs the height where the trace ends, taken from its latest sample, with the height
            // the label was given after the labels were spread apart.
            if (ap.bssid == mark.bssid) labels.emplace_back(chart.geometry.y(ap.history.back().rssi), mark.endLabel->center.y);
        }
    }
    // Keeps the pair checks from passing on a nearly empty list.
    ASSERT_GE(labels.size(), 10u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            // Centres a full line height apart mean that the labels do not overlap; the tiny
            // allowance absorbs floating-point rounding when they touch exactly.
            EXPECT_GE(std::abs(labels[i].second - labels[j].second), height - 1e-6) << i << " " << j;
            // Traces that end at the same height have no order of their own, so their labels may
            // stand either way round.
            if (labels[i].first < labels[j].first) {
                EXPECT_LT(labels[i].second, labels[j].second) << i << " " << j;
            }
        }
    }
    testing::saveScreenshot(view, QStringLiteral("signal-timeline-chart-labels"));
}

TEST_F(SignalStrengthTimelineViewTest, ACutEndLabelShowsItsWholeNameInATip) {
    // The picture is thrown away; the call makes the chart paint once before it is asked for tips.
    view.chart()->grab();
    const TimelineChart chart = view.chart()->currentChart();
    const QFontMetricsF plain(systemFont(9, FontWeight::medium));
    const QFontMetricsF bold(systemFont(9, FontWeight::bold));
    // What remains for the name inside the label frame once the dot and the gap after it are taken
    // off.
    const double room = TraceEndLabel::frameWidth - TraceEndLabel::dotDiameter - TraceEndLabel::spacing;
    int cut = 0;
    for (const TimelineMark& mark : chart.marks) {
        if (!mark.endLabel) continue;
        const TraceEndLabel& label = *mark.endLabel;
        // The frame is centred on the label's point, so its left edge is half a width back; the
        // dot and the gap then lead to where the text begins.
        const double textLeft = label.center.x - TraceEndLabel::frameWidth / 2 + TraceEndLabel::dotDiameter +
                                TraceEndLabel::spacing;
        const auto tip = view.chart()->toolTipAt(QPointF(textLeft + 4, label.center.y));
        const QString name = QString::fromStdString(label.name);
        // Whatever its weight, a name wider than the room is cut and one narrower is not.
        if (plain.horizontalAdvance(name) > room + 1) {
            ++cut;
            ASSERT_TRUE(tip) << label.name;
            // The tip is rich text, so a name with "&" or "<" appears in it in escaped form.
            EXPECT_TRUE(tip->contains(name.toHtmlEscaped())) << label.name;
        } else if (bold.horizontalAdvance(name) < room - 1) {
            EXPECT_FALSE(tip) << label.name;
        }
    }
    EXPECT_GT(cut, 0) << "the demo names \"Tarnwell-Studio-5G\" and others are cut in the label frame";
    EXPECT_FALSE(view.chart()->toolTipAt(QPointF(TimelineGeometry::leftMargin + 20, 60))) << "the plot";
}

TEST_F(SignalStrengthTimelineViewTest, RepaintsWhenTheModelChanges) {
    // Installed after the fixture has shown the view, so the first paint is not counted.
    PaintCounter paints(view.chart());
    vm.setSelectedAPId(vm.filteredAccessPoints().back().bssid);
    QCoreApplication::processEvents();
    // Qt merges pending updates into one paint, so the number of paints is not fixed and the test
    // asks for more than before.
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(view.selectionLine()->line().title, vm.filteredAccessPoints().back().displaySSID());

    const int before = paints.count;
    vm.refreshDemoData(Clock::now());
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, before);
}

TEST_F(SignalStrengthTimelineViewTest, WithoutAccessPointsWaitsAndOffersTheSelectPlaceholder) {
    vm.setDemoMode(false);  // the scanner has not scanned: no access point at all
    ASSERT_TRUE(vm.currentAccessPoints().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(view.selectionLine()->text(), QStringLiteral("All Filtered Networks (0)"));
    const TimelineChart chart = view.chart()->currentChart();
    EXPECT_TRUE(chart.showsWaitingOverlay);
    EXPECT_TRUE(chart.marks.empty());
    // The grid has to stay under the waiting overlay, so the pane does not look blank.
    EXPECT_EQ(chart.grid.size(), 9u);
    testing::saveScreenshot(view, QStringLiteral("signal-timeline-waiting"));

    view.displayButton(SignalTimelineDisplayMode::table)->click();
    EXPECT_EQ(view.table()->shownFace(), view.table()->placeholderFace());
    EXPECT_EQ(view.table()->currentTable().placeholder->title, kSelectAccessPointPlaceholder.title);
    testing::saveScreenshot(view, QStringLiteral("signal-timeline-table-placeholder"));

    // Demo data back: the table follows the default access point at once.
    vm.setDemoMode(true);
    // No events are processed after the switch: the table must have changed its face before
    // setDemoMode() returned.
    EXPECT_EQ(view.table()->shownFace(), view.table()->tableFace());
}

TEST_F(SignalStrengthTimelineViewTest, TheLowerPaneBuildsItAfreshForItsMode) {
    view.displayButton(SignalTimelineDisplayMode::table)->click();
    // Created without a parent, so the unique_ptr is its sole owner. The fixture's view was put
    // into table mode first, to show that the new pane does not take over that state.
    std::unique_ptr<QWidget> pane(makeBottomDetailPane(BottomDetailViewMode::signalStrength, vm, nullptr));
    auto* timeline = qobject_cast<SignalStrengthTimelineView*>(pane.get());
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->displayMode(), SignalTimelineDisplayMode::chart);
    EXPECT_EQ(timeline->windowDurationSeconds(), 180);
}


// The traces are blended straight into the picture; they must look as the raster
// engine's antialiased lines look: level and upright runs at fractional positions,
// thin and thick, translucent and opaque, over a dark pane and over each other,
// at one and two device pixels per point, within two steps of 255 anywhere.
TEST(AxisParallelStrokes, LookAsTheRasterEngineDrawsThem) {
    std::vector<ChartLine> lines;
    for (int i = 0; i < 40; ++i) {
        // The steps are no whole numbers, so the lines meet the pixel grid at many different
        // fractions: x is 3.3, then 10.67, then 18.04. From i = 36 on, the first level line also
        // runs past the right edge at 320.
        const double x = 3.3 + i * 7.37;
        const double y = 5.6 + i * 4.19;
        const double width = i % 3 == 0 ? 2.5 : 1.2;
        lines.push_back({{x, y}, {x + 55.25, y}, Color{}, width, {}});
        lines.push_back({{x + 0.4 * i, y - 3.1}, {x + 0.4 * i, y + 60.7}, Color{}, width, {}});
        // Runs from right to left, 33.35 to 0.8 for i = 0, so the blender has to cope with ends
        // given in either order.
        lines.push_back({{x + 30.05, y + 20}, {x - 2.5, y + 20}, Color{}, width, {}});
    }
    for (const double ratio : {1.0, 2.0}) {
        for (const QColor& colour : {QColor(255, 149, 0, 102), QColor(52, 199, 89), QColor(88, 86, 214, 200)}) {
            QImage reference(QSize(320, 240) * ratio, QImage::Format_ARGB32_Premultiplied);
            reference.setDevicePixelRatio(ratio);
            // A translucent dark ground, so the blending of the alpha channel is tested along with
            // the colours.
            reference.fill(QColor(0, 0, 0, 217));
            // A deep copy taken before anything is drawn; it keeps the device pixel ratio, so both
            // pictures scale the lines alike.
            QImage blended = reference.copy();
            {
                QPainter painter(&reference);
                painter.setRenderHint(QPainter::Antialiasing);
                QPen pen(colour, 1);
                // Flat caps end the line at its end points; Qt's default square cap would lengthen
                // it by half its width at both ends.
                pen.setCapStyle(Qt::FlatCap);
                for (const ChartLine& line : lines) {
                    pen.setWidthF(line.width);
                    painter.setPen(pen);
                    painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
                }
            }
            // Handed over one line at a time, in the order the painter drew them, so translucent
            // crossings build up the same way in both pictures.
            for (const ChartLine& line : lines) ASSERT_TRUE(blendAxisParallelStrokes(blended, {&line, 1}, colour));
            EXPECT_LE(testing::largestDifference(reference, blended), 2)
                << "ratio " << ratio << ", colour " << colour.name(QColor::HexArgb).toStdString();
        }
    }
    // An RGB32 image is refused with false rather than drawn in a wrong way, so the result tells
    // the caller whether the lines were blended.
    QImage other(10, 10, QImage::Format_RGB32);
    EXPECT_FALSE(blendAxisParallelStrokes(other, lines, Qt::white));
}

// The blender takes four or eight pixels of a row at a time, those past the
// rectangle's end at coverage 0, or sixteen with those past the end masked off
// (AVX-512, a colour's tabled paints), and works its set-up out for columns and
// rows side by side; every pixel must still come out exactly as blending it on its
// own at its covered share does: rectangles thin and wide, at whole, quarter and
// odd positions, reaching past the image's edges, the colour's paints tabled or not.
TEST(RectBlender, BlendsEachPixelAsOnItsOwn) {
    testing::forEachInstructionSet([&] {
        using namespace pixels;
        // The fixed seed sits inside the lambda, so each instruction set meets the same rectangles
        // and a failing round can be repeated.
        std::mt19937 random(11);
        // Reaches from 6 before the image to 6 past its 64 columns; the tops are scaled by 0.6 to
        // -3.6 up to 42, around its 40 rows.
        std::uniform_real_distribution<double> place(-6, 70);
        std::uniform_real_distribution<double> length(0, 22);
        std::uniform_real_distribution<double> thin(0, 3);
        // Turns 5.37 into 5, 5.25 or leaves it alone, so edges on the pixel grid, on quarters and
        // in between all occur often.
        const auto snapped = [&](double v) {
            switch (random() % 3) {
            case 0: return std::round(v);
            case 1: return std::round(v * 4) / 4;
            default: return v;
            }
        };
        for (int round = 0; round < 200; ++round) {
            QImage blended(64, 40, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < blended.height(); ++y) {
                for (int x = 0; x < blended.width(); ++x) {
                    // Premultiplied, because no colour channel may exceed the alpha in this
                    // format; raw random bytes would be invalid pixels.
                    blended.setPixel(x, y,
                                     qPremultiply(qRgba(int(random() % 256), int(random() % 256), int(random() % 256),
                                                        int(random() % 256))));
                }
            }
            // Copied before the blender is built over the other image, so both start out the same
            // and share no pixel memory.
            QImage reference = blended.copy();
            const RectBlender blender(blended);
            for (int k = 0; k < 12; ++k) {
                const double left = snapped(place(random));
                const double top = snapped(place(random) * 0.6);
                // Half of the widths come from 0 to 22 and half from 0 to 3, so rectangles within
                // one or two pixels are common. Rounding can also make the width 0, which must
                // leave the image unchanged.
                const double right = left + snapped(random() % 2 != 0 ? length(random) : thin(random));
                const double bottom = top + snapped(random() % 2 != 0 ? length(random) : thin(random));
                const std::uint32_t colour = premultipliedArgb(
                    QColor(int(random() % 256), int(random() % 256), int(random() % 256), int(random() % 256)));
                // Even turns pass the bare colour and odd turns its table of paints, so both ways
                // are tried six times a round on the same image.
                if (k % 2 == 0) {
                    blender.blend(left, top, right, bottom, colour);
                } else {
                    blender.blend(left, top, right, bottom, CoveragePaints(colour));
                }
                for (int y = 0; y < reference.height(); ++y) {
                    auto* row = reinterpret_cast<std::uint32_t*>(reference.scanLine(y));
                    for (int x = 0; x < reference.width(); ++x) {
                        // The share is the covered width times the covered height: three quarters
                        // of the width and half of the height give 0.375. Pixels outside the
                        // rectangle get 0 and must stay as they are.
                        const double share = overlap(left, right, x) * overlap(top, bottom, y);
                        CoveredColor(colour, coverageOf(share)).over(row[x]);
                    }
                }
            }
            // Compared after twelve rectangles, so errors in overlapping ones add up and show. A
            // failure leaves the lambda, which ends the run for this instruction set at its first
            // wrong round.
            ASSERT_EQ(testing::largestDifference(reference, blended), 0) << "round " << round;
        }
    });
}

}  // namespace
}  // namespace orvanescope
