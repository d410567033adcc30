#pragma once
// The title or details text of a decoded beacon element. Every scan decodes a dozen elements for every
// access point, and their texts are nearly all either fixed wording ("SSID", "HT Capabilities") or short
// ("Country Code: US", "Stations: 3; Channel Utilization: 12%"): a fixed text is referred to, not copied,
// and a text of up to `inlineCapacity` bytes is kept in the object itself. Only a longer one is put on
// the heap. Reads go through `view()` or the conversion to std::string_view.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace orvanescope {

class ElementText {
public:
    static constexpr std::size_t inlineCapacity = 62;

    ElementText() noexcept { chars_[0] = '\0'; }
    // Copies `text`.
    ElementText(std::string_view text) { assign(text); }  // NOLINT: a text converts
    ElementText(const char* text) : ElementText(std::string_view(text)) {}  // NOLINT
    ElementText(const std::string& text) : ElementText(std::string_view(text)) {}  // NOLINT

    // Refers to `text` without copying it: for text that lives as long as the program (literals and the
    // parser's tables).
    static ElementText fixed(std::string_view text) noexcept {
        ElementText out;
        out.kind_ = Kind::fixed;
        out.ref_ = {text.data(), text.size()};
        return out;
    }

    ElementText(const ElementText& other) {
        if (other.kind_ == Kind::heap) {
            assign(other.view());
        } else {
            copyRepresentation(other);
        }
    }
    ElementText(ElementText&& other) noexcept {
        copyRepresentation(other);
        other.kind_ = Kind::inlined;
        other.inlineSize_ = 0;
    }
    ElementText& operator=(const ElementText& other) {
        if (this != &other) *this = ElementText(other);
        return *this;
    }
    ElementText& operator=(ElementText&& other) noexcept {
        if (this != &other) {
            release();
            copyRepresentation(other);
            other.kind_ = Kind::inlined;
            other.inlineSize_ = 0;
        }
        return *this;
    }
    // Copies `text` straight into this one (no temporary to move from).
    ElementText& operator=(std::string_view text) {
        if (kind_ == Kind::heap) {
            const Ref old = ref_;
            assign(text);  // `text` may lie in the old heap text
            delete[] old.data;
        } else {
            assign(text);
        }
        return *this;
    }
    ElementText& operator=(const char* text) { return *this = std::string_view(text); }
    ElementText& operator=(const std::string& text) { return *this = std::string_view(text); }
    ~ElementText() { release(); }

    std::string_view view() const noexcept {
        return kind_ == Kind::inlined ? std::string_view(chars_, inlineSize_) : std::string_view(ref_.data, ref_.size);
    }
    operator std::string_view() const noexcept { return view(); }  // NOLINT: reads as a view
    std::string str() const { return std::string(view()); }

    const char* data() const noexcept { return view().data(); }
    std::size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return size() == 0; }
    bool starts_with(std::string_view prefix) const noexcept { return view().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }

    friend bool operator==(const ElementText& a, const ElementText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const ElementText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const ElementText& a, const char* b) noexcept { return a.view() == b; }
    friend bool operator==(const ElementText& a, const std::string& b) noexcept { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ElementText& text) { return out << text.view(); }

private:
    enum class Kind : std::uint8_t { inlined, fixed, heap };
    struct Ref {
        const char* data;
        std::size_t size;
    };

    void assign(std::string_view text) {
        if (text.size() <= inlineCapacity) {
            kind_ = Kind::inlined;
            inlineSize_ = static_cast<std::uint8_t>(text.size());
            // `text` may be a part of this one; an empty view may have no data at all.
            if (!text.empty()) std::memmove(chars_, text.data(), text.size());
            return;
        }
        char* heap = new char[text.size()];
        std::memcpy(heap, text.data(), text.size());
        kind_ = Kind::heap;
        ref_ = {heap, text.size()};
    }
    void copyRepresentation(const ElementText& other) noexcept {
        kind_ = other.kind_;
        inlineSize_ = other.inlineSize_;
        if (kind_ == Kind::inlined) {
            std::memcpy(chars_, other.chars_, other.inlineSize_);
        } else {
            ref_ = other.ref_;
        }
    }
    void release() noexcept {
        if (kind_ == Kind::heap) delete[] ref_.data;
    }

    union {
        Ref ref_;                      // fixed and heap texts
        char chars_[inlineCapacity];   // inline texts; only the first inlineSize_ are read
    };
    std::uint8_t inlineSize_ = 0;
    Kind kind_ = Kind::inlined;
};

}  // namespace orvanescope
