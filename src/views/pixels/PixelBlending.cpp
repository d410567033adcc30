#include "views/pixels/PixelBlending.hpp"

#include <QColor>
#include <QImage>
#include <QRgba64>

#include <algorithm>
#include <atomic>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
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
        shares = _mm_mul_pd(_mm_min_pd(_mm_max_pd(shares, none), whole), _mm_set1_pd(255));
        // Rounded before the half is added, as coverageOf does.
#if defined(__GNUC__) && defined(__x86_64__)
        asm("" : "+x"(shares));
#endif
        return _mm_cvttpd_epi32(_mm_add_pd(shares, _mm_set1_pd(0.5)));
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
            return _mm_cvtsi64_si128(static_cast<long long>(paints.at(coverageOfShare(share))));
        };
        const __m128i firstTwo = _mm_unpacklo_epi32(entry(first), entry(inner));
        const __m128i lastTwo =
            _mm_unpacklo_epi32(entry(last), _mm_cvtsi64_si128(static_cast<long long>(paints.at(0))));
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

// The rows of a rectangle from `pixels` on, `rowStep` pixels apart: the
// first, those between (`inside`, when there are more than two) and the last.
inline void blendRows(std::uint32_t* pixels, qsizetype rowStep, int columns, int rows, const LanePaints& first,
                      const LanePaints& inside, const LanePaints& last) {
    blendRow(pixels, columns, rowPaint(first, columns));
    if (rows == 1) return;
    if (rows > 2) {
        const RowPaint between = rowPaint(inside, columns);
        for (int y = 1; y + 1 < rows; ++y) blendRow(pixels + y * rowStep, columns, between);
    }
    blendRow(pixels + (rows - 1) * rowStep, columns, rowPaint(last, columns));
}

#if defined(__GNUC__) && defined(__x86_64__)
#define ORVANESCOPE_BLEND_AVX2 1
// The same eight pixels at a time, or two rows of four: half the work where
// the processor has AVX2 (chosen when the program runs).
struct EightPaint {
    __m256i source;
    __m256i keepLow;  // per 16-bit lane, in the order _mm256_unpacklo_epi8 gives
    __m256i keepHigh;
};

