#pragma once
// The light and dark palettes that the widget tests draw in, and how much the
// drawn text of a picture stands out from its background.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

#include "core/wifi/Color.hpp"

namespace orvanescope::testing {

// Enough for the sheets and windows: a dark window whose accent, like most desktops', is too light for white text.
inline QPalette darkPalette() {
    QPalette dark;
    for (const auto& [role, rgb] : {std::pair{QPalette::Window, 0x2B2B2B}, std::pair{QPalette::WindowText, 0xF0F0F0},
                                    std::pair{QPalette::Base, 0x1E1E1E}, std::pair{QPalette::Text, 0xF0F0F0},
                                    std::pair{QPalette::Button, 0x3C3C3C}, std::pair{QPalette::ButtonText, 0xF0F0F0},
                                    std::pair{QPalette::Highlight, 0x3D9AE8},
                                    std::pair{QPalette::HighlightedText, 0xFFFFFF}}) {
        dark.setColor(role, QColor(static_cast<QRgb>(rgb)));
    }
    return dark;
}

inline QPalette lightPalette() { return QApplication::style()->standardPalette(); }

// Sets the application palette for one scope, so that widgets made in it take their colours from it.
class ScopedApplicationPalette {
public:
    explicit ScopedApplicationPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedApplicationPalette() { QApplication::setPalette(saved_); }
    ScopedApplicationPalette(const ScopedApplicationPalette&) = delete;
    ScopedApplicationPalette& operator=(const ScopedApplicationPalette&) = delete;

private:
    QPalette saved_;
};

inline Color colorOf(const QColor& c) { return Color{c.redF(), c.greenF(), c.blueF()}; }

// The picture's background (its most frequent colour) and the contrast against it of the pixel that
// stands out most: for a picture of a text, how well its strokes read.
struct DrawnText {
    QColor background;
    double contrast = 1;
};
inline DrawnText drawnText(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    DrawnText drawn;
    if (counts.empty()) return drawn;
    drawn.background = QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                   return a.second < b.second;
                               })->first);
    for (const auto& [rgb, count] : counts) {
        drawn.contrast = std::max(drawn.contrast, contrastRatio(colorOf(QColor(rgb)), colorOf(drawn.background)));
    }
    return drawn;
}

// How the text of `widget` reads where it stands in its window: drawn with what lies behind it.
inline DrawnText drawnText(QWidget& widget) {
    QWidget* window = widget.window();
    return drawnText(window->grab(QRect(widget.mapTo(window, QPoint(0, 0)), widget.size())).toImage());
}

// The least that small text must reach against its background.
inline constexpr double kSmallTextContrast = 4.5;

}  // namespace orvanescope::testing
