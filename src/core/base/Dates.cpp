/*
 * Converts between time points and internet date-time text. Formatting splits the time into UTC
 * calendar and clock fields. Parsing walks the text once with a cursor shared by the small
 * readers, checks the field ranges, and only then does the arithmetic; the first mismatch ends it
 * without a value.
 */
#include "core/base/Dates.hpp"

#include <array>
#include <cstdint>

#include "core/base/Ascii.hpp"

namespace orvanescope {

namespace {

using namespace std::chrono;

// Collects digits from the lowest up, then writes them in reverse after any padding. The value
// must not be negative. Width is a minimum: 7 at width 2 gives "07", while 12026 at width 4 keeps
// all five digits.
void appendDigits(std::string& out, long long value, int width) {
    std::array<char, 20> digits{};
    int count = 0;
    do {
        digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < static_cast<int>(digits.size()));
    for (int i = count; i < width; ++i) out.push_back('0');
    while (count > 0) out.push_back(digits[static_cast<std::size_t>(--count)]);
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t width) {
    // The cursor moves only after all the digits have been read, so a failed read leaves it where
    // it was.
    if (pos + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (!isAsciiDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return value;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string formatInternetDateTime(TimePoint time) {
    // A plain cast would round towards zero; floor takes half a second before the epoch to -1 s,
    // written as 1969-12-31T23:59:59Z.
    const auto whole = floor<seconds>(time);
    const auto day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss clock{whole - day};

    std::string out;
    out.reserve(20);
    const int y = static_cast<int>(date.year());
    if (y < 0) out.push_back('-');
    // The sign is already written, and appendDigits takes only the magnitude.
    appendDigits(out, y < 0 ? -static_cast<long long>(y) : y, 4);
    out.push_back('-');
    appendDigits(out, static_cast<unsigned>(date.month()), 2);
    out.push_back('-');
    appendDigits(out, static_cast<unsigned>(date.day()), 2);
    out.push_back('T');
    appendDigits(out, clock.hours().count(), 2);
    out.push_back(':');
    appendDigits(out, clock.minutes().count(), 2);
    out.push_back(':');
    appendDigits(out, clock.seconds().count(), 2);
    out.push_back('Z');
    return out;
}

std::optional<TimePoint> parseInternetDateTime(std::string_view text) {
    std::size_t pos = 0;
    const auto y = readNumber(text, pos, 4);
    if (!y || !expect(text, pos, '-')) return std::nullopt;
    const auto mo = readNumber(text, pos, 2);
    if (!mo || !expect(text, pos, '-')) return std::nullopt;
    const auto d = readNumber(text, pos, 2);
    if (!d) return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't')) return std::nullopt;
    ++pos;
    const auto h = readNumber(text, pos, 2);
    if (!h || !expect(text, pos, ':')) return std::nullopt;
    const auto mi = readNumber(text, pos, 2);
    if (!mi || !expect(text, pos, ':')) return std::nullopt;
    const auto s = readNumber(text, pos, 2);
    if (!s) return std::nullopt;

    // The fraction, kept to nanoseconds; further digits cannot change the clock.
    long long fractionNanos = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        // Worth of the first fractional digit in nanoseconds, a tenth as much for each one after
        // it: ".25" gives 200,000,000 + 50,000,000.
        long long scale = 100'000'000;
        while (pos < text.size() && isAsciiDigit(text[pos])) {
            if (digits < 9) {
                fractionNanos += (text[pos] - '0') * scale;
                scale /= 10;
            }
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
    }

    int offsetMinutes = 0;
    // The zone is required; text that ends after the seconds or the fraction has no value.
    if (pos >= text.size()) return std::nullopt;
    if (text[pos] == 'Z' || text[pos] == 'z') {
        ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        const auto oh = readNumber(text, pos, 2);
        if (!oh || !expect(text, pos, ':')) return std::nullopt;
        const auto om = readNumber(text, pos, 2);
        if (!om || *oh > 23 || *om > 59) return std::nullopt;
        // "-05:30" gives -(5 * 60 + 30) = -330 minutes.
        offsetMinutes = sign * (*oh * 60 + *om);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    // The digits have only been read so far; ok() rejects month 13 or 30 February before sys_days
    // relies on the date.
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

    // Local time is UTC plus the offset, so the offset is subtracted: 14:00 at +02:00 is 50,400 -
    // 7,200 = 43,200 s, or 12:00 UTC.
    const long long secondsSinceEpoch = sys_days{date}.time_since_epoch().count() * 86'400LL + *h * 3'600LL +
                                        *mi * 60LL + *s - offsetMinutes * 60LL;
    // Years 0000-9999 fit in 64-bit seconds; the clock's own range is smaller.
    constexpr long long limit = duration_cast<seconds>(TimePoint::duration::max()).count() - 1;
    // Checked in whole seconds, before the conversion to the clock's finer unit could overflow.
    // The limit stays a second below the maximum to leave room for the fraction.
    if (secondsSinceEpoch > limit || secondsSinceEpoch < -limit) return std::nullopt;
    // The fraction is added before 1970 as well: 23:59:59.5 on the last day of 1969 is -1 s + 0.5
    // s.
    return TimePoint{duration_cast<TimePoint::duration>(seconds{secondsSinceEpoch}) +
                     duration_cast<TimePoint::duration>(nanoseconds{fractionNanos})};
}

}  // namespace orvanescope