__attribute__((target("avx2"))) inline __m256i scaledLanes8(__m256i lanes, __m256i factor) {
    lanes = _mm256_mullo_epi16(lanes, factor);
    lanes = _mm256_add_epi16(_mm256_add_epi16(lanes, _mm256_srli_epi16(lanes, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(lanes, 8);
}

__attribute__((target("avx2"))) inline EightPaint eightPaint(__m256i source, __m256i keep) {
    return {source, _mm256_unpacklo_epi8(keep, _mm256_setzero_si256()),
            _mm256_unpackhi_epi8(keep, _mm256_setzero_si256())};
}

// Pixel i takes lane `lanes[i]` of `paints` (0 first, 1 inside, 2 last).
__attribute__((target("avx2"))) inline EightPaint pickedPaint(const LanePaints& paints, __m256i lanes) {
    return eightPaint(_mm256_permutevar8x32_epi32(_mm256_broadcastsi128_si256(paints.source), lanes),
                      _mm256_permutevar8x32_epi32(_mm256_broadcastsi128_si256(paints.keep), lanes));
}

// The lanes of a row's last eight pixels, `count` (1 to 8) of them in the
// row, the first of the row among them when `withFirst`.
__attribute__((target("avx2"))) inline __m256i tailLanes(int count, bool withFirst) {
    const __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i atOrPastLast = _mm256_cmpgt_epi32(index, _mm256_set1_epi32(count - 2));
    const __m256i pastLast = _mm256_cmpgt_epi32(index, _mm256_set1_epi32(count - 1));
    const __m256i lanes = _mm256_sub_epi32(_mm256_sub_epi32(_mm256_set1_epi32(1), atOrPastLast), pastLast);
    return withFirst ? _mm256_andnot_si256(_mm256_setr_epi32(-1, 0, 0, 0, 0, 0, 0, 0), lanes) : lanes;
}

__attribute__((target("avx2"))) inline void blendEight(std::uint32_t* pixels, const EightPaint& paint) {
    auto* at = reinterpret_cast<__m256i*>(pixels);
    const __m256i dest = _mm256_loadu_si256(at);
    const __m256i low = scaledLanes8(_mm256_unpacklo_epi8(dest, _mm256_setzero_si256()), paint.keepLow);
    const __m256i high = scaledLanes8(_mm256_unpackhi_epi8(dest, _mm256_setzero_si256()), paint.keepHigh);
    _mm256_storeu_si256(at, _mm256_add_epi8(_mm256_packus_epi16(low, high), paint.source));
}

// Two rows of up to four pixels, `rowStep` apart, in the same paint.
__attribute__((target("avx2"))) inline void blendTwoRows(std::uint32_t* pixels, qsizetype rowStep,
                                                         const EightPaint& paint) {
    auto* upper = reinterpret_cast<__m128i*>(pixels);
    auto* lower = reinterpret_cast<__m128i*>(pixels + rowStep);
    const __m256i dest =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(upper)), _mm_loadu_si128(lower), 1);
    const __m256i low = scaledLanes8(_mm256_unpacklo_epi8(dest, _mm256_setzero_si256()), paint.keepLow);
    const __m256i high = scaledLanes8(_mm256_unpackhi_epi8(dest, _mm256_setzero_si256()), paint.keepHigh);
    const __m256i blended = _mm256_add_epi8(_mm256_packus_epi16(low, high), paint.source);
    _mm_storeu_si128(upper, _mm256_castsi256_si128(blended));
    _mm_storeu_si128(lower, _mm256_extracti128_si256(blended, 1));
}

__attribute__((target("avx2"))) inline void blendRowEights(std::uint32_t* pixels, int columns,
                                                           const LanePaints& paints) {
    if (columns <= 8) {
        blendEight(pixels, pickedPaint(paints, tailLanes(columns, true)));
        return;
    }
    blendEight(pixels, pickedPaint(paints, _mm256_setr_epi32(0, 1, 1, 1, 1, 1, 1, 1)));
    int i = 8;
    if (i + 8 < columns) {
        const EightPaint body = pickedPaint(paints, _mm256_set1_epi32(1));
        for (; i + 8 < columns; i += 8) blendEight(pixels + i, body);
    }
    blendEight(pixels + i, pickedPaint(paints, tailLanes(columns - i, false)));
}

// blendRows for rows of up to four pixels (two at a time between the first
// and the last) or of more than four (eight pixels at a time), the row
// padded to a whole four or eight inside the image.
__attribute__((target("avx2"))) void blendRowsAvx2(std::uint32_t* pixels, qsizetype rowStep, int columns, int rows,
                                                   const LanePaints& first, const LanePaints& inside,
                                                   const LanePaints& last) {
    if (columns > 4) {
        blendRowEights(pixels, columns, first);
        if (rows == 1) return;
        for (int y = 1; y + 1 < rows; ++y) blendRowEights(pixels + y * rowStep, columns, inside);
        blendRowEights(pixels + (rows - 1) * rowStep, columns, last);
        return;
    }
    blendRow(pixels, columns, rowPaint(first, columns));
    if (rows == 1) return;
    int y = 1;
    if (rows > 2) {
        const FourPaint between = rowPaint(inside, columns).head;
        const EightPaint twice{_mm256_broadcastsi128_si256(between.source),
                               _mm256_broadcastsi128_si256(between.keepLow),
                               _mm256_broadcastsi128_si256(between.keepHigh)};
        for (; y + 2 < rows; y += 2) blendTwoRows(pixels + y * rowStep, rowStep, twice);
        if (y + 1 < rows) blendFour(pixels + y * rowStep, between);
    }
    blendRow(pixels + (rows - 1) * rowStep, columns, rowPaint(last, columns));
}

#define ORVANESCOPE_BLEND_AVX512 1
// Sixteen pixels at a time where the processor has AVX-512 (F, BW and VL): a
// trace's level run of a dozen or two pixels is one or two of them a row
// instead of two or three eights, and masked loads and stores leave the
// pixels past its end untouched, so a row needs no padding and no tail
// arrangement of its own.
#define ORVANESCOPE_TARGET_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

struct SixteenPaint {
    __m512i source;
    __m512i keepLow;  // per 16-bit lane, in the order _mm512_unpacklo_epi8 gives
    __m512i keepHigh;
};

// Each of sixteen lanes takes the lane of `four` that `lanes` names. (The
// zero-masked forms: GCC 12 warns of the plain ones' undefined start.)
ORVANESCOPE_TARGET_AVX512 inline __m512i pickedLanes(__m128i four, __m512i lanes) {
    return _mm512_maskz_permutexvar_epi32(0xffff, lanes, _mm512_maskz_broadcast_i32x4(0xffff, four));
}

// Pixel i takes lane `lanes[i]` of `paints` (0 first, 1 inside, 2 last).
ORVANESCOPE_TARGET_AVX512 inline SixteenPaint sixteenPaint(const LanePaints& paints, __m512i lanes) {
    const __m512i keep = pickedLanes(paints.keep, lanes);
    return {pickedLanes(paints.source, lanes),
            _mm512_unpacklo_epi8(keep, _mm512_setzero_si512()), _mm512_unpackhi_epi8(keep, _mm512_setzero_si512())};
}

ORVANESCOPE_TARGET_AVX512 inline __m512i scaledLanes16(__m512i lanes, __m512i factor) {
    lanes = _mm512_mullo_epi16(lanes, factor);
    lanes = _mm512_add_epi16(_mm512_add_epi16(lanes, _mm512_srli_epi16(lanes, 8)), _mm512_set1_epi16(0x80));
    return _mm512_srli_epi16(lanes, 8);
}

// The pixels of `mask` among the sixteen from `pixels` on.
ORVANESCOPE_TARGET_AVX512 inline void blendSixteen(std::uint32_t* pixels, __mmask16 mask,
                                                   const SixteenPaint& paint) {
    const __m512i dest = _mm512_maskz_loadu_epi32(mask, pixels);
    const __m512i low = scaledLanes16(_mm512_unpacklo_epi8(dest, _mm512_setzero_si512()), paint.keepLow);
    const __m512i high = scaledLanes16(_mm512_unpackhi_epi8(dest, _mm512_setzero_si512()), paint.keepHigh);
    _mm512_mask_storeu_epi32(pixels, mask, _mm512_add_epi8(_mm512_packus_epi16(low, high), paint.source));
}

// The lanes of sixteen pixels of a row of `columns`, the first at `offset`;
// those past the row's end are masked off, whatever lane they take.
ORVANESCOPE_TARGET_AVX512 inline __m512i rowLanes(int offset, int columns) {
    const __m512i index = _mm512_add_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                           _mm512_set1_epi32(offset));
    __m512i lanes = _mm512_set1_epi32(1);
    lanes = _mm512_mask_mov_epi32(lanes, _mm512_cmpeq_epi32_mask(index, _mm512_setzero_si512()),
                                  _mm512_setzero_si512());
    return _mm512_mask_mov_epi32(lanes, _mm512_cmpeq_epi32_mask(index, _mm512_set1_epi32(columns - 1)),
                                 _mm512_set1_epi32(2));
}

