/*
 * A single pass over the stream fills a table of spans indexed by attribute type, and later reads
 * are lookups in that table. The spans point into the caller's buffer, and a nested table points
 * into the same buffer, so neither parsing nor nesting copies payload. The numeric and string
 * readers go through bytes(), check the payload's shape and then return data of their own.
 */
#include "platform/linux/NetlinkAttributes.hpp"

#include <algorithm>
#include <cstring>

namespace orvanescope::netlink {
namespace {

constexpr std::size_t headerSize = 4;
constexpr std::uint16_t typeMask = 0x3FFF;  // drops the nested and byte-order flags

// Rounds up to a multiple of four: 5 becomes (5 + 3) & ~3 = 8, while 8 stays 8.
std::size_t aligned(std::size_t length) { return (length + 3) & ~std::size_t{3}; }

template <typename T>
std::optional<T> readExact(const std::optional<Bytes>& payload) {
    if (!payload || payload->size() != sizeof(T)) return std::nullopt;
    T value;
    // Copied rather than cast, because the payload pointer carries no alignment guarantee for T.
    // The bytes keep host order.
    std::memcpy(&value, payload->data(), sizeof(T));
    return value;
}

}  // namespace

std::optional<AttributeTable> AttributeTable::parse(Bytes stream, std::uint16_t maxType) {
    AttributeTable table;
    table.entries_.resize(std::size_t{maxType} + 1);
    std::size_t offset = 0;
    // The offset never passes the end of the stream, so this unsigned subtraction cannot wrap.
    while (stream.size() - offset >= headerSize) {
        std::uint16_t length = 0;
        std::uint16_t rawType = 0;
        std::memcpy(&length, stream.data() + offset, sizeof length);
        std::memcpy(&rawType, stream.data() + offset + 2, sizeof rawType);
        // The length counts its own header. A smaller value would wrap the payload size below, and
        // zero would keep the loop on the same spot.
        if (length < headerSize || length > stream.size() - offset) return std::nullopt;
        const auto type = static_cast<std::uint16_t>(rawType & typeMask);
        if (type <= maxType) table.entries_[type] = stream.subspan(offset + headerSize, length - headerSize);
        // The last attribute may come without padding: length 5 in a 5-byte stream aligns to 8,
        // and min() brings the offset back to 5.
        offset = std::min(stream.size(), offset + aligned(length));
    }
    return table;
}

// An attribute of length 4 is stored as an empty span and still counts as present, which is how
// flag attributes are read.
bool AttributeTable::has(std::uint16_t type) const { return bytes(type).has_value(); }

std::optional<Bytes> AttributeTable::bytes(std::uint16_t type) const {
    if (type >= entries_.size()) return std::nullopt;
    return entries_[type];
}

std::optional<std::uint8_t> AttributeTable::u8(std::uint16_t type) const { return readExact<std::uint8_t>(bytes(type)); }
std::optional<std::uint16_t> AttributeTable::u16(std::uint16_t type) const { return readExact<std::uint16_t>(bytes(type)); }
std::optional<std::uint32_t> AttributeTable::u32(std::uint16_t type) const { return readExact<std::uint32_t>(bytes(type)); }
std::optional<std::uint64_t> AttributeTable::u64(std::uint16_t type) const { return readExact<std::uint64_t>(bytes(type)); }
std::optional<std::int8_t> AttributeTable::s8(std::uint16_t type) const { return readExact<std::int8_t>(bytes(type)); }
std::optional<std::int32_t> AttributeTable::s32(std::uint16_t type) const { return readExact<std::int32_t>(bytes(type)); }

std::optional<std::string> AttributeTable::string(std::uint16_t type) const {
    const auto payload = bytes(type);
    // The empty check must precede back(), which is undefined on an empty span. A lone zero byte
    // yields an empty string, not an absent one.
    if (!payload || payload->empty() || payload->back() != 0) return std::nullopt;
    const auto text = payload->first(payload->size() - 1);
    if (std::find(text.begin(), text.end(), std::uint8_t{0}) != text.end()) return std::nullopt;
    return std::string(text.begin(), text.end());
}

std::optional<AttributeTable> AttributeTable::nested(std::uint16_t type, std::uint16_t maxType) const {
    const auto payload = bytes(type);
    if (!payload) return std::nullopt;
    // A payload without attributes gives an empty table; a malformed one gives no value, just like
    // an absent attribute.
    return parse(*payload, maxType);
}

}  // namespace orvanescope::netlink
