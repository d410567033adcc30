#pragma once
// Draws a chart's list of primitives with QPainter, and measures the fonts the
// chart layout asks about.

#include <QPalette>

#include <memory>
#include <vector>

#include "core/inspect/ChartScene.hpp"
#include "views/common/TextFit.hpp"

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

}  // namespace orvanescope
