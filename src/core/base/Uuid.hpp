#pragma once
// Random (version 4) UUIDs.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanescope {

struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    // A fresh random identifier (version 4, variant 1). Thread-safe.
    static Uuid random();
    // Parses the 36-character text form, either letter case.
    static std::optional<Uuid> fromText(std::string_view text);

    // "E621E1F8-C36C-495A-93FC-0C247A3E6E5F": upper-case hex in 8-4-4-4-12 groups.
    std::string text() const;

    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

}  // namespace orvanescope
