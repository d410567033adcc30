#pragma once
// Draws a chart's list of primitives with QPainter, and measures the fonts the
// chart layout asks about.

#include <QPalette>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/inspect/ChartScene.hpp"
#include "views/common/TextFit.hpp"
#include "views/pixels/PixelBlending.hpp"

class QColor;
class QImage;
class QPainter;

namespace orvanescope {

// What a chart's texts cost to lay out, kept between paints: the fonts with
// their metrics, and each text elided and shaped once into a glyph run that
// later paints only draw. Names repeat from scan to scan, so the runs outlive
// a change of the data; the cache forgets everything when it grows large.
class ChartTextCache {
public:
    ChartTextCache();
    ~ChartTextCache();
    ChartTextCache(const ChartTextCache&) = delete;
    ChartTextCache& operator=(const ChartTextCache&) = delete;
    void clear();
    // The texts drawn cut since the last call (their widget left for the caller to name):
    // a picture painted once is shown many times, and each showing tells its cuts again.
    std::vector<ElidedText> takeCuts();

    struct Impl;

private:
    friend void paintChartScene(QPainter&, const ChartScene&, const QPalette&, ChartTextCache*);
    std::unique_ptr<Impl> impl_;
};

// Line heights of the real fonts and the real symbol extent.
const ChartMetrics& qtChartMetrics();

// Named colours resolve against `palette`: the charts set the lower pane's dark
// surface palette on themselves, since they always paint a dark background.
// With a text cache the texts are drawn from its glyph runs.
void paintChartScene(QPainter& painter, const ChartScene& scene, const QPalette& palette,
                     ChartTextCache* texts = nullptr);

// Blends straight strokes with flat caps, each horizontal or vertical (others
// are skipped), in one colour over an ARGB32 premultiplied image, in the
// image's logical coordinates: each pixel takes the colour at the share of
// its area that the stroke's rectangle covers. That is the picture Qt's
// antialiased raster engine draws for such a line (its coverage differs by
// at most a step or two of 255 at the edges), without the engine's cost per
// primitive, which a timeline of a thousand traces pays two hundred thousand
// times. Returns false, drawing nothing, for an image of another format.
bool blendAxisParallelStrokes(QImage& image, std::span<const ChartLine> lines, const QColor& color);

// The same blending for strokes handed over one at a time, as their maker
// finds them, all in the colour whose paints are given (those outlive the
// blender; many traces share a colour). They are blended in batches, the
// last when the blender is flushed or goes.
class AxisParallelStrokeBlender {
public:
    // Into an image of another format nothing is drawn.
    AxisParallelStrokeBlender(QImage& image, const pixels::CoveragePaints& paints);
    ~AxisParallelStrokeBlender() { flush(); }
    AxisParallelStrokeBlender(const AxisParallelStrokeBlender&) = delete;
    AxisParallelStrokeBlender& operator=(const AxisParallelStrokeBlender&) = delete;

    void operator()(ChartPoint from, ChartPoint to, double width) {
        if (!canBlend_) return;
        const double half = width / 2;
        if (from.y == to.y) {
            add({std::min(from.x, to.x) * ratio_, (from.y - half) * ratio_, std::max(from.x, to.x) * ratio_,
                 (from.y + half) * ratio_});
        } else if (from.x == to.x) {
            add({(from.x - half) * ratio_, std::min(from.y, to.y) * ratio_, (from.x + half) * ratio_,
                 std::max(from.y, to.y) * ratio_});
        }
    }
    // Blends what is waiting.
    void flush() {
        if (waiting_ > 0) blender_.blend({pending_.data(), waiting_}, *paints_);
        waiting_ = 0;
    }

private:
    void add(const pixels::DeviceRect& rect) {
        if (waiting_ == pending_.size()) flush();
        pending_[waiting_++] = rect;
    }

    pixels::RectBlender blender_;
    double ratio_;
    const pixels::CoveragePaints* paints_;
    bool canBlend_;
    std::size_t waiting_ = 0;
    std::array<pixels::DeviceRect, 256> pending_;
};

}  // namespace orvanescope
