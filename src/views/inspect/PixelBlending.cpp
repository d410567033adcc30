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
    const int innerCount = lastColumn - firstColumn - 1;
    const auto row = [&](int y, double rowShare) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(bits_ + stride_ * y) + firstColumn;
        CoveredColor(color, coverageOf(leftShare * rowShare)).over(pixels[0]);
        if (innerCount > 0) blendRun(pixels + 1, innerCount, CoveredColor(color, coverageOf(rowShare)));
        if (lastColumn > firstColumn) CoveredColor(color, coverageOf(rightShare * rowShare)).over(pixels[innerCount + 1]);
    };
    row(firstRow, overlap(top, bottom, firstRow));
    if (lastRow == firstRow) return;
    // The rows between the first and the last are wholly covered: their
    // colours are the same, worked out once.
    if (lastRow - firstRow > 1) {
        const CoveredColor leftPaint(color, coverageOf(leftShare));
        const CoveredColor innerPaint(color, 255);
        const CoveredColor rightPaint(color, coverageOf(rightShare));
        for (int y = firstRow + 1; y < lastRow; ++y) {
            auto* pixels = reinterpret_cast<std::uint32_t*>(bits_ + stride_ * y) + firstColumn;
            leftPaint.over(pixels[0]);
            if (innerCount > 0) blendRun(pixels + 1, innerCount, innerPaint);
            if (lastColumn > firstColumn) rightPaint.over(pixels[innerCount + 1]);
        }
    }
    row(lastRow, overlap(top, bottom, lastRow));
}

std::uint32_t premultipliedArgb(const QColor& color) { return qPremultiply(color.rgba64()).toArgb32(); }

}  // namespace orvanescope::pixels
