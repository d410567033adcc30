#include "core/inspect/SignalTimeline.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/base/NumberText.hpp"
#include "core/inspect/SignalScale.hpp"

namespace orvanescope {

std::string_view rawValue(SignalTimelineDisplayMode mode) {
    switch (mode) {
    case SignalTimelineDisplayMode::chart: return "Timeline Chart";
    case SignalTimelineDisplayMode::table: return "Sample Table";
    }
    return {};
}

TimelineChoice displayChoice(SignalTimelineDisplayMode mode) {
    switch (mode) {
    case SignalTimelineDisplayMode::chart: return {"Chart", "chart.xyaxis.line"};
    case SignalTimelineDisplayMode::table: return {"Table", "tablecells"};
    }
    return {};
}

std::span<const TimelineWindowChoice> timelineWindowChoices() {
    static constexpr std::array<TimelineWindowChoice, 3> choices{{{"1 Min", 60}, {"3 Min", 180}, {"5 Min", 300}}};
    return choices;
}

TimelineGeometry TimelineGeometry::forArea(double w, double h) {
    TimelineGeometry geometry;
    geometry.plotWidth = std::max(w - leftMargin - rightMargin, 100.0);
    geometry.plotHeight = std::max(h - topMargin - bottomMargin, 80.0);
    return geometry;
}

double TimelineGeometry::y(double dBm) const { return signalScaleY(dBm, topMargin, plotHeight); }

double TimelineGeometry::x(TimePoint t, TimePoint startTime, double windowSeconds) const {
    return leftMargin + plotWidth * Seconds(t - startTime).count() / windowSeconds;
}

std::string formatTimeOffset(double offsetSeconds) {
    const auto s = static_cast<long long>(std::floor(std::fabs(offsetSeconds) + 0.5));
    if (s == 0) return "Now";
    // Appended piece by piece: GCC 12 at -O3 misreads "-" + std::string as an overlapping copy.
    std::string text = "-";
    if (s <= 59) {
        text += formatInt(s);
        text += 's';
        return text;
    }
    text += formatInt(s / 60);
    text += 'm';
    if (s % 60 != 0) {
        text += formatInt(s % 60);
        text += 's';
    }
    return text;
}

NamedColor timelineLevelColor(int dBm) {
    if (dBm >= -50) return NamedColor::green;
    if (dBm >= -67) return NamedColor::yellow;
    return NamedColor::red;
}

std::vector<TimelineGridLine> timelineGrid(const TimelineGeometry& geometry) {
    std::vector<TimelineGridLine> lines;
    lines.reserve(dbmLevels.size());
    for (int level : dbmLevels) {
        lines.push_back({level, geometry.y(level), formatInt(level), Tint{timelineLevelColor(level)}});
    }
    return lines;
}

std::vector<TimelineTimeLabel> timelineTimeLabels(const TimelineGeometry& geometry, double windowSeconds) {
    std::vector<TimelineTimeLabel> labels;
    labels.reserve(6);
    for (int i = 0; i <= 5; ++i) {
        const double fraction = i / 5.0;
        labels.push_back({formatTimeOffset(-(windowSeconds * (1 - fraction))),
                          {TimelineGeometry::leftMargin + geometry.plotWidth * fraction,
                           TimelineGeometry::topMargin + geometry.plotHeight + 12}});
    }
    return labels;
}

std::vector<SignalSample> visibleSamples(const SignalHistory& history, TimePoint startTime, TimePoint now) {
    std::vector<SignalSample> visible;
    visibleSamples(history, startTime, now, visible);
    return visible;
}

void visibleSamples(const SignalHistory& history, TimePoint startTime, TimePoint now,
                    std::vector<SignalSample>& visible) {
    visible.clear();
    visible.reserve(history.size());
    for (const SignalSample& sample : history) {
        if (sample.timestamp >= startTime && sample.timestamp <= now) visible.push_back(sample);
    }
}

namespace {

// drawSignalPath into `trace`, whose parts may hold the emptied lists of a
// trace drawn before: their memory is used again.
void drawSignalPathInto(SignalTrace& trace, const std::vector<SignalSample>& samples, TimePoint startTime,
                        TimePoint now, double leftMargin, double topMargin, double plotWidth, double plotHeight,
                        const Color& color, bool isSelected) {
    trace.color = color;
    trace.lineWidth = isSelected ? 2.5 : 1.2;
    trace.opacity = isSelected ? 1.0 : 0.4;

    const double window = Seconds(now - startTime).count();
    // A trace wanders over a few dBm: the y of each level is worked out once,
    // with the same sums, rather than a division per sample.
    constexpr int kLevels = 64;
    std::array<double, kLevels> levelY;
    int lowest = 0;
    bool tabled = false;
    if (!samples.empty()) {
        const auto byLevel = [](const SignalSample& a, const SignalSample& b) { return a.rssi < b.rssi; };
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end(), byLevel);
        lowest = low->rssi;
        tabled = static_cast<long long>(high->rssi) - lowest < kLevels;
        if (tabled) {
            for (int k = 0; k <= high->rssi - lowest; ++k) {
                levelY[static_cast<std::size_t>(k)] = signalScaleY(lowest + k, topMargin, plotHeight);
            }
        }
    }
    const auto pointOf = [&](const SignalSample& sample) {
        const double d = std::max(std::min(plotWidth * Seconds(sample.timestamp - startTime).count() / window,
                                           plotWidth),
                                  0.0);
        return ChartPoint{leftMargin + d, tabled ? levelY[static_cast<std::size_t>(sample.rssi - lowest)]
                                                 : signalScaleY(sample.rssi, topMargin, plotHeight)};
    };
    // Samples further apart than the gap threshold are not joined; compared in
    // the clock's own ticks, which says the same as comparing the seconds (a
    // tick count converts exactly, and the threshold is a whole number of
    // ticks) without a division per sample.
    constexpr auto joinedAtMost = std::chrono::duration_cast<Clock::duration>(Seconds(gapThresholdSeconds));
    static_assert(Seconds(joinedAtMost).count() == gapThresholdSeconds);
    // A part runs from a sample to the last before a gap; its length is known
    // before it is built, so it is allocated once (or not at all, where a
    // spare list holds enough).
    std::size_t parts = 0;
    for (std::size_t first = 0; first < samples.size();) {
        std::size_t end = first + 1;
        while (end < samples.size() && samples[end].timestamp - samples[end - 1].timestamp <= joinedAtMost) {
            ++end;
        }
        // A part of a single sample has nothing to stroke.
        if (end - first >= 2) {
            if (parts == trace.parts.size()) trace.parts.emplace_back();
            std::vector<ChartPoint>& part = trace.parts[parts++];
            part.clear();
            part.reserve(2 * (end - first) - 1);
            part.push_back(pointOf(samples[first]));
            for (std::size_t i = first + 1; i < end; ++i) {
                const ChartPoint point = pointOf(samples[i]);
                part.push_back({point.x, part.back().y});
                part.push_back(point);
            }
        }
        first = end;
    }
    trace.parts.resize(parts);
}

}  // namespace

