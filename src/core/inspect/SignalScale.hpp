#pragma once
// The vertical signal scale every chart of the lower pane shares: −10 dBm at
// the top of the plot, −90 dBm at its bottom, linear. It is not clamped, so a
// level outside that range is drawn outside the plot, where a reader can still
// see that it is off the scale.

namespace orvanescope {

inline constexpr double kSignalScaleTop = -10.0;
inline constexpr double kSignalScaleBottom = -90.0;

// The y of a level in a plot whose top edge is at `plotTop` and that is
// `plotHeight` tall (y grows downwards).
constexpr double signalScaleY(double dBm, double plotTop, double plotHeight) {
    return plotTop + (kSignalScaleTop - dBm) / (kSignalScaleTop - kSignalScaleBottom) * plotHeight;
}

}  // namespace orvanescope
