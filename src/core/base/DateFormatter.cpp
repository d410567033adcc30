/*
 * Formats time points through ICU with one formatter per style, built on first use and kept. The
 * constructors only settle locale and zone; format() locks, fetches the style's formatter and
 * converts its output to UTF-8. When that path yields no text, the UTC internet form is returned
 * instead.
 */
#include "core/base/DateFormatter.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <array>
#include <mutex>
#include <string>

#include "core/base/Dates.hpp"

namespace orvanescope {

struct DateFormatter::Impl {
    icu::Locale locale;
    std::unique_ptr<icu::TimeZone> zone;
    // Made on first use: building an ICU formatter costs far more than using one.
    mutable std::mutex mutex;
    mutable std::array<std::unique_ptr<icu::DateFormat>, 4> formats;
    // Set before the attempt, so a style whose formatter cannot be made is not tried again on
    // later calls; its slot stays null.
    mutable std::array<bool, 4> attempted{};

    // Call with the mutex held. The enumerator's value is the array index, so a new style needs
    // larger arrays as well as a case in icuStyles. The returned pointer stays owned by formats.
    icu::DateFormat* formatFor(Style style) const {
        const auto index = static_cast<std::size_t>(style);
        if (!attempted[index]) {
            attempted[index] = true;
            auto [dateStyle, timeStyle] = icuStyles(style);
            std::unique_ptr<icu::DateFormat> format(
                icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale));
            // setTimeZone copies the zone, so one zone object serves all the formatters.
            if (format && zone) format->setTimeZone(*zone);
            formats[index] = std::move(format);
        }
        return formats[index].get();
    }

    // Complete is ICU's full style, abbreviated its medium date; the standard
    // time carries seconds (medium), the shortened one does not (short).
    static std::pair<icu::DateFormat::EStyle, icu::DateFormat::EStyle> icuStyles(Style style) {
        switch (style) {
            case Style::completeDateStandardTime: return {icu::DateFormat::kFull, icu::DateFormat::kMedium};
            case Style::abbreviatedDateStandardTime: return {icu::DateFormat::kMedium, icu::DateFormat::kMedium};
            case Style::abbreviatedDateShortenedTime: return {icu::DateFormat::kMedium, icu::DateFormat::kShort};
            case Style::standardTime: return {icu::DateFormat::kNone, icu::DateFormat::kMedium};
        }
        return {icu::DateFormat::kMedium, icu::DateFormat::kMedium};
    }
};

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {
    impl_->locale = icu::Locale::getDefault();
    impl_->zone.reset(icu::TimeZone::createDefault());
}

DateFormatter::DateFormatter(std::string_view localeId, std::string_view timeZoneId)
    : impl_(std::make_unique<Impl>()) {
    impl_->locale = icu::Locale::createCanonical(std::string(localeId).c_str());
    impl_->zone.reset(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(timeZoneId.data(), static_cast<int32_t>(timeZoneId.size())))));
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs that to destroy it.
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

std::string DateFormatter::format(TimePoint time, Style style) const {
    // Null after a move; such an object goes straight to the fallback.
    if (impl_) {
        // Held through the formatting too, because callers on several threads share the same
        // formatter.
        std::lock_guard lock(impl_->mutex);
        if (icu::DateFormat* format = impl_->formatFor(style)) {
            // UDate counts milliseconds since 1970. Flooring rounds towards the past, so half a
            // millisecond before the epoch becomes -1, not 0.
            const auto millis = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
            icu::UnicodeString text;
            format->format(static_cast<UDate>(millis.count()), text);
            std::string out;
            text.toUTF8String(out);
            if (!out.empty()) return out;
        }
    }
    return formatInternetDateTime(time);
}

}  // namespace orvanescope
