#include "views/inspect/PixelBlending.hpp"

#include <QColor>
#include <QImage>
#include <QRgba64>

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanescope::pixels {

// Source-over of a covered colour over a run of pixels.
void blendRun(std::uint32_t* pixels, int count, const CoveredColor& paint) {
    if (paint.source == 0 || count <= 0) return;
    if (paint.keep == 0) {
        std::fill(pixels, pixels + count, paint.source);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes; the same rounding as byteMul.
    if (count >= 4) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i factor = _mm_set1_epi16(static_cast<short>(paint.keep));
        const __m128i half = _mm_set1_epi16(0x80);
        const __m128i add = _mm_set1_epi32(static_cast<int>(paint.source));
        const auto scale = [&](__m128i lanes) {
            lanes = _mm_mullo_epi16(lanes, factor);
            lanes = _mm_add_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), half);
            return _mm_srli_epi16(lanes, 8);
        };
        for (; i + 4 <= count; i += 4) {
            auto* at = reinterpret_cast<__m128i*>(pixels + i);
            const __m128i dest = _mm_loadu_si128(at);
            const __m128i low = scale(_mm_unpacklo_epi8(dest, zero));
            const __m128i high = scale(_mm_unpackhi_epi8(dest, zero));
            _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(low, high), add));
        }
    }
#endif
    for (; i < count; ++i) paint.over(pixels[i]);
}

namespace {

#if defined(__SSE2__)
// x · a / 255 in each 16-bit lane, rounded as byteMul rounds.
inline __m128i scaledLanes(__m128i lanes, __m128i factor) {
    lanes = _mm_mullo_epi16(lanes, factor);
    lanes = _mm_add_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(lanes, 8);
}

// The coverages (0 to 255, as coverageOf gives them) of the first pixel of
// a row, those inside it and its last, in the first three 32-bit lanes; the
// fourth is 0.
inline __m128i rowCoverages(double first, double inner, double last) {
    const __m128d none = _mm_setzero_pd();
    const __m128d whole = _mm_set1_pd(1);
    const auto scaled = [&](__m128d shares) {
        shares = _mm_min_pd(_mm_max_pd(shares, none), whole);
        return _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(shares, _mm_set1_pd(255)), _mm_set1_pd(0.5)));
    };
    return _mm_unpacklo_epi64(scaled(_mm_set_pd(inner, first)), scaled(_mm_set_sd(last)));
}

// Four pixels' paints, each at its own coverage, as premultiplied pixels and
// what each leaves of the pixel under it (in every byte of its lane).
struct LanePaints {
    __m128i source;
    __m128i keep;
};

inline LanePaints lanePaints(__m128i colour, __m128i coverages) {
    const __m128i narrow = _mm_packs_epi32(coverages, coverages);
    const __m128i pairs = _mm_unpacklo_epi16(narrow, narrow);
    const __m128i low = scaledLanes(colour, _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = scaledLanes(colour, _mm_unpackhi_epi32(pairs, pairs));
    const __m128i full = _mm_set1_epi16(255);
    const auto alphas = [](__m128i lanes) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xff), 0xff); };
    return {_mm_packus_epi16(low, high),
            _mm_packus_epi16(_mm_sub_epi16(full, alphas(low)), _mm_sub_epi16(full, alphas(high)))};
}

// The paint of four neighbouring pixels, ready to blend. A pixel of coverage
// 0 gets nothing and keeps all (x · 255 / 255 is x exactly), so a short run
// is blended four pixels at once whatever its length.
struct FourPaint {
    __m128i source;
    __m128i keepLow;   // what is left of pixels 0 and 1, in 16-bit lanes
    __m128i keepHigh;  // of pixels 2 and 3
};

// The four pixels take the lanes of `paints` that `Order` picks.
template <int Order> FourPaint arranged(const LanePaints& paints) {
    const __m128i keep = _mm_shuffle_epi32(paints.keep, Order);
    return {_mm_shuffle_epi32(paints.source, Order), _mm_unpacklo_epi8(keep, _mm_setzero_si128()),
            _mm_unpackhi_epi8(keep, _mm_setzero_si128())};
}

inline void blendFour(std::uint32_t* pixels, const FourPaint& paint) {
    auto* at = reinterpret_cast<__m128i*>(pixels);
    const __m128i dest = _mm_loadu_si128(at);
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = scaledLanes(_mm_unpacklo_epi8(dest, zero), paint.keepLow);
    const __m128i high = scaledLanes(_mm_unpackhi_epi8(dest, zero), paint.keepHigh);
    _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(low, high), paint.source));
}

// A row of `columns` pixels: the first, those inside and the last (lanes 0,
// 1 and 2 of its paints; lane 3 paints nothing), in fours.
struct RowPaint {
    FourPaint head;  // the first four pixels (all, when there are no more)
    FourPaint body;  // four inside
    FourPaint tail;  // the last one to four, then nothing
};