SignalTrace drawSignalPath(const std::vector<SignalSample>& samples, TimePoint startTime, TimePoint now,
                           double leftMargin, double topMargin, double plotWidth, double plotHeight,
                           const Color& color, bool isSelected) {
    SignalTrace trace;
    drawSignalPathInto(trace, samples, startTime, now, leftMargin, topMargin, plotWidth, plotHeight, color,
                       isSelected);
    return trace;
}

std::vector<ChartLine> traceStrokeLines(const SignalTrace& trace) {
    Color paint = trace.color;
    paint.opacity *= trace.opacity;
    std::vector<ChartLine> lines;
    forEachTraceStroke(trace, [&](ChartPoint from, ChartPoint to) {
        lines.push_back({from, to, paint, trace.lineWidth, {}});
    });
    return lines;
}

bool timelineIsWaiting(const std::vector<WiFiAccessPoint>& accessPoints) {
    return std::none_of(accessPoints.begin(), accessPoints.end(),
                        [](const WiFiAccessPoint& ap) { return ap.history.size() >= 2; });
}

namespace {

// End labels that would overlap are moved apart along y, keeping the order
// of their traces' ends; what finds no room between the top of the area and
// the time labels is left out, the selected access point's label last.
void stackEndLabels(TimelineChart& chart, const ChartMetrics& metrics) {
    std::vector<TimelineMark*> labelled;
    std::vector<double> desired;
    std::optional<std::size_t> selected;
    for (TimelineMark& mark : chart.marks) {
        if (!mark.endLabel) continue;
        if (mark.isSelected) selected = labelled.size();
        labelled.push_back(&mark);
        desired.push_back(mark.endLabel->center.y);
    }
    const double height = std::max(metrics.lineHeight({9, FontWeight::bold, false}), TraceEndLabel::dotDiameter);
    const double bottom = TimelineGeometry::topMargin + chart.geometry.plotHeight + 6;
    const std::vector<std::optional<double>> centres = stackLabels(desired, height, 0, bottom, selected);
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        if (centres[i]) {
            labelled[i]->endLabel->center.y = *centres[i];
        } else {
            labelled[i]->endLabel.reset();
        }
    }
}

}  // namespace

