#include "views/pixels/PolygonBlending.hpp"

#include <QImage>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "views/pixels/PixelBlending.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanescope::pixels {

namespace {

// The raster engine's fixed-point forms: outlines on a 26.6 grid, scanline
// positions in 16.16.
constexpr int kOne16 = 1 << 16;
// Far inside the range in which those fixed-point sums stay within 32 bits.
constexpr double kLargestCoordinate = 16384;

// std::floor is a library call without SSE4.1, and a stroke takes several per row.
int floorOf(double value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < truncated ? 1 : 0);
}

std::int32_t to26Dot6(double value) { return floorOf(value * 64 + 0.5); }

// Truncated towards zero, as the engine converts.
std::int32_t to16Dot16(double value) { return static_cast<std::int32_t>(value * 65536.0); }

std::int32_t multiply16Dot16(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) * b) >> 16);
}

// Whether two coordinates fall within one step of the 26.6 grid.
bool sameOn26Dot6(double a, double b) { return static_cast<int>((b - a) * 64.) == 0; }

double snapTo26Dot6(double value) { return floorOf(value * 64) * (1 / 64.0); }

std::uint32_t* rowAt(uchar* bits, qsizetype stride, int y) { return reinterpret_cast<std::uint32_t*>(bits + stride * y); }

#if defined(__x86_64__)
// The fills of a thousand stacked trapezoids are most of the pixels a paint
// blends: eight at a time where the processor can, as the raster engine
// blends its spans. The same rounding as byteMul.
__attribute__((target("avx2"))) void blendRunEight(std::uint32_t* pixels, int count, const CoveredColor& paint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i factor = _mm256_set1_epi16(static_cast<short>(paint.keep));
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i add = _mm256_set1_epi32(static_cast<int>(paint.source));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i dest = _mm256_loadu_si256(at);
        __m256i low = _mm256_mullo_epi16(_mm256_unpacklo_epi8(dest, zero), factor);
        __m256i high = _mm256_mullo_epi16(_mm256_unpackhi_epi8(dest, zero), factor);
        low = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(low, _mm256_srli_epi16(low, 8)), half), 8);
        high = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(high, _mm256_srli_epi16(high, 8)), half), 8);
        _mm256_storeu_si256(at, _mm256_add_epi8(_mm256_packus_epi16(low, high), add));
    }
    blendRun(pixels + i, count - i, paint);
}

// Sixteen at a time where the processor has AVX-512 (the fills and bars stack
// some six million translucent pixels at a thousand networks, and their rows
// are tens to hundreds of pixels long), the run's last pixels under a mask.
__attribute__((target("avx512f,avx512bw"))) inline __m512i blendSixteen(__m512i dest, __m512i factor, __m512i add) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i half = _mm512_set1_epi16(0x80);
    __m512i low = _mm512_mullo_epi16(_mm512_unpacklo_epi8(dest, zero), factor);
    __m512i high = _mm512_mullo_epi16(_mm512_unpackhi_epi8(dest, zero), factor);
    low = _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(low, _mm512_srli_epi16(low, 8)), half), 8);
    high = _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(high, _mm512_srli_epi16(high, 8)), half), 8);
    return _mm512_add_epi8(_mm512_packus_epi16(low, high), add);
}

__attribute__((target("avx512f,avx512bw"))) void blendRunSixteen(std::uint32_t* pixels, int count,
                                                                   const CoveredColor& paint) {
    const __m512i factor = _mm512_set1_epi16(static_cast<short>(paint.keep));
    const __m512i add = _mm512_set1_epi32(static_cast<int>(paint.source));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        _mm512_storeu_si512(pixels + i, blendSixteen(_mm512_loadu_si512(pixels + i), factor, add));
    }
    if (i < count) {
        const auto mask = static_cast<__mmask16>((1U << (count - i)) - 1);
        _mm512_mask_storeu_epi32(pixels + i, mask, blendSixteen(_mm512_maskz_loadu_epi32(mask, pixels + i), factor, add));
    }
}

constexpr int kSixteenFrom = 3;
#endif

