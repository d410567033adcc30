#pragma once
// Widths of the main window's row of sidebar, centre and inspector.

namespace orvanescope {

struct MainRowWidths {
    double sidebar = 0;
    double inspector = 0;
    double centre = 0;
};

// The breakpoints 1600 and 2400 are inclusive; the centre never drops below 400.
// Dividers are not subtracted.
MainRowWidths mainRowWidths(double availableWidth, bool sidebarVisible, bool inspectorVisible);

// The toolbar's panel toggles slide a panel in or out instead of switching it.
// A panel's fraction runs from 0 (gone) to 1 (at its full width).
inline constexpr int kPanelSlideMilliseconds = 200;

struct PanelSlide {
    double from = 0;
    double to = 1;
};

// Where the slide stands at `progress` (the eased share of its time, clamped to 0...1).
double slideFraction(const PanelSlide& slide, double progress);

// A toggle part-way through a slide turns back from where the panel is rather than jumping to an end.
PanelSlide slideToward(double currentFraction, bool shown);

// A slide over part of the way takes that part of the time, so a panel always moves at one speed.
int slideMilliseconds(const PanelSlide& slide);

// The row while panels slide: each panel at its fraction of its full width, in whole points so the
// centre takes exactly the rest. Fractions 0 and 1 give `mainRowWidths`.
MainRowWidths slidingRowWidths(double availableWidth, double sidebarFraction, double inspectorFraction);

// The window's minimum content size.
inline constexpr int kMinimumContentWidth = 1000;
inline constexpr int kMinimumContentHeight = 680;
inline constexpr int kDefaultWindowWidth = 1440;
inline constexpr int kDefaultWindowHeight = 860;

}  // namespace orvanescope
