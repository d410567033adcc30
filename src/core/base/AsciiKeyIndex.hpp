#pragma once
// Positions of records found again by a text key without regard to ASCII letter case, such as BSSIDs.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/Ascii.hpp"

namespace orvanescope {

// A flat, linearly probed table of positions (0, 1, 2, ...) whose keys are read through `keyOf(position)`,
// so neither a lookup nor an insertion copies or lower-cases a key, and the records may move. It takes four
// bytes a slot in one allocation, where a node-based set allocates once per key.
template <typename KeyOf>
class AsciiKeyIndex {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Room for `maxKeys` distinct keys; storing one more throws std::length_error.
    AsciiKeyIndex(std::size_t maxKeys, KeyOf keyOf) : keyOf_(std::move(keyOf)), room_(maxKeys) {
        if (maxKeys > std::numeric_limits<std::uint32_t>::max() / 4) throw std::length_error("AsciiKeyIndex: too many keys");
        // At most half full, so a probe ends after a slot or two and always meets a free slot.
        const std::size_t size = std::bit_ceil(std::max<std::size_t>(8, 2 * maxKeys));
        slots_.assign(size, 0);
        shift_ = 64 - std::countr_zero(size);
    }

    // The slot that holds the key, or none.
    std::size_t slotOf(std::string_view key) const {
        const std::size_t at = probe(key);
        return slots_[at] == 0 ? none : at;
    }
    // The position stored under the key, or none.
    std::size_t find(std::string_view key) const {
        const std::size_t at = probe(key);
        return slots_[at] == 0 ? none : slots_[at] - 1;
    }
    // Stores `position` under its key, in place of a position stored earlier under the same key; gives the
    // key's slot, which stays the key's while the index lives.
    std::size_t insert(std::size_t position) {
        const std::size_t at = probe(keyOf_(position));
        if (slots_[at] == 0) {
            if (room_ == 0) throw std::length_error("AsciiKeyIndex: more keys than it was made for");
            --room_;
        }
        slots_[at] = static_cast<std::uint32_t>(position + 1);
        return at;
    }

    std::size_t position(std::size_t slot) const { return slots_[slot] - 1; }
    // Slots are numbered below this, so a caller can keep more per slot in a vector of its own.
    std::size_t slotCount() const { return slots_.size(); }

private:
    // The key's slot, or the free slot where it would go.
    std::size_t probe(std::string_view key) const {
        // Fibonacci hashing takes the well-mixed high bits of the product.
        const std::uint64_t mixed = static_cast<std::uint64_t>(AsciiCaseInsensitiveHash{}(key)) * 0x9E3779B97F4A7C15ull;
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>(mixed >> shift_);
        while (slots_[at] != 0 && !asciiEqualsIgnoringCase(keyOf_(slots_[at] - 1), key)) at = (at + 1) & mask;
        return at;
    }

    KeyOf keyOf_;
    std::vector<std::uint32_t> slots_;  // position + 1; 0 is a free slot
    int shift_ = 0;
    std::size_t room_ = 0;
};

}  // namespace orvanescope