void blendWideRun(std::uint32_t* pixels, int count, const CoveredColor& paint) {
#if defined(__x86_64__)
    const InstructionSet widest = instructionSet();
    if (widest == InstructionSet::avx512 && count >= kSixteenFrom && paint.keep != 0 && paint.source != 0) {
        blendRunSixteen(pixels, count, paint);
        return;
    }
    if (widest >= InstructionSet::avx2 && count >= 8 && paint.keep != 0 && paint.source != 0) {
        blendRunEight(pixels, count, paint);
        return;
    }
#endif
    blendRun(pixels, count, paint);
}

void blendSpan(std::uint32_t* row, int x, int count, const CoveredColor& paint) {
    if (count <= 0) return;
    if (count == 1) {
        paint.over(row[x]);
    } else {
        blendWideRun(row + x, count, paint);
    }
}

void blendSpan(std::uint32_t* row, int x, int count, std::uint32_t color, std::uint32_t coverage) {
    if (count <= 0 || coverage == 0) return;
    blendSpan(row, x, count, CoveredColor(color, coverage));
}

// The share of one pixel column [cell, cell + 1] lying right of a straight
// segment, in parts of the segment's height: the segment's height spreads
// evenly over [low, high], so the share is the integral of the clamped ramp
// from low to high over the column.
double shareRightOf(double low, double high, double cell) {
    const auto integral = [&](double at) {
        if (at <= low) return 0.0;
        if (at >= high) return (high - low) / 2 + (at - high);
        return (at - low) * (at - low) / (2 * (high - low));
    };
    if (high <= low) return std::clamp(cell + 1 - low, 0.0, 1.0);
    return integral(cell + 1) - integral(cell);
}

std::uint32_t coverageOfArea(double area) {
    return static_cast<std::uint32_t>(std::min(std::abs(area), 1.0) * 255 + 0.5);
}

// Source-over of one colour over four pixels, each at its own coverage, with
// the rounding of CoveredColor.
void blendFour(std::uint32_t* pixels, std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3,
               std::uint32_t color) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const auto scale = [&](__m128i lanes, __m128i factors) {
        lanes = _mm_mullo_epi16(lanes, factors);
        lanes = _mm_add_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), half);
        return _mm_srli_epi16(lanes, 8);
    };
    const auto spread = [](std::uint32_t a, std::uint32_t b) {
        const auto lane = [](std::uint32_t c) { return static_cast<short>(c); };
        return _mm_set_epi16(lane(b), lane(b), lane(b), lane(b), lane(a), lane(a), lane(a), lane(a));
    };
    const __m128i colorLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    const __m128i sourceLow = scale(colorLanes, spread(c0, c1));
    const __m128i sourceHigh = scale(colorLanes, spread(c2, c3));
    const __m128i full = _mm_set1_epi16(255);
    const auto keep = [&](__m128i source) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
        return _mm_sub_epi16(full, alpha);
    };
    auto* at = reinterpret_cast<__m128i*>(pixels);
    const __m128i dest = _mm_loadu_si128(at);
    const __m128i low = _mm_add_epi16(sourceLow, scale(_mm_unpacklo_epi8(dest, zero), keep(sourceLow)));
    const __m128i high = _mm_add_epi16(sourceHigh, scale(_mm_unpackhi_epi8(dest, zero), keep(sourceHigh)));
    _mm_storeu_si128(at, _mm_packus_epi16(low, high));
#else
    int i = 0;
    for (const std::uint32_t coverage : {c0, c1, c2, c3}) CoveredColor(color, coverage).over(pixels[i++]);
#endif
}

}  // namespace

// A long side of a stroke through its body rows: x at the top of the current
// row, and per row.
struct PolygonBlender::SideRun {
    double x;
    double slope;
    double halfInverse;  // 1 / (2 |slope|), for a side that is not upright
    SideRun(DevicePoint from, DevicePoint to, int row)
        : x(from.x + (row - from.y) * (to.x - from.x) / (to.y - from.y)),
          slope((to.x - from.x) / (to.y - from.y)),
          halfInverse(slope != 0 ? 0.5 / std::abs(slope) : 0) {}
};

