/*
 * Splits the window's width between two side panels and the centre, at rest and during a slide. A
 * toggle gets its PanelSlide from slideToward, its duration from slideMilliseconds and each step's
 * fraction from slideFraction, which slidingRowWidths turns into widths.
 */
#include "core/state/MainWindowLayout.hpp"

#include <algorithm>
#include <cmath>

namespace orvanescope {

MainRowWidths mainRowWidths(double availableWidth, bool sidebarVisible, bool inspectorVisible) {
    MainRowWidths widths;
    if (sidebarVisible) widths.sidebar = availableWidth >= 2400 ? 260 : availableWidth >= 1600 ? 240 : 220;
    if (inspectorVisible) widths.inspector = availableWidth >= 2400 ? 320 : availableWidth >= 1600 ? 290 : 260;
    // The row can come out wider than the window: at 800 with both panels, 320 would remain, the
    // centre gets 400 and the sum is 880.
    widths.centre = std::max(availableWidth - widths.sidebar - widths.inspector, 400.0);
    return widths;
}

double slideFraction(const PanelSlide& slide, double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    return slide.from + (slide.to - slide.from) * t;
}

PanelSlide slideToward(double currentFraction, bool shown) {
    return {std::clamp(currentFraction, 0.0, 1.0), shown ? 1.0 : 0.0};
}

int slideMilliseconds(const PanelSlide& slide) {
    const double way = std::min(std::abs(slide.to - slide.from), 1.0);
    // From 0.25 to 1 takes 150 ms; a slide with no way to go still gets 1 ms.
    return std::max(1, static_cast<int>(std::lround(kPanelSlideMilliseconds * way)));
}

MainRowWidths slidingRowWidths(double availableWidth, double sidebarFraction, double inspectorFraction) {
    const MainRowWidths full = mainRowWidths(availableWidth, true, true);
    MainRowWidths widths;
    widths.sidebar = std::round(full.sidebar * std::clamp(sidebarFraction, 0.0, 1.0));
    widths.inspector = std::round(full.inspector * std::clamp(inspectorFraction, 0.0, 1.0));
    widths.centre = std::max(availableWidth - widths.sidebar - widths.inspector, 400.0);
    return widths;
}

}  // namespace orvanescope