TimelineChart timelineChart(const std::vector<WiFiAccessPoint>& accessPoints,
                            const std::optional<std::string>& selectedAPId, TimePoint now, double windowSeconds,
                            double width, double height, const ChartMetrics& metrics) {
    return timelineChart(accessPoints, selectedAPId, now, windowSeconds, width, height, metrics, {});
}

TimelineChart timelineChart(const std::vector<WiFiAccessPoint>& accessPoints,
                            const std::optional<std::string>& selectedAPId, TimePoint now, double windowSeconds,
                            double width, double height, const ChartMetrics& metrics,
                            const std::function<void(TimelineMark&)>& made) {
    TimelineChart chart;
    chart.geometry = TimelineGeometry::forArea(width, height);
    chart.grid = timelineGrid(chart.geometry);
    chart.timeLabels = timelineTimeLabels(chart.geometry, windowSeconds);
    chart.showsWaitingOverlay = timelineIsWaiting(accessPoints);

    const TimelineGeometry& g = chart.geometry;
    const TimePoint startTime = now - std::chrono::duration_cast<Clock::duration>(Seconds(windowSeconds));
    std::vector<SignalSample> samples;
    std::vector<std::vector<ChartPoint>> spareParts;
    chart.marks.reserve(accessPoints.size());
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        const WiFiAccessPoint& ap = accessPoints[i];
        // The next history is asked for while this one is drawn: each is a
        // few kilobytes of their own, rarely still in the cache, and reading
        // them waited on memory for most of the time the samples took.
        if (i + 1 < accessPoints.size()) {
            const SignalHistory& next = accessPoints[i + 1].history;
            for (std::size_t k = 0; k < next.size(); k += 2) __builtin_prefetch(&next[k]);
        }
        visibleSamples(ap.history, startTime, now, samples);
        if (samples.empty()) continue;
        TimelineMark mark;
        mark.bssid = ap.bssid;
        mark.isSelected = selectedAPId.has_value() && *selectedAPId == ap.bssid;
        mark.color = Color::fromHex(ap.colorHex);
        if (samples.size() == 1) {
            mark.dotCenter = ChartPoint{g.x(samples.front().timestamp, startTime, windowSeconds),
                                        g.y(samples.front().rssi)};
            mark.dotDiameter = mark.isSelected ? 6 : 4;
        } else {
            mark.trace.emplace();
            mark.trace->parts = std::move(spareParts);
            drawSignalPathInto(*mark.trace, samples, startTime, now, TimelineGeometry::leftMargin,
                               TimelineGeometry::topMargin, g.plotWidth, g.plotHeight, mark.color, mark.isSelected);
            TraceEndLabel label;
            label.center = {TimelineGeometry::leftMargin + g.plotWidth + 44, g.y(samples.back().rssi)};
            label.name = ap.displaySSID();
            label.look = makeLook(9, mark.isSelected ? FontWeight::bold : FontWeight::medium, {NamedColor::primary});
            label.color = mark.color;
            mark.endLabel = std::move(label);
        }
        if (made) made(mark);
        // Parts the painter emptied are used again for the next trace.
        if (mark.trace && std::all_of(mark.trace->parts.begin(), mark.trace->parts.end(),
                                      [](const std::vector<ChartPoint>& part) { return part.empty(); })) {
            spareParts = std::exchange(mark.trace->parts, {});
        }
        chart.marks.push_back(std::move(mark));
    }
    stackEndLabels(chart, metrics);
    return chart;
}

TimelineHeaderLine timelineHeaderLine(const std::optional<WiFiAccessPoint>& selected, std::size_t filteredCount) {
    TimelineHeaderLine line;
    if (!selected) {
        line.title = "All Filtered Networks (" + formatInt(static_cast<long long>(filteredCount)) + ")";
        line.titleLook = makeLook(11, FontWeight::medium, {NamedColor::secondary});
        return line;
    }
    line.dotColor = Color::fromHex(selected->colorHex);
    line.title = selected->displaySSID();
    line.titleLook = makeLook(11, FontWeight::bold, {NamedColor::primary});
    line.detail = "(" + selected->bssid + ")";
    line.detailLook = makeLook(10, FontWeight::regular, {NamedColor::secondary}, true);
    return line;
}

}  // namespace orvanescope
