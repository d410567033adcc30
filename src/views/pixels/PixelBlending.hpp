#pragma once
// Source-over blending of premultiplied colours straight into an ARGB32
// premultiplied image, rounded as Qt's raster engine rounds, for the charts
// that draw thousands of simple shapes: the engine's fixed cost per primitive
// is far above what the pixels of such a shape cost.

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>

class QColor;
class QImage;

namespace orvanescope::pixels {

// x · a / 255 for each 8-bit channel of a premultiplied pixel, rounded as the
// raster engine rounds it, so that fully covered pixels come out exactly as
// the engine's.
inline std::uint32_t byteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t redBlue = (x & 0x00ff00ffU) * a;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ffU) + 0x00800080U) >> 8) & 0x00ff00ffU;
    std::uint32_t alphaGreen = ((x >> 8) & 0x00ff00ffU) * a;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00ff00ffU) + 0x00800080U) & 0xff00ff00U;
    return alphaGreen | redBlue;
}

// A premultiplied colour at one coverage, ready for source-over.
struct CoveredColor {
    std::uint32_t source = 0;
    std::uint32_t keep = 255;  // what is left of the pixel under it
    CoveredColor(std::uint32_t color, std::uint32_t coverage)
        : source(coverage >= 255 ? color : byteMul(color, coverage)), keep(255 - (source >> 24)) {}
    void over(std::uint32_t& pixel) const {
        if (source != 0) pixel = source + byteMul(pixel, keep);
    }
};

// Source-over of a covered colour over a run of pixels.
void blendRun(std::uint32_t* pixels, int count, const CoveredColor& paint);

// The covered share of one pixel's extent [cell, cell + 1] by [low, high].
inline double overlap(double low, double high, int cell) {
    return std::max(0.0, std::min(high, cell + 1.0) - std::max(low, static_cast<double>(cell)));
}

// A share within [0, 1] as a coverage of 0 to 255; a rectangle's share of a
// pixel (a product of two overlaps) needs no clamp, and the blenders work out
// eight or nine of them per rectangle. The product is rounded before the half
// is added: where the code is built for a processor with fused multiply-add
// (the AVX-512 blender), the compiler may otherwise fuse the two and round
// once, and the pictures would rest on that giving the same steps on every
// input.
inline std::uint32_t coverageOfShare(double share) {
    double scaled = share * 255;
#if defined(__GNUC__) && defined(__x86_64__)
    asm("" : "+x"(scaled));
#endif
    return static_cast<std::uint32_t>(scaled + 0.5);
}

// Any share, clamped to [0, 1] first.
inline std::uint32_t coverageOf(double share) { return coverageOfShare(std::clamp(share, 0.0, 1.0)); }

// One premultiplied colour's paint at every coverage from 0 to 255, worked
// out once for many shapes in that colour.
class CoveragePaints {
public:
    explicit CoveragePaints(std::uint32_t color);
    std::uint32_t color() const { return color_; }
    // At `coverage`: the source pixel in the low half, what it leaves of the
    // pixel under it in each byte of the high half.
    std::uint64_t at(std::uint32_t coverage) const { return paints_[coverage]; }

private:
    std::uint32_t color_;
    std::array<std::uint64_t, 256> paints_;
};

// A rectangle in device pixels, edges at any fraction.
struct DeviceRect {
    double left;
    double top;
    double right;
    double bottom;
};

// Blends rectangles in device pixels over an ARGB32 premultiplied image, each
// pixel at the share of its area the rectangle covers.
class RectBlender {
public:
    explicit RectBlender(QImage& image);

    void blend(double left, double top, double right, double bottom, std::uint32_t color) const;
    // The same, the colour's paints at hand.
    void blend(double left, double top, double right, double bottom, const CoveragePaints& paints) const;
    // Many in one colour, in order: a trace's two hundred rectangles pay for
    // the processor check and the calls once.
    void blend(std::span<const DeviceRect> rects, const CoveragePaints& paints) const;

private:
    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

// The widest instructions the blenders take: eight pixels at a time with AVX2, sixteen with AVX-512
// (F, BW and VL), four with SSE2 on any x86-64; the processor is checked as the program starts.
enum class InstructionSet { sse2, avx2, avx512 };
namespace detail {
// Read on every run a blender blends, so it is a plain load rather than a call; SSE2 until the
// processor has been checked, while the program starts.
extern std::atomic<InstructionSet> blendersInstructionSet;
}  // namespace detail
inline InstructionSet instructionSet() { return detail::blendersInstructionSet.load(std::memory_order_relaxed); }
// Keeps the blenders to `widest` at most (never wider than the processor runs), so that a test can
// have each path draw on a processor that has the wider ones.
void limitInstructionSet(InstructionSet widest);
inline bool hasAvx2() { return instructionSet() >= InstructionSet::avx2; }
inline bool hasAvx512() { return instructionSet() >= InstructionSet::avx512; }

// A colour as the image's premultiplied ARGB32 pixel value.
std::uint32_t premultipliedArgb(const QColor& color);

}  // namespace orvanescope::pixels
