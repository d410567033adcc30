#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "views/pixels/PixelBlending.hpp"
#include "views/pixels/PixelFixture.hpp"
#include "views/pixels/PolygonBlending.hpp"

namespace orvanescope {
namespace {

using pixels::DevicePoint;

struct Trapezoid {
    double leftFoot;
    double leftShoulder;
    double rightShoulder;
    double rightFoot;
    double peak;
    double baseline;
};

// The spectrum's shapes: wide 2.4 GHz slopes, steep 5 GHz sides, sides kept
// upright by the band's edges, peaks on pixel centres and pixel edges, low
// and tall, narrow ones whose shoulders nearly meet.
const std::vector<Trapezoid> kTrapezoids = {
    {35.0, 37.0, 85.3, 107.2, 126.4, 290.0},      {52.37, 74.21, 115.83, 137.67, 150.5, 290.5},
    {120.1, 141.9, 183.3, 205.1, 200.0, 290.0},   {160.25, 164.5, 188.0, 192.25, 98.75, 250.25},
    {200.5, 200.5, 240.5, 244.0, 140.03, 290.0},  {250.9, 253.2, 266.6, 268.9, 60.25, 290.0},
    {270.0, 272.0, 272.6, 274.6, 33.5, 290.0},    {10.6, 20.4, 40.2, 50.1, 280.49, 290.0},
    {30.31, 32.77, 300.18, 302.64, 170.5156, 285.99}, {100.03, 131.97, 132.01, 163.99, 120.0, 121.5},
};

std::vector<DevicePoint> outline(const Trapezoid& t, double ratio) {
    return {{t.leftFoot * ratio, t.baseline * ratio},
            {t.leftShoulder * ratio, t.peak * ratio},
            {t.rightShoulder * ratio, t.peak * ratio},
            {t.rightFoot * ratio, t.baseline * ratio}};
}

QPolygonF logicalOutline(const Trapezoid& t) {
    return QPolygonF({{t.leftFoot, t.baseline}, {t.leftShoulder, t.peak}, {t.rightShoulder, t.peak},
                      {t.rightFoot, t.baseline}});
}

// The same shapes drawn over one dark pane by the raster engine and by the
// blender, at `ratio` device pixels per point.
struct Pictures {
    QImage reference;
    QImage blended;
};

template <typename Engine, typename Blend>
Pictures drawnBothWays(double ratio, Engine engine, Blend blend) {
    Pictures pictures{QImage(QSize(320, 300) * ratio, QImage::Format_ARGB32_Premultiplied), {}};
    pictures.reference.setDevicePixelRatio(ratio);
    pictures.reference.fill(QColor(20, 22, 28, 240));
    pictures.blended = pictures.reference.copy();
    {
        QPainter painter(&pictures.reference);
        engine(painter);
    }
    blend(pixels::PolygonBlender(pictures.blended));
    return pictures;
}

// How many pixels differ by more than `steps` in a channel.
int pixelsApart(const Pictures& pictures, int steps) {
    int apart = 0;
    for (int y = 0; y < pictures.reference.height(); ++y) {
        for (int x = 0; x < pictures.reference.width(); ++x) {
            const QRgb p = pictures.reference.pixel(x, y);
            const QRgb q = pictures.blended.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                          std::abs(qAlpha(p) - qAlpha(q))}) > steps) {
                ++apart;
            }
        }
    }
    return apart;
}

// The aliased fill covers exactly the pixels the engine's fills cover, with
// its colours: translucent fills stacked over each other at one and two
// device pixels per point.
TEST(PolygonBlending, FillsAsTheRasterEngineFillsAliased) {
    testing::forEachInstructionSet([&] {
        const QColor fill(255, 149, 0, 31);
        for (const double ratio : {1.0, 2.0}) {
            const Pictures pictures = drawnBothWays(
                ratio,
                [&](QPainter& painter) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(fill);
                    for (const Trapezoid& t : kTrapezoids) painter.drawConvexPolygon(logicalOutline(t));
                },
                [&](const pixels::PolygonBlender& blender) {
                    for (const Trapezoid& t : kTrapezoids) {
                        const auto points = outline(t, ratio);
                        ASSERT_TRUE(blender.holds(points, 0));
                        blender.fillAliased(points, pixels::premultipliedArgb(fill));
                    }
                });
            EXPECT_EQ(testing::largestDifference(pictures.reference, pictures.blended), 0) << "ratio " << ratio;
        }
    });
}

// A fill's rows are blended many pixels at a time (sixteen with AVX-512, the
// last ones under a mask; eight with AVX2): rows of every length from one to
// past three such blocks, starting at every column offset, over pixels that
// all differ, come out as each pixel blended on its own, and the pixels beside
// them stay as they were.
TEST(PolygonBlending, FillsRowsOfEveryLengthAsEachPixelOnItsOwn) {
    testing::forEachInstructionSet([&] {
        QImage blended(80, 2 * 50, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < blended.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(blended.scanLine(y));
            for (int x = 0; x < blended.width(); ++x) {
                const auto alpha = static_cast<std::uint32_t>(128 + (x * 7 + y * 13) % 128);
                const auto channel = [&](int seed) {
                    return static_cast<std::uint32_t>((x * seed + y * 5) % 256) * alpha / 255;
                };
                row[x] = alpha << 24 | channel(3) << 16 | channel(11) << 8 | channel(17);
            }
        }
        QImage expected = blended.copy();
        const std::uint32_t colour = pixels::premultipliedArgb(QColor(90, 200, 250, 31));
        const pixels::PolygonBlender blender(blended);
        for (int length = 1; length <= 50; ++length) {
            const int left = 1 + length % 16;
            const int top = 2 * (length - 1);
            const double x0 = left;
            const double x1 = left + length;
            const double y0 = top;
            const std::vector<DevicePoint> rectangle = {{x0, y0}, {x1, y0}, {x1, y0 + 1}, {x0, y0 + 1}};
            blender.fillAliased(rectangle, colour);
            auto* row = reinterpret_cast<std::uint32_t*>(expected.scanLine(top));
            for (int x = left; x < left + length; ++x) pixels::CoveredColor(colour, 255).over(row[x]);
        }
        EXPECT_EQ(blended, expected);
    });
}

