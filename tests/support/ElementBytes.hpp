#pragma once
// Builds beacon element bytes for tests: element(id, payload) and join(...).

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace orvanescope::testing {

using Bytes = std::vector<std::uint8_t>;

// ID, length byte, payload (callers keep the payload under 256 bytes).
inline Bytes element(std::uint8_t id, const Bytes& payload) {
    Bytes out{id, static_cast<std::uint8_t>(payload.size())};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

inline Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// `count` copies of `byte`.
inline Bytes repeated(std::uint8_t byte, std::size_t count) { return Bytes(count, byte); }

}  // namespace orvanescope::testing
