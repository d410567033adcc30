#pragma once
// Draws a chart's list of primitives with QPainter, and measures the fonts the
// chart layout asks about.

#include <QPalette>

#include "core/inspect/ChartScene.hpp"

class QPainter;

namespace orvanescope {

// Line heights of the real fonts and the real symbol extent.
const ChartMetrics& qtChartMetrics();

// Named colours resolve against `palette`: the charts set the lower pane's dark
// surface palette on themselves, since they always paint a dark background.
void paintChartScene(QPainter& painter, const ChartScene& scene, const QPalette& palette);

}  // namespace orvanescope
