#pragma once
// A network name's display colour: one of twelve, chosen by a hash of its bytes.

#include <array>
#include <string_view>

namespace orvanescope {

struct ColorAssignmentService {
    static constexpr std::array<std::string_view, 12> palette{
        "#007AFF", "#34C759", "#FF9500", "#AF52DE", "#FF2D55", "#5856D6",
        "#00C7BE", "#FFCC00", "#30B0C7", "#A2845E", "#FF3B30", "#32ADE6"};
    // Unnamed networks and the scan's placeholder names.
    static constexpr std::string_view unnamedColor = "#8E8E93";

    // djb2 of the UTF-8 bytes (64-bit, wrapping), modulo the palette size.
    static std::string_view color(std::string_view ssid);
};

}  // namespace orvanescope
