#pragma once
// Shared machinery of the text-valued enumerations.
//
// An enumeration E takes part by specialising EnumTraits<E> with
//   static constexpr std::array cases = {...};   // declaration order
// and by providing `std::string_view rawValue(E)` in namespace orvanescope.
// Enumerations that do not offer their case list set `listsCases = false`.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace orvanescope {

template <typename E>
struct EnumTraits;

template <typename E>
concept TextEnum = requires { EnumTraits<E>::cases; };

template <TextEnum E>
constexpr bool listsCases() {
    if constexpr (requires { EnumTraits<E>::listsCases; }) {
        return EnumTraits<E>::listsCases;
    } else {
        return true;
    }
}

// Every case in declaration order.
template <TextEnum E>
    requires(listsCases<E>())
constexpr std::span<const E> allCases() {
    return std::span<const E>(EnumTraits<E>::cases);
}

// The case whose text equals `text` exactly (case-sensitive, whole text).
template <TextEnum E>
std::optional<E> fromRawValue(std::string_view text) {
    for (E value : EnumTraits<E>::cases) {
        if (rawValue(value) == text) return value;
    }
    return std::nullopt;
}

}  // namespace orvanescope
