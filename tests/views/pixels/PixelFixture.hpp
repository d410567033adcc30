#pragma once
// What the tests of pictures drawn pixel by pixel share: comparing two
// pictures, and drawing with each instruction set the blenders can take.

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "views/pixels/PixelBlending.hpp"

namespace orvanescope::testing {

// The largest difference of a colour channel between two pictures of one size.
inline int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// Runs `body` once for each instruction set the blenders can take on this processor, widest first, so
// that the narrower paths are drawn by the tests too where the processor has wider ones.
template <class Body> void forEachInstructionSet(Body&& body) {
    using pixels::InstructionSet;
    pixels::limitInstructionSet(InstructionSet::avx512);
    const InstructionSet widest = pixels::instructionSet();
    for (const InstructionSet set : {InstructionSet::avx512, InstructionSet::avx2, InstructionSet::sse2}) {
        if (set > widest) continue;
        pixels::limitInstructionSet(set);
        SCOPED_TRACE(set == InstructionSet::avx512 ? "AVX-512" : set == InstructionSet::avx2 ? "AVX2" : "SSE2");
        body();
    }
    pixels::limitInstructionSet(InstructionSet::avx512);
}

}  // namespace orvanescope::testing
