#include "views/inspect/ChartScenePainter.hpp"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRgba64>
#include <QStaticText>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

namespace {

constexpr double kMiterLimit = 10;
// Far more than the texts of the charts on screen; a pathological list of
// ever new names cannot make the cache grow without bound.
constexpr qsizetype kMaxCachedTexts = 4096;

QFont chartFont(const ChartFont& font) { return systemFont(font.size, font.weight, font.monospaced); }

// Fonts and their metrics of one paint: a chart has a handful of fonts but
// up to thousands of texts.
class FontCache {
public:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };
    const Entry& operator[](const ChartFont& key) {
        const auto k = std::make_tuple(key.size, static_cast<int>(key.weight), key.monospaced);
        auto found = entries_.find(k);
        if (found == entries_.end()) {
            QFont font = chartFont(key);
            found = entries_.emplace(k, Entry{font, QFontMetricsF(font)}).first;
        }
        return found->second;
    }

private:
    std::map<std::tuple<double, int, bool>, Entry> entries_;
};

// A text as one paint draws it: elided, measured and shaped.
struct LaidOutText {
    QStaticText run;
    double width = 0;
    bool cut = false;
};

struct TextKey {
    QString text;
    double size;
    int weight;
    bool monospaced;
    double maxWidth;  // negative without a limit
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.size, key.weight, key.monospaced, key.maxWidth);
}

struct ColorOf {
    const QPalette& palette;
    QColor operator()(const Tint& tint) const { return qColor(tint, palette); }
    QColor operator()(const Color& color) const { return qColor(color); }
};

QColor resolve(const ChartPaint& paint, const QPalette& palette) { return std::visit(ColorOf{palette}, paint); }

QPen pen(const QColor& color, double width, const std::optional<ChartDash>& dash) {
    QPen result(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    result.setMiterLimit(kMiterLimit);
    if (dash && width > 0) {
        // Qt measures a dash pattern in pen widths, and a pen thinner than a
        // pixel still counts as one pixel wide.
        const double unit = std::max(width, 1.0);
        result.setDashPattern({dash->on / unit, dash->off / unit});
        result.setDashOffset(0);
    }
    return result;
}

enum class Convexity { crossing, flat, convex };

// Whether every turn along the closed outline goes the same way (collinear
// points allowed); a clamped trapezoid at a tiny pane size can cross itself,
// and one at the lowest level has no area at all.
Convexity convexity(const std::vector<ChartPoint>& points) {
    int sign = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ChartPoint& a = points[i];
        const ChartPoint& b = points[(i + 1) % n];
        const ChartPoint& c = points[(i + 2) % n];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int turn = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (turn == 0) continue;
        if (sign == 0) sign = turn;
        if (turn != sign) return Convexity::crossing;
    }
    return sign == 0 ? Convexity::flat : Convexity::convex;
}

QRectF centred(ChartPoint center, double width, double height) {
    return {center.x - width / 2, center.y - height / 2, width, height};
}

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

// The covered share of one pixel's extent [cell, cell + 1] by [low, high].
inline double overlap(double low, double high, int cell) {
    return std::max(0.0, std::min(high, cell + 1.0) - std::max(low, static_cast<double>(cell)));
}

inline std::uint32_t coverageOf(double share) {
    return static_cast<std::uint32_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5);
}

