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

// The window's minimum content size.
inline constexpr int kMinimumContentWidth = 1000;
inline constexpr int kMinimumContentHeight = 680;
inline constexpr int kDefaultWindowWidth = 1440;
inline constexpr int kDefaultWindowHeight = 860;

}  // namespace orvanescope