// A long side across one row, from `low` to `high` in x.
struct PolygonBlender::SideSpan {
    double low;
    double high;
    int firstColumn;
    int lastColumn;
    double halfInverse;  // 1 / (2 (high - low))
    explicit SideSpan(const SideRun& side)
        : low(std::min(side.x, side.x + side.slope)),
          high(std::max(side.x, side.x + side.slope)),
          firstColumn(floorOf(low)),
          lastColumn(floorOf(high)),
          halfInverse(side.halfInverse) {}
    // The share of column x lying right of the side.
    double shareRightIn(int x) const {
        if (x < firstColumn) return 0;
        if (x > lastColumn) return 1;
        if (firstColumn == lastColumn) return x + 1 - (low + high) / 2;
        if (x == firstColumn) return (x + 1 - low) * (x + 1 - low) * halfInverse;
        if (x == lastColumn) return 1 - (high - x) * (high - x) * halfInverse;
        return (2 * (x - low) + 1) * halfInverse;
    }
};

PolygonBlender::PolygonBlender(QImage& image)
    : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}

bool PolygonBlender::holds(std::span<const DevicePoint> points, double margin) const {
    const double right = std::min(static_cast<double>(width_ - 1), kLargestCoordinate);
    const double bottom = std::min(static_cast<double>(height_ - 1), kLargestCoordinate);
    return std::all_of(points.begin(), points.end(), [&](const DevicePoint& p) {
        return p.x - margin >= 0 && p.x + margin <= right && p.y - margin >= 0 && p.y + margin <= bottom;
    });
}

void PolygonBlender::fillAliased(std::span<const DevicePoint> points, std::uint32_t color) const {
    const std::size_t count = points.size();
    if (count < 3 || color == 0) return;
    struct Fixed {
        std::int32_t x;
        std::int32_t y;
    };
    QVarLengthArray<Fixed, 8> fixed;
    std::int32_t minY = to26Dot6(points[0].y);
    std::int32_t maxY = minY;
    for (const DevicePoint& p : points) {
        fixed.append({to26Dot6(p.x), to26Dot6(p.y)});
        minY = std::min(minY, fixed.back().y);
        maxY = std::max(maxY, fixed.back().y);
    }
    // A row is filled where its centre lies inside: below an edge's upper end,
    // at or above its lower end.
    const int top = std::max(0, (minY + 32) >> 6);
    const int bottom = std::min(height_ - 1, (maxY - 32) >> 6);
    if (top > bottom) return;
    // In 64 bits: a nearly level edge across one row's centre has a slope
    // beyond the 32 bits the engine's arithmetic would wrap in.
    struct Edge {
        std::int64_t x;      // 16.16 at the first row's centre, half a pixel on
        std::int64_t delta;  // per row
        int top;
        int bottom;
    };
    QVarLengthArray<Edge, 8> edges;
    for (std::size_t i = 0; i < count; ++i) {
        Fixed a = fixed[static_cast<qsizetype>(i)];
        Fixed b = fixed[static_cast<qsizetype>((i + 1) % count)];
        if (a.y > b.y) std::swap(a, b);
        const int edgeTop = std::max(top, (a.y + 32) >> 6);
        const int edgeBottom = std::min(bottom, (b.y - 32) >> 6);
        if (edgeTop > edgeBottom) continue;
        const std::int32_t start = kOne16 / 2 + a.x * 1024;
        if (a.x == b.x) {
            edges.append({std::clamp(start, 0, width_ * kOne16), 0, edgeTop, edgeBottom});
            continue;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto slopeFixed = static_cast<std::int64_t>(std::clamp(slope, -1e9, 1e9) * 65536.0);
        const std::int64_t x = start + ((slopeFixed * (edgeTop * kOne16 + kOne16 / 2 - a.y * 1024)) >> 16);
        edges.append({x, slopeFixed, edgeTop, edgeBottom});
    }
    QVarLengthArray<int, 8> crossings;
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (const Edge& edge : edges) {
            if (y < edge.top || y > edge.bottom) continue;
            const std::int64_t x = edge.x + edge.delta * (y - edge.top);
            const auto at = static_cast<int>(std::clamp<std::int64_t>(x >> 16, 0, width_));
            auto place = crossings.end();
            while (place != crossings.begin() && *(place - 1) > at) --place;
            crossings.insert(place, at);
        }
        std::uint32_t* row = rowAt(bits_, stride_, y);
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            blendSpan(row, crossings[i], crossings[i + 1] - crossings[i], color, 255);
        }
    }
}

