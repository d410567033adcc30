#pragma once
// The signal timeline of the lower pane as data: the header line, the window
// and display choices, the plot geometry, the dBm grid, the time labels and
// one mark per access point (a step trace, or a dot when only one sample is
// in the window). The widget draws what these functions return and keeps
// nothing between paints: `now` is read by the caller each time.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumText.hpp"
#include "core/base/Time.hpp"
#include "core/browser/TableCells.hpp"
#include "core/inspect/ChartScene.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

enum class SignalTimelineDisplayMode { chart, table };

template <> struct EnumTraits<SignalTimelineDisplayMode> {
    static constexpr std::array cases{SignalTimelineDisplayMode::chart, SignalTimelineDisplayMode::table};
};
std::string_view rawValue(SignalTimelineDisplayMode mode);

struct TimelineChoice {
    std::string_view title;
    std::string_view symbol;  // empty when the choice has no icon
};
// The Display picker's labels, in the order of the cases.
TimelineChoice displayChoice(SignalTimelineDisplayMode mode);

struct TimelineWindowChoice {
    std::string_view title;
    double seconds;
};
// The Window picker's choices, shortest first.
std::span<const TimelineWindowChoice> timelineWindowChoices();

inline constexpr double kTimelineDefaultWindowSeconds = 180;
// Two consecutive samples further apart than this are not joined.
inline constexpr double gapThresholdSeconds = 16;
inline constexpr std::array<int, 9> dbmLevels{-10, -20, -30, -40, -50, -60, -70, -80, -90};

// The plot inside a chart area of w × h. Below 224 × 122 the plot keeps its
// least size and overflows the area rather than collapsing.
struct TimelineGeometry {
    static constexpr double leftMargin = 36;
    static constexpr double rightMargin = 88;  // room for the trace end labels
    static constexpr double topMargin = 18;
    static constexpr double bottomMargin = 24;  // room for the time labels
    double plotWidth = 100;
    double plotHeight = 80;

    static TimelineGeometry forArea(double w, double h);
    double y(double dBm) const;
    // x of an instant in a window ending at `now`; not clamped.
    double x(TimePoint t, TimePoint startTime, double windowSeconds) const;
};

// The label text of an offset from now, sign ignored: "Now", "-48s",
// "-2m24s", "-5m". Whole seconds, halves rounded up; no hour unit.
std::string formatTimeOffset(double offsetSeconds);

// The colour of a dBm grid label: green from -50 up, yellow down to -67, red below.
NamedColor timelineLevelColor(int dBm);

struct TimelineGridLine {
    int level = 0;
    double y = 0;
    std::string label;
    Tint labelColor;
};
std::vector<TimelineGridLine> timelineGrid(const TimelineGeometry& geometry);

struct TimelineTimeLabel {
    std::string text;
    ChartPoint center;
};
// Six labels from the start of the window (left) to "Now" (right edge).
std::vector<TimelineTimeLabel> timelineTimeLabels(const TimelineGeometry& geometry, double windowSeconds);

// The samples with startTime ≤ timestamp ≤ now, in history order.
std::vector<SignalSample> visibleSamples(const SignalHistory& history, TimePoint startTime, TimePoint now);
// The same into `visible` (emptied first), which keeps its memory from one
// access point to the next.
void visibleSamples(const SignalHistory& history, TimePoint startTime, TimePoint now,
                    std::vector<SignalSample>& visible);

// A stroked step trace: each part is a polyline of at least two points
// (a sample alone between gaps leaves no part).
struct SignalTrace {
    std::vector<std::vector<ChartPoint>> parts;
    Color color;
    double lineWidth = 1.2;
    double opacity = 0.4;
};

// The trace through `samples` (oldest first): the value is held until the next
// sample's time, then steps; a gap of more than gapThresholdSeconds starts a
// new part. x is kept inside the plot, y is not.
SignalTrace drawSignalPath(const std::vector<SignalSample>& samples, TimePoint startTime, TimePoint now,
                           double leftMargin, double topMargin, double plotWidth, double plotHeight,
                           const Color& color, bool isSelected);

// The trace as straight lines that, each stroked on its own with flat caps at
// the trace's width, cover its mitred stroke exactly once: zero-length steps
// are dropped, runs in one direction merged, and every corner square is given
// to the horizontal run. Each line carries the trace's width and its colour
// at the trace's opacity. A translucent trace then blends evenly, and the
// raster engine strokes single lines many times faster than a joined path.
std::vector<ChartLine> traceStrokeLines(const SignalTrace& trace);

// The same lines, in the same order, handed to `visit(from, to)` one at a
// time as they are found, without building a list: a thousand traces of two
// hundred lines each are painted on every change of the data.
template <class Visit> void forEachTraceStroke(const SignalTrace& trace, Visit&& visit);