// blendRows for rows of more than four pixels, sixteen at a time: the lanes
// of each sixteen are worked out once for all the rows.
ORVANESCOPE_TARGET_AVX512 inline void blendRowsAvx512(std::uint32_t* pixels, qsizetype rowStep, int columns,
                                                      int rows, const LanePaints& first, const LanePaints& inside,
                                                      const LanePaints& last) {
    for (int offset = 0; offset < columns; offset += 16) {
        const int count = std::min(16, columns - offset);
        const __mmask16 mask = static_cast<__mmask16>((1U << count) - 1);
        const __m512i lanes = rowLanes(offset, columns);
        std::uint32_t* at = pixels + offset;
        blendSixteen(at, mask, sixteenPaint(first, lanes));
        if (rows == 1) continue;
        if (rows > 2) {
            const SixteenPaint between = sixteenPaint(inside, lanes);
            for (int y = 1; y + 1 < rows; ++y) blendSixteen(at + y * rowStep, mask, between);
        }
        blendSixteen(at + (rows - 1) * rowStep, mask, sixteenPaint(last, lanes));
    }
}

#endif
#endif

}  // namespace

namespace {

InstructionSet processorInstructionSet() {
#if defined(__GNUC__) && defined(__x86_64__)
    static const InstructionSet widest = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0 &&
            __builtin_cpu_supports("avx512vl") != 0) {
            return InstructionSet::avx512;
        }
        return __builtin_cpu_supports("avx2") != 0 ? InstructionSet::avx2 : InstructionSet::sse2;
    }();
    return widest;
#else
    return InstructionSet::sse2;
#endif
}

}  // namespace