void PolygonBlender::strokeLine(DevicePoint from, DevicePoint to, double width, bool squareCaps,
                                std::uint32_t color) const {
    if ((from.x == to.x && from.y == to.y) || !(width > 0) || color == 0) return;
    // The width in parts of the line's length, as the engine carries it.
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double relative = width / std::sqrt(dx * dx + dy * dy);
    DevicePoint a = from;
    DevicePoint b = to;
    if (squareCaps) {
        a = {a.x - 0.5 * relative * dx, a.y - 0.5 * relative * dy};
        b = {b.x + 0.5 * relative * dx, b.y + 0.5 * relative * dy};
        const double ex = a.x - b.x;
        const double ey = a.y - b.y;
        relative *= std::sqrt((dx * dx + dy * dy) / (ex * ex + ey * ey));
    }
    if (sameOn26Dot6(a.y, b.y)) {
        const double half = std::abs(b.x - a.x) * 0.5;
        const double x = (a.x + b.x) * 0.5;
        const double halfWidth = relative * half;
        blendAxisParallel(x - half, a.y - halfWidth, x + half, a.y + halfWidth, color);
        return;
    }
    if (sameOn26Dot6(a.x, b.x)) {
        if (a.y > b.y) std::swap(a, b);
        const double halfWidth = 0.5 * relative * (b.y - a.y);
        blendAxisParallel(a.x - halfWidth, a.y, a.x + halfWidth, b.y, color);
        return;
    }
    if (a.y > b.y) std::swap(a, b);
    const double px = (b.y - a.y) * 0.5 * relative;
    const double py = -(b.x - a.x) * 0.5 * relative;
    const DevicePoint corners[4] = {{snapTo26Dot6(a.x + px), snapTo26Dot6(a.y + py)},
                                    {snapTo26Dot6(b.x + px), snapTo26Dot6(b.y + py)},
                                    {snapTo26Dot6(b.x - px), snapTo26Dot6(b.y - py)},
                                    {snapTo26Dot6(a.x - px), snapTo26Dot6(a.y - py)}};
    blendStrokeQuad(corners, color);
}

void PolygonBlender::dashUpright(double x, double top, double bottom, double on, double off,
                                 std::uint32_t color) const {
    if (color == 0 || !(top < bottom)) return;
    // 26.6 positions, truncated as the stroker converts them.
    const int column = static_cast<int>(x * 64) >> 6;
    const int first = (static_cast<int>(top * 64) + 32) >> 6;
    const int end = std::min(height_, (static_cast<int>(bottom * 64) + 32) >> 6);
    if (column < 0 || column >= width_ || first < 0) return;
    const int onLength = static_cast<int>(std::max(1.0, on * 64));
    const int period = onLength + static_cast<int>(std::max(1.0, off * 64));
    // Each row's centre advances the pattern by a pixel, from half a pixel in.
    int phase = 32 % period;
    bool dashOn = phase < onLength;
    const CoveredColor paint(color, 255);
    for (int y = first; y < end; ++y) {
        if (dashOn) paint.over(rowAt(bits_, stride_, y)[column]);
        phase += 64;
        if (phase >= (dashOn ? onLength : period)) dashOn = !dashOn;
        // A division per row was a good part of these thousand lines' cost;
        // a period longer than the step needs at most one subtraction.
        if (phase >= period) phase = period > 64 ? phase - period : phase % period;
    }
}

