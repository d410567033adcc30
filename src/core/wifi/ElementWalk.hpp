#pragma once
// The one walk over raw beacon element bytes: each element's ID and payload in
// byte order, the length checked before a payload is handed out; an element
// that runs past the end stops the walk.

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvanescope {

// Calls visit(id, payload) for every complete element, in byte order.
template <typename Visitor>
void walkElements(std::span<const std::uint8_t> bytes, Visitor visit) {
    std::size_t offset = 0;
    while (bytes.size() - offset >= 2) {
        const std::uint8_t id = bytes[offset];
        const std::size_t length = bytes[offset + 1];
        if (length > bytes.size() - offset - 2) return;
        visit(id, bytes.subspan(offset + 2, length));
        offset += 2 + length;
    }
}

}  // namespace orvanescope