// Blends rectangles in device pixels over an ARGB32 premultiplied image, each
// pixel at the share of its area the rectangle covers.
class RectBlender {
public:
    explicit RectBlender(QImage& image)
        : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}

    void blend(double left, double top, double right, double bottom, std::uint32_t color) const {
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

private:
    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

std::uint32_t premultipliedArgb(const QColor& color) { return qPremultiply(color.rgba64()).toArgb32(); }

struct ElementPainter {
    QPainter& painter;
    const QPalette& palette;
    FontCache& fonts;
    QHash<TextKey, LaidOutText>* runs = nullptr;  // with a text cache
    std::vector<ElidedText>* cuts = nullptr;        // with a text cache: the texts it drew cut
    bool* antialiased = nullptr;  // the painter's current hint, changed only when it must

    void antialias(bool on) const {
        if (*antialiased == on) return;
        painter.setRenderHint(QPainter::Antialiasing, on);
        *antialiased = on;
    }

    void operator()(const ChartLine& line) const {
        // Axis-parallel lines (grid, ticks, centre lines) are drawn crisp:
        // antialiasing only blurs them, and it makes the dashes costly.
        const bool axisParallel = line.from.x == line.to.x || line.from.y == line.to.y;
        antialias(!axisParallel);
        painter.setPen(pen(resolve(line.color, palette), line.width, line.dash));
        painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
    }
    void operator()(const ChartRect& rect) const {
        if (rect.width <= 0 || rect.height <= 0) return;
        antialias(true);
        const QRectF box = centred(rect.center, rect.width, rect.height);
        if (rect.cornerRadius > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(resolve(rect.fill, palette));
            painter.drawRoundedRect(box, rect.cornerRadius, rect.cornerRadius);
        } else {
            painter.fillRect(box, resolve(rect.fill, palette));
        }
    }
    void operator()(const ChartPolygon& polygon) const {
        if (polygon.points.empty()) return;
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(polygon.points.size()));
        for (const ChartPoint& p : polygon.points) points.append(QPointF(p.x, p.y));
        // Polygon calls rather than paths, and a fill without antialiasing
        // under an outline that covers its edge: a thousand overlapping
        // trapezoids otherwise spend most of a paint on edge coverage.
        const bool outlined = polygon.stroke && polygon.strokeWidth >= 1;
        const Convexity shape = convexity(polygon.points);
        if (polygon.fill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(resolve(*polygon.fill, palette));
            antialias(!outlined);
            if (shape != Convexity::crossing) {
                painter.drawConvexPolygon(points);
            } else {
                painter.drawPolygon(points);
            }
        }
        if (polygon.stroke) {
            antialias(true);
            const QColor color = resolve(*polygon.stroke, palette);
            painter.setBrush(Qt::NoBrush);
            if (color.alpha() == 255 && shape == Convexity::convex) {
                // An opaque convex outline as its edges with square caps: the
                // caps cover the corners a miter join would, and the raster
                // engine strokes single lines many times faster than a joined
                // polygon. Overlaps at the corners would only show through
                // translucency, and a flat outline keeps the joins it turns on.
                QPen edges = pen(color, polygon.strokeWidth, {});
                edges.setCapStyle(Qt::SquareCap);
                painter.setPen(edges);
                QVarLengthArray<QLineF, 8> lines;
                for (qsizetype i = 0, n = points.size(); i < n; ++i) lines.append(QLineF(points[i], points[(i + 1) % n]));
                painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
            } else {
                painter.setPen(pen(color, polygon.strokeWidth, {}));
                painter.drawPolygon(points);
            }
        }
    }

    void operator()(const ChartText& text) const {
        antialias(true);
        const FontCache::Entry& entry = fonts[text.font];
        if (runs != nullptr) {
            drawRun(text, entry);
            return;
        }
        QString shown = toQString(text.text);
        if (text.maxWidth) {
            shown = fitText(painter, entry.metrics, shown, *text.maxWidth,
                            text.fromOutside ? TextSource::outside : TextSource::fixed);
        }
        const double width = entry.metrics.horizontalAdvance(shown);
        painter.setFont(entry.font);
        painter.setPen(resolve(text.color, palette));
        // drawText with a rectangle never reads markup: external names stay plain.
        painter.drawText(centred(text.center, width + 2, entry.metrics.height()),
                         Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    // The same text as the plain path draws, from a glyph run shaped once:
    // drawn at the top left that centring it in its box gives.
    void drawRun(const ChartText& text, const FontCache::Entry& entry) const {
        const QString string = toQString(text.text);
        TextKey key{string, text.font.size, static_cast<int>(text.font.weight), text.font.monospaced,
                    text.maxWidth.value_or(-1)};
        auto found = runs->find(key);
        if (found == runs->end()) {
            if (runs->size() >= kMaxCachedTexts) runs->clear();
            const QString shown = text.maxWidth ? elideToFit(entry.metrics, string, *text.maxWidth) : string;
            LaidOutText laidOut{QStaticText(shown), entry.metrics.horizontalAdvance(shown), shown != string};
            laidOut.run.setTextFormat(Qt::PlainText);
            laidOut.run.setPerformanceHint(QStaticText::AggressiveCaching);
            laidOut.run.prepare(QTransform(), entry.font);
            found = runs->insert(key, std::move(laidOut));
        }
        if (found->cut) cuts->push_back({nullptr, string, text.fromOutside ? TextSource::outside : TextSource::fixed});
        painter.setFont(entry.font);
        painter.setPen(resolve(text.color, palette));
        painter.drawStaticText(QPointF(text.center.x - found->width / 2, text.center.y - entry.metrics.height() / 2),
                               found->run);
    }
    void operator()(const ChartSymbol& symbol) const {
        antialias(true);
        const double extent = symbolExtent(symbol.size);
        drawSymbol(painter, centred(symbol.center, extent, extent), symbol.name, symbol.size,
                   resolve(symbol.color, palette));
    }
};

}  // namespace

struct ChartTextCache::Impl {
    FontCache fonts;
    QHash<TextKey, LaidOutText> texts;
    std::vector<ElidedText> cuts;
};

ChartTextCache::ChartTextCache() : impl_(std::make_unique<Impl>()) {}
ChartTextCache::~ChartTextCache() = default;
void ChartTextCache::clear() { impl_ = std::make_unique<Impl>(); }
std::vector<ElidedText> ChartTextCache::takeCuts() { return std::exchange(impl_->cuts, {}); }

const ChartMetrics& qtChartMetrics() {
    // The charts are laid out on the main thread only; a layout measures
    // hundreds of names in a handful of fonts.
    // Names repeat from scan to scan, so their widths are remembered (and
    // forgotten all at once should the list of names grow very long).
    static FontCache fonts;
    static std::map<std::tuple<double, int, bool>, std::unordered_map<std::string, double>> widths;
    static const ChartMetrics metrics{
        [](const ChartFont& font) { return fonts[font].metrics.height(); },
        [](double size) { return symbolExtent(size); },
        [](const ChartFont& font, std::string_view text) {
            auto& known = widths[std::make_tuple(font.size, static_cast<int>(font.weight), font.monospaced)];
            const auto found = known.find(std::string(text));
            if (found != known.end()) return found->second;
            if (known.size() >= static_cast<std::size_t>(kMaxCachedTexts)) known.clear();
            const double width = fonts[font].metrics.horizontalAdvance(toQString(text));
            known.emplace(std::string(text), width);
            return width;
        },
    };
    return metrics;
}

void paintChartScene(QPainter& painter, const ChartScene& scene, const QPalette& palette, ChartTextCache* texts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    FontCache oneOff;
    bool antialiased = true;
    const ElementPainter draw{painter, palette, texts != nullptr ? texts->impl_->fonts : oneOff,
                              texts != nullptr ? &texts->impl_->texts : nullptr,
                              texts != nullptr ? &texts->impl_->cuts : nullptr, &antialiased};
    for (const ChartElement& element : scene) std::visit(draw, element);
    painter.restore();
}

bool blendAxisParallelStrokes(QImage& image, std::span<const ChartLine> lines, const QColor& color) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const std::uint32_t premultiplied = premultipliedArgb(color);
    if ((premultiplied >> 24) == 0) return true;
    const double ratio = image.devicePixelRatio();
    const RectBlender blender(image);
    for (const ChartLine& line : lines) {
        const double half = line.width / 2;
        if (line.from.y == line.to.y) {
            blender.blend(std::min(line.from.x, line.to.x) * ratio, (line.from.y - half) * ratio,
                          std::max(line.from.x, line.to.x) * ratio, (line.from.y + half) * ratio, premultiplied);
        } else if (line.from.x == line.to.x) {
            blender.blend((line.from.x - half) * ratio, std::min(line.from.y, line.to.y) * ratio,
                          (line.from.x + half) * ratio, std::max(line.from.y, line.to.y) * ratio, premultiplied);
        }
    }
    return true;
}

}  // namespace orvanescope