std::atomic<InstructionSet> detail::blendersInstructionSet{processorInstructionSet()};

void limitInstructionSet(InstructionSet widest) {
    detail::blendersInstructionSet.store(std::min(widest, processorInstructionSet()), std::memory_order_relaxed);
}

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

namespace {

// The image a RectBlender blends into.
struct Surface {
    uchar* bits;
    qsizetype stride;
    int width;
    int height;
};

// How many pixels a blend takes at once: four (SSE2), eight (AVX2) or
// sixteen (AVX-512), as the processor allows.
enum class Lanes { four, eight, sixteen };

// RectBlender::blend, rows as wide as `Width` allows.
template <Lanes Width, class Paints>
[[gnu::always_inline]] inline void blendRect(const Surface& surface, double left, double top, double right,
                                             double bottom, const Paints& paints) {
    const int width = surface.width;
    const int height = surface.height;
#if defined(__SSE2__)
    // Columns and rows side by side, in the two lanes: the same sums as
    // overlap() and std::ceil give, done for both at once.
    const __m128d low = _mm_max_pd(_mm_setzero_pd(), _mm_set_pd(top, left));
    const __m128d high = _mm_min_pd(_mm_set_pd(height, width), _mm_set_pd(bottom, right));
    if (_mm_movemask_pd(_mm_cmplt_pd(low, high)) != 3) return;
    const __m128i first = _mm_cvttpd_epi32(low);
    __m128i last = _mm_cvttpd_epi32(high);
    // The cell holding `high` is the last, unless `high` is its left edge.
    const __m128i whole =
        _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpeq_pd(_mm_cvtepi32_pd(last), high)), _MM_SHUFFLE(3, 3, 2, 0));
    last = _mm_add_epi32(last, whole);
    const auto sharesOf = [&](__m128i cells) {
        const __m128d cell = _mm_cvtepi32_pd(cells);
        return _mm_max_pd(_mm_setzero_pd(),
                          _mm_sub_pd(_mm_min_pd(high, _mm_add_pd(cell, _mm_set1_pd(1))), _mm_max_pd(low, cell)));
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
    right = std::min(right, static_cast<double>(width));
    top = std::max(top, 0.0);
    bottom = std::min(bottom, static_cast<double>(height));
    if (!(left < right) || !(top < bottom)) return;
    const int firstColumn = static_cast<int>(left);
    const int lastColumn = std::min(static_cast<int>(std::ceil(right)), width) - 1;
    const int firstRow = static_cast<int>(top);
    const int lastRow = std::min(static_cast<int>(std::ceil(bottom)), height) - 1;
    // The end columns are partly covered; those between them wholly.
    const double leftShare = overlap(left, right, firstColumn);
    const double rightShare = lastColumn > firstColumn ? overlap(left, right, lastColumn) : 0;
    const double topShare = overlap(top, bottom, firstRow);
    const double bottomShare = overlap(top, bottom, lastRow);
#endif
    const auto rowAt = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(surface.bits + surface.stride * y) + firstColumn;
    };
