#pragma once
// Convex polygons and antialiased straight strokes blended straight into an
// ARGB32 premultiplied image, for the spectrum charts' trapezoids: a thousand
// of them through the raster engine spend most of a paint on the engine's
// fixed cost per primitive. The fill covers the pixels the engine's aliased
// scan converter covers, exactly; the strokes take the exact share of each
// pixel's area, which is what the engine's antialiased lines approximate in
// fixed point (a step or two of 255 apart at their edges).

#include <QtGlobal>

#include <cstdint>
#include <span>
#include <vector>

class QImage;

namespace orvanescope::pixels {

// A point in the image's device pixels.
struct DevicePoint {
    double x = 0;
    double y = 0;
};

class PolygonBlender {
public:
    explicit PolygonBlender(QImage& image);

    // Whether every point within `margin` of these lies inside the image,
    // where nothing needs clipping.
    bool holds(std::span<const DevicePoint> points, double margin) const;

    // Fills a polygon without antialiasing as the raster engine's aliased
    // scan converter fills it (odd-even): the pixels whose centres lie inside,
    // on its 26.6 grid and with its 16.16 rounding. The points must lie within
    // the image (`holds`).
    void fillAliased(std::span<const DevicePoint> points, std::uint32_t color) const;

    // Strokes a straight line of `width` pixels with butt or square caps,
    // each pixel at the share of its area the stroke covers. The stroke must
    // lie within the image.
    void strokeLine(DevicePoint from, DevicePoint to, double width, bool squareCaps, std::uint32_t color) const;

    // An upright aliased line one pixel wide, dashed `on` and `off` pixels
    // from its top, as the raster engine's cosmetic stroker draws one: the
    // column under its x, the rows whose centres lie in [top, bottom), the
    // pattern stepped from the top row's centre. The line must lie within
    // the image.
    void dashUpright(double x, double top, double bottom, double on, double off, std::uint32_t color) const;

private:
    struct SideRun;
    struct SideSpan;
    void blendStrokeQuad(const DevicePoint (&corners)[4], std::uint32_t color) const;
    void blendBodyRow(std::uint32_t* row, const SideRun& left, const SideRun& right, std::uint32_t color) const;
    void blendAccumulatedRow(const DevicePoint (&corners)[4], int y, std::uint32_t color) const;
    void blendAxisParallel(double left, double top, double right, double bottom, std::uint32_t color) const;

    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    mutable std::vector<float> cells_;  // the coverage accumulated along a cap's row
};

}  // namespace orvanescope::pixels
