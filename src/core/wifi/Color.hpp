#pragma once
// Colours in the core: either a named colour of the user interface's palette
// (resolved to real values by the views) with an opacity, or an sRGB value.

#include <span>
#include <string_view>

namespace orvanescope {

// The palette's standard and semantic colours. The views map each to a QColor.
enum class NamedColor {
    green, cyan, yellow, orange, red, blue, teal, indigo, purple, mint, gray, pink, brown,
    black, white,
    primary, secondary, tertiary, accent,
    controlBackground, windowBackground,
};

// A named colour with an opacity applied to the colour as a whole.
struct Tint {
    NamedColor color = NamedColor::primary;
    double opacity = 1.0;

    constexpr Tint opacityScaled(double factor) const { return {color, opacity * factor}; }
    friend constexpr bool operator==(const Tint&, const Tint&) = default;
};

// An sRGB colour; every component from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    // Reads "#RGB", "#RRGGBB" or "#AARRGGBB" (either case). Characters that are
    // not letters or digits (of any script) are dropped from both ends first; the
    // number of characters left picks the layout, and any other length gives
    // opaque black.
    // A text that does not start with a hex digit reads as the number 0.
    static Color fromHex(std::string_view text);

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The WCAG relative luminance of the sRGB components, from 0 (black) to 1 (white); opacity ignored.
double relativeLuminance(const Color& color);

// The WCAG contrast ratio of two opaque colours: 1 for equal luminance, 21 for black on white.
double contrastRatio(const Color& a, const Color& b);

// `fill` moved towards black (under a text lighter than it) or white (under a darker text) just
// far enough that `text` on it reaches `ratio`; unchanged when it already does. A ratio beyond
// reach gives black or white.
Color fillWithContrast(const Color& fill, const Color& text, double ratio);

// `over` at `opacity` on an opaque `under`: the opaque colour that shows.
Color laidOver(const Color& over, const Color& under, double opacity);

// The opacity, `preferred` or more, at which `text` laid over each of `backgrounds` reaches `ratio`
// against it: how far a dimmed text may fade and still read. 1 when even opaque text falls short.
double opacityForContrast(const Color& text, std::span<const Color> backgrounds, double preferred, double ratio);

}  // namespace orvanescope