#if defined(__SSE2__)
    // Each row four pixels at a time, the pixels past the end at coverage 0;
    // where those would leave the row, pixel by pixel below.
    constexpr bool Wide = Width != Lanes::four;
    const int columns = lastColumn - firstColumn + 1;
    // Sixteen at a time, rows are masked to their length and need no padding.
    const int padded = columns <= 4 ? 4
                       : Width == Lanes::sixteen ? columns
                       : Wide ? (columns + 7) / 8 * 8
                              : (columns + 3) / 4 * 4;
    if (firstColumn + padded <= width) {
        const int rows = lastRow - firstRow + 1;
        // The rows covered to `share` of their height.
        const auto paintOf = [&](double share) { return paints(leftShare * share, share, rightShare * share); };
        const LanePaints topPaints = paintOf(topShare);
        const LanePaints bottomPaints = rows > 1 ? paintOf(bottomShare) : topPaints;
        const LanePaints insidePaints = rows > 2 ? paintOf(1) : topPaints;
        const qsizetype rowStep = surface.stride / 4;
#if defined(ORVANESCOPE_BLEND_AVX512)
        if constexpr (Width == Lanes::sixteen) {
            if (columns > 4) {
                blendRowsAvx512(rowAt(firstRow), rowStep, columns, rows, topPaints, insidePaints, bottomPaints);
                return;
            }
        }
#endif
#if defined(ORVANESCOPE_BLEND_AVX2)
        if constexpr (Wide) {
            blendRowsAvx2(rowAt(firstRow), rowStep, columns, rows, topPaints, insidePaints, bottomPaints);
            return;
        }
#endif
        blendRows(rowAt(firstRow), rowStep, columns, rows, topPaints, insidePaints, bottomPaints);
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

// What blendRect takes for a colour, or for a colour's tabled paints.
#if defined(__SSE2__)
inline ColourPaints paintsOf(std::uint32_t color) { return {color}; }
inline TabledPaints paintsOf(const CoveragePaints& paints) { return {paints, paints.color()}; }
#else
inline std::uint32_t paintsOf(std::uint32_t color) { return color; }
inline std::uint32_t paintsOf(const CoveragePaints& paints) { return paints.color(); }
#endif

#if defined(ORVANESCOPE_BLEND_AVX2)
// The whole of a rectangle's blending built for AVX2, so that nothing of it
// is a call away.
template <class Colour>
__attribute__((target("avx2"))) void blendRectWide(const Surface& surface, double left, double top, double right,
                                                   double bottom, const Colour& colour) {
    blendRect<Lanes::eight>(surface, left, top, right, bottom, paintsOf(colour));
}

template <class Colour>
__attribute__((target("avx2"))) void blendRectsWide(const Surface& surface, std::span<const DeviceRect> rects,
                                                    const Colour& colour) {
    const auto paints = paintsOf(colour);
    for (const DeviceRect& r : rects) blendRect<Lanes::eight>(surface, r.left, r.top, r.right, r.bottom, paints);
}
#endif

#if defined(ORVANESCOPE_BLEND_AVX512)
template <class Colour>
ORVANESCOPE_TARGET_AVX512 void blendRectWidest(const Surface& surface, double left, double top, double right,
                                               double bottom, const Colour& colour) {
    blendRect<Lanes::sixteen>(surface, left, top, right, bottom, paintsOf(colour));
}

template <class Colour>
ORVANESCOPE_TARGET_AVX512 void blendRectsWidest(const Surface& surface, std::span<const DeviceRect> rects,
                                                const Colour& colour) {
    const auto paints = paintsOf(colour);
    for (const DeviceRect& r : rects) blendRect<Lanes::sixteen>(surface, r.left, r.top, r.right, r.bottom, paints);
}
#endif

template <class Colour>
void blendOn(const Surface& surface, double left, double top, double right, double bottom, const Colour& colour) {
#if defined(ORVANESCOPE_BLEND_AVX512)
    if (hasAvx512()) {
        blendRectWidest(surface, left, top, right, bottom, colour);
        return;
    }
#endif
#if defined(ORVANESCOPE_BLEND_AVX2)
    if (hasAvx2()) {
        blendRectWide(surface, left, top, right, bottom, colour);
        return;
    }
#endif
    blendRect<Lanes::four>(surface, left, top, right, bottom, paintsOf(colour));
}

template <class Colour> void blendAllOn(const Surface& surface, std::span<const DeviceRect> rects, const Colour& colour) {
#if defined(ORVANESCOPE_BLEND_AVX512)
    if (hasAvx512()) {
        blendRectsWidest(surface, rects, colour);
        return;
    }
#endif
#if defined(ORVANESCOPE_BLEND_AVX2)
    if (hasAvx2()) {
        blendRectsWide(surface, rects, colour);
        return;
    }
#endif
    const auto paints = paintsOf(colour);
    for (const DeviceRect& r : rects) blendRect<Lanes::four>(surface, r.left, r.top, r.right, r.bottom, paints);
}

}  // namespace

void RectBlender::blend(double left, double top, double right, double bottom, std::uint32_t color) const {
    blendOn({bits_, stride_, width_, height_}, left, top, right, bottom, color);
}

void RectBlender::blend(double left, double top, double right, double bottom, const CoveragePaints& paints) const {
    blendOn({bits_, stride_, width_, height_}, left, top, right, bottom, paints);
}

void RectBlender::blend(std::span<const DeviceRect> rects, const CoveragePaints& paints) const {
    blendAllOn({bits_, stride_, width_, height_}, rects, paints);
}

std::uint32_t premultipliedArgb(const QColor& color) { return qPremultiply(color.rgba64()).toArgb32(); }

}  // namespace orvanescope::pixels