// A level or upright stroke as the engine covers it: each pixel at the product
// of its row's and its column's covered shares, in 16.16, rounded down.
void PolygonBlender::blendAxisParallel(double left, double top, double right, double bottom,
                                       std::uint32_t color) const {
    if (sameOn26Dot6(left, right) || sameOn26Dot6(top, bottom)) return;
    const int firstColumn = static_cast<int>(left);
    const int lastColumn = static_cast<int>(right);
    const std::int32_t leftShare = (firstColumn + 1) * kOne16 - to16Dot16(left);
    const std::int32_t rightShare = to16Dot16(right) - lastColumn * kOne16;
    struct Run {
        int x;
        int count;
        std::int32_t share;  // 16.16 times 255
        CoveredColor whole{0, 0};  // the paint of a row the stroke covers whole
    };
    QVarLengthArray<Run, 3> runs;
    if (firstColumn == lastColumn) {
        runs.append({firstColumn, 1, (leftShare + rightShare - kOne16) * 255});
    } else {
        runs.append({firstColumn, leftShare == kOne16 ? lastColumn - firstColumn : 1, leftShare * 255});
        if (leftShare != kOne16 && lastColumn - firstColumn > 1) {
            runs.append({firstColumn + 1, lastColumn - firstColumn - 1, 255 * kOne16});
        }
        if (rightShare != 0) runs.append({lastColumn, 1, rightShare * 255});
    }
    const std::int32_t topFixed = to16Dot16(top);
    const std::int32_t bottomFixed = to16Dot16(bottom);
    const auto coverageIn = [](std::int32_t rowHeight, const Run& run) {
        return std::min(static_cast<std::uint32_t>(multiply16Dot16(rowHeight, run.share) >> 16), 255U);
    };
    // The rows the stroke covers whole share their paints: a slot bar is a
    // few hundred rows of the same three runs.
    for (Run& run : runs) run.whole = CoveredColor(color, coverageIn(kOne16, run));
    for (int y = static_cast<int>(top), last = static_cast<int>(bottom); y <= last && y < height_; ++y) {
        const std::int32_t rowHeight = std::min((y + 1) * kOne16, bottomFixed) - std::max(y * kOne16, topFixed);
        std::uint32_t* row = rowAt(bits_, stride_, y);
        for (const Run& run : runs) {
            if (rowHeight == kOne16) {
                blendSpan(row, run.x, run.count, run.whole);
            } else {
                blendSpan(row, run.x, run.count, color, coverageIn(rowHeight, run));
            }
        }
    }
}

