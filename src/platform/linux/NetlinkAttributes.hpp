#pragma once
// Bounds-checked reading of netlink attribute streams (struct nlattr: 16-bit
// length, 16-bit type, payload padded to four bytes). Works on plain byte
// spans, so every decoder above it can be tested without a socket.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvanescope::netlink {

using Bytes = std::span<const std::uint8_t>;

// The attributes of one level, indexed by type; the last occurrence of a type
// wins, as in the kernel's own parser. Types above `maxType` are ignored.
// The table views the parsed bytes: they must outlive it.
class AttributeTable {
public:
    // No value when an attribute header is cut short or claims more bytes than
    // the stream holds. Fewer than four bytes left over after the last
    // attribute are alignment slack and ignored.
    static std::optional<AttributeTable> parse(Bytes stream, std::uint16_t maxType);

    bool has(std::uint16_t type) const;
    std::optional<Bytes> bytes(std::uint16_t type) const;

    // Fixed-size readers: no value unless the payload has exactly the size of
    // the type, so a truncated or oversized attribute reads as absent.
    std::optional<std::uint8_t> u8(std::uint16_t type) const;
    std::optional<std::uint16_t> u16(std::uint16_t type) const;
    std::optional<std::uint32_t> u32(std::uint16_t type) const;
    std::optional<std::uint64_t> u64(std::uint16_t type) const;
    std::optional<std::int8_t> s8(std::uint16_t type) const;
    std::optional<std::int32_t> s32(std::uint16_t type) const;

    // A NUL-terminated string attribute without its terminator; no value when
    // it has no terminator or an embedded NUL.
    std::optional<std::string> string(std::uint16_t type) const;

    std::optional<AttributeTable> nested(std::uint16_t type, std::uint16_t maxType) const;

private:
    std::vector<std::optional<Bytes>> entries_;
};

}  // namespace orvanescope::netlink
