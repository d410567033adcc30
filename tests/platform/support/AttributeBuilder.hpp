/*
 * Append calls grow one byte vector and return the builder, so they chain into a stream. The typed
 * helpers turn a value into payload bytes and hand them to put(), which writes the header and
 * padding; raw() adds neither. A nested attribute takes the finished bytes of a second builder as
 * its payload. The free functions work without the builder, on elements with a one-byte id and
 * length.
 */
#pragma once
// Builds netlink attribute streams and beacon element lists byte by byte, so
// decoder tests can feed well-formed and broken input alike.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace orvanescope::testing {

using ByteVector = std::vector<std::uint8_t>;

class AttributeBuilder {
public:
    AttributeBuilder& put(std::uint16_t type, const ByteVector& payload) {
        // Counts the header but not the padding: a one-byte payload gives length 5 and fills 8
        // bytes. The field has 16 bits, so a payload may have at most 65531 bytes.
        const auto length = static_cast<std::uint16_t>(4 + payload.size());
        append(&length, 2);
        append(&type, 2);
        bytes_.insert(bytes_.end(), payload.begin(), payload.end());
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
        return *this;
    }
    // Copies the number in host byte order. T alone sets the payload size, so the wrappers below
    // fix the width whatever literal the caller passes.
    template <typename T>
    AttributeBuilder& value(std::uint16_t type, T number) {
        ByteVector payload(sizeof(T));
        std::memcpy(payload.data(), &number, sizeof(T));
        return put(type, payload);
    }
    AttributeBuilder& u8(std::uint16_t type, std::uint8_t v) { return value(type, v); }
    AttributeBuilder& u16(std::uint16_t type, std::uint16_t v) { return value(type, v); }
    AttributeBuilder& u32(std::uint16_t type, std::uint32_t v) { return value(type, v); }
    AttributeBuilder& s32(std::uint16_t type, std::int32_t v) { return value(type, v); }
    AttributeBuilder& flag(std::uint16_t type) { return put(type, {}); }
    AttributeBuilder& string(std::uint16_t type, const std::string& text) {
        ByteVector payload(text.begin(), text.end());
        // The closing zero counts in the length: "ab" gives length 7 and one byte of padding.
        payload.push_back(0);
        return put(type, payload);
    }
    AttributeBuilder& nest(std::uint16_t type, const AttributeBuilder& inner) {
        // The high bit is netlink's nested flag. The inner bytes are copied, so later additions to
        // `inner` do not show here.
        return put(static_cast<std::uint16_t>(type | 0x8000), inner.bytes());
    }
    // Raw bytes with no header, for streams that break the framing.
    AttributeBuilder& raw(const ByteVector& data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }

    const ByteVector& bytes() const { return bytes_; }

private:
    void append(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    ByteVector bytes_;
};

inline ByteVector element(std::uint8_t id, const ByteVector& body) {
    // The length byte leaves out these two header bytes and holds at most 255.
    ByteVector out{id, static_cast<std::uint8_t>(body.size())};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline ByteVector concat(std::initializer_list<ByteVector> parts) {
    ByteVector out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace orvanescope::testing