// A stroke's quadrilateral at the exact share of each pixel it covers. In
// the rows its long sides alone cross, a pixel's share is the part of it
// right of the left side less the part right of the right side. The rows of
// the caps accumulate coverage instead, as font rasterisers do: each edge's
// part in the row adds its signed height to the cells right of it (in part to
// the cells it crosses), and a running sum along the row gives each pixel's
// covered area.
void PolygonBlender::blendStrokeQuad(const DevicePoint (&corners)[4], std::uint32_t color) const {
    double minX = corners[0].x;
    double maxX = minX;
    double minY = corners[0].y;
    double maxY = minY;
    for (const DevicePoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int firstRow = std::max(0, floorOf(minY));
    const int lastRow = std::min(height_ - 1, -floorOf(-maxY) - 1);
    // The long sides run from corner 0 to 1 and from 3 to 2, the caps join
    // 1 to 2 and 3 to 0.
    const int bodyFirst = std::max(firstRow, -floorOf(-std::max(corners[0].y, corners[3].y)));
    const int bodyEnd = std::min(lastRow + 1, floorOf(std::min(corners[1].y, corners[2].y)));
    if (bodyFirst < bodyEnd) {
        const SideRun one(corners[0], corners[1], bodyFirst);
        const SideRun other(corners[3], corners[2], bodyFirst);
        const bool oneLeft = one.x + one.slope / 2 < other.x + other.slope / 2;
        SideRun left = oneLeft ? one : other;
        SideRun right = oneLeft ? other : one;
        for (int y = bodyFirst; y < bodyEnd; ++y) {
            blendBodyRow(rowAt(bits_, stride_, y), left, right, color);
            left.x += left.slope;
            right.x += right.slope;
        }
    }
    const auto capRows = [&](int from, int until) {
        for (int y = std::max(from, firstRow); y < std::min(until, lastRow + 1); ++y) blendAccumulatedRow(corners, y, color);
    };
    if (bodyFirst < bodyEnd) {
        capRows(firstRow, bodyFirst);
        capRows(bodyEnd, lastRow + 1);
    } else {
        capRows(firstRow, lastRow + 1);
    }
}

void PolygonBlender::blendBodyRow(std::uint32_t* row, const SideRun& left, const SideRun& right,
                                  std::uint32_t color) const {
    const SideSpan leftSpan(left);
    const SideSpan rightSpan(right);
    const int first = std::max(0, leftSpan.firstColumn);
    const int last = std::min(rightSpan.lastColumn, width_ - 1);
    if (last < first) return;
    // Typically two to four pixels: blended four at a time.
    if (last - first < 4 && first + 4 <= width_) {
        // Built in registers: a store of each and a load of all four would stall.
        const auto at = [&](int x) {
            return x > last ? 0U : coverageOfArea(leftSpan.shareRightIn(x) - rightSpan.shareRightIn(x));
        };
        blendFour(row + first, at(first), at(first + 1), at(first + 2), at(first + 3), color);
        return;
    }
    for (int x = first; x <= last; ++x) {
        if (x > leftSpan.lastColumn && x < rightSpan.firstColumn) {
            const int end = std::min(rightSpan.firstColumn, last + 1);
            blendRun(row + x, end - x, CoveredColor(color, 255));
            x = end - 1;
            continue;
        }
        const std::uint32_t coverage = coverageOfArea(leftSpan.shareRightIn(x) - rightSpan.shareRightIn(x));
        if (coverage != 0) CoveredColor(color, coverage).over(row[x]);
    }
}

void PolygonBlender::blendAccumulatedRow(const DevicePoint (&corners)[4], int y, std::uint32_t color) const {
    struct Crossing {
        double from;
        double until;
        double xa;
        double xb;
    };
    Crossing crossings[4];
    int count = 0;
    double low = width_;
    double high = 0;
    for (int i = 0; i < 4; ++i) {
        const DevicePoint& p = corners[i];
        const DevicePoint& q = corners[(i + 1) % 4];
        if (p.y == q.y) continue;
        const double from = std::max(std::min(p.y, q.y), static_cast<double>(y));
        const double until = std::min(std::max(p.y, q.y), y + 1.0);
        if (!(from < until)) continue;
        const double slope = (q.x - p.x) / (q.y - p.y);
        // Signed by the edge's direction, so that the sum across the shape is nil.
        Crossing crossing{p.y < q.y ? from : until, p.y < q.y ? until : from, 0, 0};
        crossing.xa = std::clamp(p.x + (crossing.from - p.y) * slope, 0.0, width_ - 1.0);
        crossing.xb = std::clamp(p.x + (crossing.until - p.y) * slope, 0.0, width_ - 1.0);
        low = std::min({low, crossing.xa, crossing.xb});
        high = std::max({high, crossing.xa, crossing.xb});
        crossings[count++] = crossing;
    }
    if (count == 0) return;
    const int firstCell = floorOf(low);
    const int cellCount = floorOf(high) + 2 - firstCell;
    if (cells_.size() < static_cast<std::size_t>(cellCount)) cells_.resize(static_cast<std::size_t>(cellCount));
    float* cells = cells_.data();
    std::fill(cells, cells + cellCount, 0.0F);
    for (int c = 0; c < count; ++c) {
        const Crossing& crossing = crossings[c];
        const double left = std::min(crossing.xa, crossing.xb) - firstCell;
        const double right = std::max(crossing.xa, crossing.xb) - firstCell;
        const double height = crossing.until - crossing.from;
        const int last = floorOf(right) + 1;
        double before = 0;
        for (int cell = floorOf(left); cell <= last; ++cell) {
            const double share = shareRightOf(left, right, cell);
            cells[cell] += static_cast<float>(height * (share - before));
            before = share;
        }
    }
    std::uint32_t* row = rowAt(bits_, stride_, y) + firstCell;
    float sum = 0;
    for (int cell = 0; cell < cellCount && firstCell + cell < width_; ++cell) {
        sum += cells[cell];
        const std::uint32_t coverage = coverageOfArea(sum);
        if (coverage != 0) CoveredColor(color, coverage).over(row[cell]);
    }
}

}  // namespace orvanescope::pixels
