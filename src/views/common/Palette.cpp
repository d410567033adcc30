#include "views/common/Palette.hpp"

#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace orvanescope {

namespace {
struct FixedColor {
    NamedColor name;
    QRgb light;
    QRgb dark;
};

// The standard named colours, as a desktop palette draws them on light and on dark windows.
constexpr std::array<FixedColor, 15> kFixedColors{{
    {NamedColor::green, 0xFF34C759, 0xFF30D158},
    {NamedColor::cyan, 0xFF32ADE6, 0xFF64D2FF},
    {NamedColor::yellow, 0xFFFFCC00, 0xFFFFD60A},
    {NamedColor::orange, 0xFFFF9500, 0xFFFF9F0A},
    {NamedColor::red, 0xFFFF3B30, 0xFFFF453A},
    {NamedColor::blue, 0xFF007AFF, 0xFF0A84FF},
    {NamedColor::teal, 0xFF30B0C7, 0xFF40C8E0},
    {NamedColor::indigo, 0xFF5856D6, 0xFF5E5CE6},
    {NamedColor::purple, 0xFFAF52DE, 0xFFBF5AF2},
    {NamedColor::mint, 0xFF00C7BE, 0xFF63E6E2},
    {NamedColor::gray, 0xFF8E8E93, 0xFF8E8E93},
    {NamedColor::pink, 0xFFFF2D55, 0xFFFF375F},
    {NamedColor::brown, 0xFFA2845E, 0xFFAC8E68},
    {NamedColor::black, 0xFF000000, 0xFF000000},
    {NamedColor::white, 0xFFFFFFFF, 0xFFFFFFFF},
}};

// Secondary and tertiary text are the primary text colour, dimmed.
constexpr double kSecondaryAlpha = 0.55;
constexpr double kTertiaryAlpha = 0.3;
// Dimmed text is mostly small (captions, descriptions, labels of values), which needs 4.5 : 1 against
// its background to read. Its strokes, thinner than a pixel at 10 pixels, are drawn lighter than its
// colour: a colour at 5 : 1 keeps such captions at 4.5 : 1 as they are drawn.
constexpr double kDimmedTextContrast = 5.0;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * alpha, 0.0, 1.0)));
    return color;
}

// The primary text colour faded towards `alpha`, but only as far as it still reads as small text on
// both backgrounds text stands on: the window and the controls. A palette with little room between
// its text and its backgrounds gets dimmed text that is dimmed less, or not at all.
QColor dimmedText(const QPalette& palette, double alpha) {
    const QColor text = palette.color(QPalette::WindowText);
    const Color backgrounds[] = {toColor(palette.color(QPalette::Window)), toColor(palette.color(QPalette::Base))};
    return withAlpha(text, opacityForContrast(toColor(text), backgrounds, alpha, kDimmedTextContrast));
}
}  // namespace

bool isDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

QColor qColor(NamedColor color, const QPalette& palette) {
    switch (color) {
        case NamedColor::primary: return palette.color(QPalette::WindowText);
        case NamedColor::secondary: return dimmedText(palette, kSecondaryAlpha);
        case NamedColor::tertiary: return dimmedText(palette, kTertiaryAlpha);
        case NamedColor::accent: return palette.color(QPalette::Highlight);
        case NamedColor::controlBackground: return palette.color(QPalette::Base);
        case NamedColor::windowBackground: return palette.color(QPalette::Window);
        default: break;
    }
    const bool dark = isDarkPalette(palette);
    for (const FixedColor& fixed : kFixedColors) {
        if (fixed.name == color) return QColor::fromRgba(dark ? fixed.dark : fixed.light);
    }
    return palette.color(QPalette::WindowText);
}

QColor qColor(NamedColor color) { return qColor(color, QGuiApplication::palette()); }

QColor qColor(Tint tint, const QPalette& palette) { return withAlpha(qColor(tint.color, palette), tint.opacity); }

QColor qColor(Tint tint) { return qColor(tint, QGuiApplication::palette()); }

Color toColor(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

QColor qColor(const Color& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.opacity));
}

}  // namespace orvanescope
