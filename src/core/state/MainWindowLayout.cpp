#include "core/state/MainWindowLayout.hpp"

#include <algorithm>

namespace orvanescope {

MainRowWidths mainRowWidths(double availableWidth, bool sidebarVisible, bool inspectorVisible) {
    MainRowWidths widths;
    if (sidebarVisible) widths.sidebar = availableWidth >= 2400 ? 260 : availableWidth >= 1600 ? 240 : 220;
    if (inspectorVisible) widths.inspector = availableWidth >= 2400 ? 320 : availableWidth >= 1600 ? 290 : 260;
    widths.centre = std::max(availableWidth - widths.sidebar - widths.inspector, 400.0);
    return widths;
}

}  // namespace orvanescope