// The dot and name at the right end of a trace, laid out in a frame 82 wide
// starting 3 points right of the plot, at the height of the trace's last
// sample unless neighbouring labels push it away.
struct TraceEndLabel {
    static constexpr double frameWidth = 82;
    static constexpr double dotDiameter = 5;
    static constexpr double spacing = 4;
    ChartPoint center;  // of the frame
    std::string name;
    TextLook look;
    Color color;
};

struct TimelineMark {
    std::string bssid;
    bool isSelected = false;
    // Exactly one of these: one sample in the window gives a dot, more a trace.
    std::optional<SignalTrace> trace;
    std::optional<TraceEndLabel> endLabel;
    std::optional<ChartPoint> dotCenter;
    double dotDiameter = 0;
    Color color;
};

struct TimelineChart {
    TimelineGeometry geometry;
    std::vector<TimelineGridLine> grid;
    std::vector<TimelineTimeLabel> timeLabels;
    std::vector<TimelineMark> marks;  // in list order; later ones drawn on top
    bool showsWaitingOverlay = false;
};

// True when no access point has two history samples (counted over the whole
// history, not only the window).
bool timelineIsWaiting(const std::vector<WiFiAccessPoint>& accessPoints);

// End labels that would overlap are moved apart (see stackLabels); the
// label height comes from `metrics`.
TimelineChart timelineChart(const std::vector<WiFiAccessPoint>& accessPoints,
                            const std::optional<std::string>& selectedAPId, TimePoint now, double windowSeconds,
                            double width, double height, const ChartMetrics& metrics = {});
// The same, each mark handed to `made` as soon as it is made, in list order
// and before the end labels are stacked: a painter that draws the mark's
// trace or dot there does so while its points are still in the cache, and
// may empty the trace's parts once drawn (each part cleared): their memory
// is then used again for the next trace, and the mark keeps no parts. A
// thousand traces are some three megabytes of points.
TimelineChart timelineChart(const std::vector<WiFiAccessPoint>& accessPoints,
                            const std::optional<std::string>& selectedAPId, TimePoint now, double windowSeconds,
                            double width, double height, const ChartMetrics& metrics,
                            const std::function<void(TimelineMark&)>& made);

inline constexpr std::string_view kTimelineWaitingSymbol = "clock.arrow.circlepath";
inline constexpr std::string_view kTimelineWaitingTitle = "Gathering Empirical Scan Intervals";
inline constexpr std::string_view kTimelineWaitingText =
    "Timeline traces connect consecutive live scan observations over time.\n"
    "Missing intervals or scanner pauses will appear as honest gaps.";

// The header's left side: the count of the filtered list without a selected
// access point, else its colour, name and "(bssid)".
struct TimelineHeaderLine {
    std::optional<Color> dotColor;  // present with an access point
    std::string title;
    TextLook titleLook;
    std::string detail;  // "(bssid)"; empty without an access point
    TextLook detailLook;
};
TimelineHeaderLine timelineHeaderLine(const std::optional<WiFiAccessPoint>& selected, std::size_t filteredCount);

template <class Visit> void forEachTraceStroke(const SignalTrace& trace, Visit&& visit) {
    const double half = trace.lineWidth / 2;
    // The line from corner k to corner k + 1 is known once corner k + 2
    // arrives (a corner may still move while it is the last one), so only
    // the last two corners are kept.
    const auto hand = [&](const ChartPoint& a, const ChartPoint& b, bool atFirst, bool atLast) {
        const double atStart = atFirst ? 0 : half;
        const double atEnd = atLast ? 0 : half;
        if (a.y == b.y) {
            const double sense = b.x >= a.x ? 1 : -1;
            visit(ChartPoint{a.x - sense * atStart, a.y}, ChartPoint{b.x + sense * atEnd, b.y});
        } else {
            const double sense = b.y > a.y ? 1 : -1;
            const double from = a.y + sense * atStart;
            const double to = b.y - sense * atEnd;
            if ((to - from) * sense > 0) visit(ChartPoint{a.x, from}, ChartPoint{b.x, to});
        }
    };
    for (const std::vector<ChartPoint>& part : trace.parts) {
        if (part.empty()) continue;
        // Corners only: a step to the same value or a hold of no length is no corner.
        ChartPoint before;  // the corner before the last, once there are two
        ChartPoint last = part.front();
        std::size_t corners = 1;
        for (std::size_t i = 1; i < part.size(); ++i) {
            const ChartPoint& p = part[i];
            if (p == last) continue;
            if (corners >= 2) {
                const bool horizontal = before.y == last.y && last.y == p.y;
                const bool vertical = before.x == last.x && last.x == p.x && (last.y - before.y) * (p.y - last.y) > 0;
                if (horizontal || vertical) {
                    last = p;
                    continue;
                }
                hand(before, last, corners == 2, false);
            }
            before = last;
            last = p;
            ++corners;
        }
        if (corners >= 2) hand(before, last, corners == 2, true);
    }
}

}  // namespace orvanescope
