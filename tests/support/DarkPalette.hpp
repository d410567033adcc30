#pragma once
// A dark window palette for widget tests, whose accent, like most desktops', is too light for white text.

#include <QPalette>

#include <utility>

namespace orvanescope::testing {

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

}  // namespace orvanescope::testing
