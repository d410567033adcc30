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

// The paints of a row's first pixel, those inside it and its last (lanes 0
// to 2; lane 3 paints nothing), each covered to its share.
struct ColourPaints {
    std::uint32_t color;
    LanePaints operator()(double first, double inner, double last) const {
        return lanePaints(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128()),
                          rowCoverages(first, inner, last));
    }
};

struct TabledPaints {
    const CoveragePaints& paints;
    std::uint32_t color;
    LanePaints operator()(double first, double inner, double last) const {
        const auto entry = [&](double share) {
            return _mm_cvtsi64_si128(static_cast<long long>(paints.at(coverageOf(share))));
        };
        const __m128i firstTwo = _mm_unpacklo_epi32(entry(first), entry(inner));
        const __m128i lastTwo = _mm_unpacklo_epi32(entry(last), _mm_cvtsi64_si128(static_cast<long long>(paints.at(0))));
        return {_mm_unpacklo_epi64(firstTwo, lastTwo), _mm_unpackhi_epi64(firstTwo, lastTwo)};
    }
};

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

CoveragePaints::CoveragePaints(std::uint32_t color) : color_(color) {
#if defined(__SSE2__)
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), _mm_setzero_si128());
    for (int c = 0; c < 256; c += 4) {
        const LanePaints four = lanePaints(colour, _mm_setr_epi32(c, c + 1, c + 2, c + 3));
        auto* at = reinterpret_cast<__m128i*>(paints_.data() + c);
        _mm_storeu_si128(at, _mm_unpacklo_epi32(four.source, four.keep));
        _mm_storeu_si128(at + 1, _mm_unpackhi_epi32(four.source, four.keep));
    }
#else
    for (std::uint32_t c = 0; c < 256; ++c) {
        const CoveredColor paint(color, c);
        paints_[c] = paint.source | (static_cast<std::uint64_t>(paint.keep * 0x01010101U) << 32);
    }
#endif
}

void RectBlender::blend(double left, double top, double right, double bottom, std::uint32_t color) const {
#if defined(__SSE2__)
    blendWith(left, top, right, bottom, ColourPaints{color});
#else
    blendWith(left, top, right, bottom, color);
#endif
}

void RectBlender::blend(double left, double top, double right, double bottom, const CoveragePaints& paints) const {
#if defined(__SSE2__)
    blendWith(left, top, right, bottom, TabledPaints{paints, paints.color()});
#else
    blendWith(left, top, right, bottom, paints.color());
#endif
}

template <class Paints>
void RectBlender::blendWith(double left, double top, double right, double bottom, const Paints& paints) const {
#if defined(__SSE2__)
    // Columns and rows side by side, in the two lanes: the same sums as
    // overlap() and std::ceil give, done for both at once.
    const __m128d low = _mm_max_pd(_mm_setzero_pd(), _mm_set_pd(top, left));
    const __m128d high = _mm_min_pd(_mm_set_pd(height_, width_), _mm_set_pd(bottom, right));
    if (_mm_movemask_pd(_mm_cmplt_pd(low, high)) != 3) return;
    const __m128i first = _mm_cvttpd_epi32(low);
    __m128i last = _mm_cvttpd_epi32(high);
    // The cell holding `high` is the last, unless `high` is its left edge.
    const __m128i whole = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpeq_pd(_mm_cvtepi32_pd(last), high)), _MM_SHUFFLE(3, 3, 2, 0));
    last = _mm_add_epi32(last, whole);
    const auto sharesOf = [&](__m128i cells) {
        const __m128d cell = _mm_cvtepi32_pd(cells);
        return _mm_max_pd(_mm_setzero_pd(), _mm_sub_pd(_mm_min_pd(high, _mm_add_pd(cell, _mm_set1_pd(1))), _mm_max_pd(low, cell)));
    };
    const __m128d firstShares = sharesOf(first);
    const __m128d lastShares = sharesOf(last);
    const int firstColumn = _mm_cvtsi128_si32(first);
    const int firstRow = _mm_cvtsi128_si32(_mm_shuffle_epi32(first, 1));
    const int lastColumn = _mm_cvtsi128_si32(last);
    const int lastRow = _mm_cvtsi128_si32(_mm_shuffle_epi32(last, 1));
    // The end columns are partly covered; those between them wholly.
    const double leftShare = _mm_cvtsd_f64(firstShares);
    const double topShare = _mm_cvtsd_f64(_mm_unpackhi_pd(firstShares, firstShares));
    const double rightShare = lastColumn > firstColumn ? _mm_cvtsd_f64(lastShares) : 0;
    const double bottomShare = _mm_cvtsd_f64(_mm_unpackhi_pd(lastShares, lastShares));
#else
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
#endif
    const auto rowAt = [&](int y) { return reinterpret_cast<std::uint32_t*>(bits_ + stride_ * y) + firstColumn; };
#if defined(__SSE2__)
    // Each row four pixels at a time, the pixels past the end at coverage 0;
    // where those would leave the row, pixel by pixel below.
    const int columns = lastColumn - firstColumn + 1;
    if (firstColumn + (columns + 3) / 4 * 4 <= width_) {
        // A row covered to `share` of its height.
        const auto paintOf = [&](double share) {
            return rowPaint(paints(leftShare * share, share, rightShare * share), columns);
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
    const std::uint32_t color = paints.color;
#else
    const std::uint32_t color = paints;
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