inline RowPaint rowPaint(const LanePaints& paints, int columns) {
    RowPaint row;
    switch (columns) {
    case 1: row.head = arranged<_MM_SHUFFLE(3, 3, 3, 0)>(paints); return row;
    case 2: row.head = arranged<_MM_SHUFFLE(3, 3, 2, 0)>(paints); return row;
    case 3: row.head = arranged<_MM_SHUFFLE(3, 2, 1, 0)>(paints); return row;
    case 4: row.head = arranged<_MM_SHUFFLE(2, 1, 1, 0)>(paints); return row;
    default: break;
    }
    row.head = arranged<_MM_SHUFFLE(1, 1, 1, 0)>(paints);
    row.body = arranged<_MM_SHUFFLE(1, 1, 1, 1)>(paints);
    switch (columns % 4) {
    case 1: row.tail = arranged<_MM_SHUFFLE(3, 3, 3, 2)>(paints); break;
    case 2: row.tail = arranged<_MM_SHUFFLE(3, 3, 2, 1)>(paints); break;
    case 3: row.tail = arranged<_MM_SHUFFLE(3, 2, 1, 1)>(paints); break;
    default: row.tail = arranged<_MM_SHUFFLE(2, 1, 1, 1)>(paints); break;
    }
    return row;
}

inline void blendRow(std::uint32_t* pixels, int columns, const RowPaint& paint) {
    blendFour(pixels, paint.head);
    if (columns <= 4) return;
    int i = 4;
    for (; i + 4 < columns; i += 4) blendFour(pixels + i, paint.body);
    blendFour(pixels + i, paint.tail);
}
#endif

}  // namespace

RectBlender::RectBlender(QImage& image)
    : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}

void RectBlender::blend(double left, double top, double right, double bottom, std::uint32_t color) const {
    left = std::max(left, 0.0);
    right = std::min(right, static_cast<double>(width_));
    top = std::max(top, 0.0);
    bottom = std::min(bottom, static_cast<double>(height_));
    if (!(left < right) || !(top < bottom)) return;
    const int firstColumn = static_cast<int>(left);
    const int lastColumn = std::min(static_cast<int>(std::ceil(right)), width_) - 1;
    const int firstRow = static_cast<int>(top);
    const int lastRow = std::min(static_cast<int>(std::ceil(bottom)), height_) - 1;
    // The end columns are partly covered; those between them wholly.
    const double leftShare = overlap(left, right, firstColumn);
    const double rightShare = lastColumn > firstColumn ? overlap(left, right, lastColumn) : 0;
    const double topShare = overlap(top, bottom, firstRow);
    const double bottomShare = overlap(top, bottom, lastRow);
    const auto rowAt = [&](int y) { return reinterpret_cast<std::uint32_t*>(bits_ + stride_ * y) + firstColumn; };
#if defined(__SSE2__)
    // Each row four pixels at a time, the pixels past the end at coverage 0;
    // where those would leave the row, pixel by pixel below.
    const int columns = lastColumn - firstColumn + 1;
    if (firstColumn + (columns + 3) / 4 * 4 <= width_) {
        const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
        // A row covered to `share` of its height.
        const auto paintOf = [&](double share) {
            return rowPaint(lanePaints(colour, rowCoverages(leftShare * share, share, rightShare * share)), columns);
        };
        blendRow(rowAt(firstRow), columns, paintOf(topShare));
        if (lastRow == firstRow) return;
        if (lastRow - firstRow > 1) {
            const RowPaint inside = paintOf(1);
            for (int y = firstRow + 1; y < lastRow; ++y) blendRow(rowAt(y), columns, inside);
        }
        blendRow(rowAt(lastRow), columns, paintOf(bottomShare));
        return;
    }
#endif
    const int innerCount = lastColumn - firstColumn - 1;
    const auto row = [&](int y, double rowShare) {
        std::uint32_t* pixels = rowAt(y);
        CoveredColor(color, coverageOf(leftShare * rowShare)).over(pixels[0]);
        if (innerCount > 0) blendRun(pixels + 1, innerCount, CoveredColor(color, coverageOf(rowShare)));
        if (lastColumn > firstColumn) CoveredColor(color, coverageOf(rightShare * rowShare)).over(pixels[innerCount + 1]);
    };
    row(firstRow, topShare);
    if (lastRow == firstRow) return;
    // The rows between the first and the last are wholly covered: their
    // colours are the same, worked out once.
    if (lastRow - firstRow > 1) {
        const CoveredColor leftPaint(color, coverageOf(leftShare));
        const CoveredColor innerPaint(color, 255);
        const CoveredColor rightPaint(color, coverageOf(rightShare));
        for (int y = firstRow + 1; y < lastRow; ++y) {
            std::uint32_t* pixels = rowAt(y);
            leftPaint.over(pixels[0]);
            if (innerCount > 0) blendRun(pixels + 1, innerCount, innerPaint);
            if (lastColumn > firstColumn) rightPaint.over(pixels[innerCount + 1]);
        }
    }
    row(lastRow, bottomShare);
}

std::uint32_t premultipliedArgb(const QColor& color) { return qPremultiply(color.rgba64()).toArgb32(); }

}  // namespace orvanescope::pixels
