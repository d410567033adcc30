#pragma once
// Draws a chart's list of primitives with QPainter, and measures the fonts the
// chart layout asks about.

#include <QPalette>

#include "core/inspect/ChartScene.hpp"

class QPainter;

namespace orvanescope {

// The charts always paint their own dark background, so their named colours
// and foreground levels are those of a dark window, whatever the desktop's theme.
const QPalette& chartPalette();

// Line heights of the real fonts and the real symbol extent.
const ChartMetrics& qtChartMetrics();

void paintChartScene(QPainter& painter, const ChartScene& scene, const QPalette& palette = chartPalette());

}  // namespace orvanescope