// A rectangle filled antialiased is the engine's level line as tall as the
// rectangle, without caps: the same pixels, exactly.
TEST(PolygonBlending, FillsRectanglesAsTheRasterEngineFillsThem) {
    testing::forEachInstructionSet([&] {
        const QColor fill(88, 86, 214, 46);
        for (const double ratio : {1.0, 2.0}) {
            const Pictures pictures = drawnBothWays(
                ratio,
                [&](QPainter& painter) {
                    painter.setRenderHint(QPainter::Antialiasing);
                    for (const Trapezoid& t : kTrapezoids) {
                        painter.fillRect(QRectF(QPointF(t.leftShoulder, t.peak), QPointF(t.rightFoot, t.baseline)), fill);
                    }
                },
                [&](const pixels::PolygonBlender& blender) {
                    for (const Trapezoid& t : kTrapezoids) {
                        const double middle = (t.peak + t.baseline) / 2 * ratio;
                        blender.strokeLine({t.leftShoulder * ratio, middle}, {t.rightFoot * ratio, middle},
                                           (t.baseline - t.peak) * ratio, false, pixels::premultipliedArgb(fill));
                    }
                });
            EXPECT_EQ(testing::largestDifference(pictures.reference, pictures.blended), 0) << "ratio " << ratio;
        }
    });
}

// The centre lines: upright, aliased, one pixel wide, dashed 3 on and 3 off,
// at whole, half and other fractional positions: the engine's pixels exactly.
TEST(PolygonBlending, DashesUprightLinesAsTheRasterEngineDashesThem) {
    testing::forEachInstructionSet([&] {
        const QColor colour(255, 59, 48, 102);
        const Pictures pictures = drawnBothWays(
            1,
            [&](QPainter& painter) {
                QPen pen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                pen.setDashPattern({3, 3});
                painter.setPen(pen);
                for (const Trapezoid& t : kTrapezoids) {
                    painter.drawLine(QLineF(t.leftShoulder, t.peak, t.leftShoulder, t.baseline));
                }
            },
            [&](const pixels::PolygonBlender& blender) {
                for (const Trapezoid& t : kTrapezoids) {
                    blender.dashUpright(t.leftShoulder, t.peak, t.baseline, 3, 3, pixels::premultipliedArgb(colour));
                }
            });
        EXPECT_EQ(testing::largestDifference(pictures.reference, pictures.blended), 0);
    });
}

// The edges as the engine's antialiased square-capped lines look, thin and
// thick, level, upright and sloped, opaque and translucent: within three
// steps of 255 but at a few cap tips.
TEST(PolygonBlending, StrokesLookAsTheRasterEngineStrokesThem) {
    testing::forEachInstructionSet([&] {
        for (const double ratio : {1.0, 2.0}) {
            for (const double width : {1.2, 2.5}) {
                for (const QColor& colour : {QColor(52, 199, 89), QColor(88, 86, 214, 200)}) {
                    const Pictures pictures = drawnBothWays(
                        ratio,
                        [&](QPainter& painter) {
                            painter.setRenderHint(QPainter::Antialiasing);
                            QPen pen(colour, width);
                            pen.setCapStyle(Qt::SquareCap);
                            painter.setPen(pen);
                            for (const Trapezoid& t : kTrapezoids) {
                                const QPolygonF points = logicalOutline(t);
                                for (int i = 0; i < 4; ++i) painter.drawLine(QLineF(points[i], points[(i + 1) % 4]));
                            }
                        },
                        [&](const pixels::PolygonBlender& blender) {
                            for (const Trapezoid& t : kTrapezoids) {
                                const auto points = outline(t, ratio);
                                for (std::size_t i = 0; i < 4; ++i) {
                                    blender.strokeLine(points[i], points[(i + 1) % 4], width * ratio, true,
                                                       pixels::premultipliedArgb(colour));
                                }
                            }
                        });
                    // The engine leaves out the thin partial row at the tip of some
                    // sloped edges' square caps (its fixed-point corner arithmetic);
                    // those few pixels are the only ones more than a few steps apart.
                    const std::string where = "ratio " + std::to_string(ratio) + ", width " + std::to_string(width) +
                                              ", colour " + colour.name(QColor::HexArgb).toStdString();
                    const int apart = pixelsApart(pictures, 3);
                    EXPECT_LE(apart, 8) << where;
                    EXPECT_LE(testing::largestDifference(pictures.reference, pictures.blended), apart == 0 ? 3 : 48) << where;
                }
            }
        }
    });
}

}  // namespace
}  // namespace orvanescope
