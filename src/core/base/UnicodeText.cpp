/*
 * Maps case, normalizes and orders UTF-8 text with ICU. The case and normalization functions
 * answer pure ASCII without ICU and take other text through UTF-16 and back.
 * LocalizedStandardOrder sets up one collator in its constructor, which compare and sortKey then
 * both use, so the two follow the same rules.
 */
#include "core/base/UnicodeText.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/base/Ascii.hpp"

namespace orvanescope {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

std::string unicodeLowercased(std::string_view text) {
    if (isAscii(text)) return asciiLowercased(text);
    icu::UnicodeString u = fromUtf8(text);
    u.toLower(icu::Locale::getRoot());
    return toUtf8(u);
}

std::string unicodeUppercased(std::string_view text) {
    if (isAscii(text)) return asciiUppercased(text);
    icu::UnicodeString u = fromUtf8(text);
    u.toUpper(icu::Locale::getRoot());
    return toUtf8(u);
}

std::string nfcNormalized(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // When ICU cannot supply its NFC data, the text comes back unchanged and the caller sees no
    // error.
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString u = fromUtf8(text);
    icu::UnicodeString normalized = nfc->normalize(u, status);
    if (U_FAILURE(status)) return toUtf8(u);
    return toUtf8(normalized);
}

int compareNormalizedCodePoints(std::string_view a, std::string_view b) {
    // UTF-8 byte order is code-point order.
    if (isAscii(a) && isAscii(b)) return sign(a.compare(b));
    // Both temporary strings live until the full expression ends, so the views into them stay
    // valid. A precomposed "é" and an "e" followed by U+0301 compare as 0.
    return sign(std::string_view(nfcNormalized(a)).compare(nfcNormalized(b)));
}

struct LocalizedStandardOrder::Impl {
    std::unique_ptr<icu::Collator> collator;
};

LocalizedStandardOrder::LocalizedStandardOrder(std::string_view localeName) : impl_(std::make_unique<Impl>()) {
    icu::Locale locale = localeName.empty() ? icu::Locale::getDefault()
                                            : icu::Locale::createCanonical(std::string(localeName).c_str());
    if (std::strcmp(locale.getName(), "en_US_POSIX") == 0 || locale.isBogus()) locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    impl_->collator.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !impl_->collator) {
        // ICU calls do nothing when handed a failing status, so it is cleared before the root
        // rules are tried.
        status = U_ZERO_ERROR;
        impl_->collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (U_FAILURE(status) || !impl_->collator) throw std::runtime_error("ICU collation data is unavailable");
    // Secondary strength compares letters and accents but not case: "a" equals "A" and differs
    // from "á".
    impl_->collator->setStrength(icu::Collator::SECONDARY);
    // Runs of digits compare as numbers, so "file9" comes before "file10".
    impl_->collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
LocalizedStandardOrder::~LocalizedStandardOrder() = default;
// A moved-from order has no Impl left, so it may only be destroyed or assigned to.
LocalizedStandardOrder::LocalizedStandardOrder(LocalizedStandardOrder&&) noexcept = default;
LocalizedStandardOrder& LocalizedStandardOrder::operator=(LocalizedStandardOrder&&) noexcept = default;

int LocalizedStandardOrder::compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = impl_->collator->compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return sign(a.compare(b));
    return static_cast<int>(result);
}

std::string LocalizedStandardOrder::sortKey(std::string_view text) const {
    const icu::UnicodeString u = fromUtf8(text);
    std::vector<uint8_t> key(64);
    // getSortKey returns the length it needs, terminating zero included, even when the buffer is
    // too small. A key of 70 bytes does not fit the first 64, is fetched again at full size and
    // yields a string of 69.
    int32_t length = impl_->collator->getSortKey(u, key.data(), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        length = impl_->collator->getSortKey(u, key.data(), length);
    }
    // The key ends with a terminating zero, which is no part of the order.
    const auto size = static_cast<std::size_t>(std::max<int32_t>(length - 1, 0));
    return std::string(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(size));
}

const LocalizedStandardOrder& LocalizedStandardOrder::userDefault() {
    // ICU collators are not shared across threads here; each thread gets its own.
    thread_local const LocalizedStandardOrder order;
    // The reference is valid only until the calling thread ends.
    return order;
}

}  // namespace orvanescope
