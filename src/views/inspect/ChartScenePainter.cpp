#include "views/inspect/ChartScenePainter.hpp"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"
#include "views/pixels/PixelBlending.hpp"
#include "views/pixels/PolygonBlending.hpp"

namespace orvanescope {

namespace {

constexpr double kMiterLimit = 10;
// Far more than the texts of the charts on screen; a pathological list of
// ever new names cannot make the cache grow without bound.
constexpr qsizetype kMaxCachedTexts = 4096;
// Widths are measured for every name in the list, drawn or not: a survey of
// ten thousand networks must not forget them on every change.
constexpr std::size_t kMaxMeasuredTexts = 1 << 16;

// Looks names up by view, without a string made for each lookup.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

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


struct ElementPainter {
    QPainter& painter;
    const QPalette& palette;
    FontCache& fonts;
    QHash<TextKey, LaidOutText>* runs = nullptr;  // with a text cache
    std::vector<ElidedText>* cuts = nullptr;        // with a text cache: the texts it drew cut
    bool* antialiased = nullptr;  // the painter's current hint, changed only when it must
    // On a plain ARGB32 premultiplied picture: blends the outlined trapezoids
    // itself, at `ratio` device pixels per point.
    const pixels::PolygonBlender* direct = nullptr;
    double ratio = 1;

    void antialias(bool on) const {
        if (*antialiased == on) return;
        painter.setRenderHint(QPainter::Antialiasing, on);
        *antialiased = on;
    }

    void operator()(const ChartLine& line) const {
        // Axis-parallel lines (grid, ticks, centre lines) are drawn crisp:
        // antialiasing only blurs them, and it makes the dashes costly.
        const bool axisParallel = line.from.x == line.to.x || line.from.y == line.to.y;
        if (blendDashedUpright(line)) return;
        antialias(!axisParallel);
        painter.setPen(pen(resolve(line.color, palette), line.width, line.dash));
        painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
    }
    void operator()(const ChartRect& rect) const {
        if (rect.width <= 0 || rect.height <= 0) return;
        if (rect.replaces) {
            const QPainter::CompositionMode mode = painter.compositionMode();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(centred(rect.center, rect.width, rect.height), resolve(rect.fill, palette));
            painter.setCompositionMode(mode);
            return;
        }
        if (rect.cornerRadius <= 0 && blendRect(rect)) return;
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
        if (outlined && shape == Convexity::convex && blendOutlinedConvex(polygon)) return;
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

    // The aliased fill and the square-capped opaque edges below, blended
    // straight into the picture: the same pixels as the engine's, without its
    // cost per primitive, which a thousand trapezoids pay five times each.
    // False, drawing nothing, where the engine must draw (another target,
    // a translucent outline, a shape reaching the picture's edge).
    bool blendOutlinedConvex(const ChartPolygon& polygon) const {
        if (direct == nullptr) return false;
        const QColor color = resolve(*polygon.stroke, palette);
        if (color.alpha() != 255) return false;
        QVarLengthArray<pixels::DevicePoint, 8> points;
        for (const ChartPoint& p : polygon.points) points.append({p.x * ratio, p.y * ratio});
        const double width = polygon.strokeWidth * ratio;
        if (!direct->holds(points, width + 2)) return false;
        if (polygon.fill) direct->fillAliased(points, pixels::premultipliedArgb(resolve(*polygon.fill, palette)));
        const std::uint32_t stroke = pixels::premultipliedArgb(color);
        for (qsizetype i = 0, n = points.size(); i < n; ++i) {
            direct->strokeLine(points[i], points[(i + 1) % n], width, true, stroke);
        }
        return true;
    }

    // A dashed centre line straight into the picture, at one device pixel
    // per point: the engine draws a line a pixel wide with its cosmetic
    // stroker, pixel by pixel, which these thousand short dashes make costly.
    bool blendDashedUpright(const ChartLine& line) const {
        if (direct == nullptr || ratio != 1 || !line.dash || line.width != 1 || line.from.x != line.to.x ||
            !(line.from.y < line.to.y)) {
            return false;
        }
        const pixels::DevicePoint ends[2] = {{line.from.x, line.from.y}, {line.to.x, line.to.y}};
        if (!direct->holds(ends, 1)) return false;
        direct->dashUpright(line.from.x, line.from.y, line.to.y, line.dash->on, line.dash->off,
                            pixels::premultipliedArgb(resolve(line.color, palette)));
        return true;
    }

    // A square rectangle straight into the picture: the engine fills one,
    // antialiased, as a level line as tall as the rectangle from the middle
    // of its left side to the middle of its right side.
    bool blendRect(const ChartRect& rect) const {
        if (direct == nullptr) return false;
        const pixels::DevicePoint ends[2] = {{(rect.center.x - rect.width / 2) * ratio, rect.center.y * ratio},
                                              {(rect.center.x + rect.width / 2) * ratio, rect.center.y * ratio}};
        if (!direct->holds(ends, rect.height * ratio / 2 + 2)) return false;
        direct->strokeLine(ends[0], ends[1], rect.height * ratio, false, pixels::premultipliedArgb(resolve(rect.fill, palette)));
        return true;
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
    static std::map<std::tuple<double, int, bool>, std::unordered_map<std::string, double, TextHash, std::equal_to<>>>
        widths;
    static const ChartMetrics metrics{
        [](const ChartFont& font) { return fonts[font].metrics.height(); },
        [](double size) { return symbolExtent(size); },
        [](const ChartFont& font, std::string_view text) {
            auto& known = widths[std::make_tuple(font.size, static_cast<int>(font.weight), font.monospaced)];
            const auto found = known.find(text);
            if (found != known.end()) return found->second;
            if (known.size() >= kMaxMeasuredTexts) known.clear();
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
    // Shapes are blended straight into a picture the painter draws on
    // unclipped, source over, at one or the device pixel ratio's scale.
    std::optional<pixels::PolygonBlender> blender;
    auto* image = dynamic_cast<QImage*>(painter.device());
    const double ratio = image != nullptr ? image->devicePixelRatio() : 1;
    if (image != nullptr && image->format() == QImage::Format_ARGB32_Premultiplied && !painter.hasClipping() &&
        painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
        painter.deviceTransform() == QTransform::fromScale(ratio, ratio)) {
        blender.emplace(*image);
    }
    const ElementPainter draw{painter,
                              palette,
                              texts != nullptr ? texts->impl_->fonts : oneOff,
                              texts != nullptr ? &texts->impl_->texts : nullptr,
                              texts != nullptr ? &texts->impl_->cuts : nullptr,
                              &antialiased,
                              blender ? &*blender : nullptr,
                              ratio};
    for (const ChartElement& element : scene) std::visit(draw, element);
    painter.restore();
}

AxisParallelStrokeBlender::AxisParallelStrokeBlender(QImage& image, const pixels::CoveragePaints& paints)
    : blender_(image), ratio_(image.devicePixelRatio()), paints_(&paints),
      // A clear colour changes nothing.
      canBlend_(image.format() == QImage::Format_ARGB32_Premultiplied && (paints.color() >> 24) != 0) {}

bool blendAxisParallelStrokes(QImage& image, std::span<const ChartLine> lines, const QColor& color) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const pixels::CoveragePaints paints(pixels::premultipliedArgb(color));
    AxisParallelStrokeBlender blend(image, paints);
    for (const ChartLine& line : lines) blend(line.from, line.to, line.width);
    return true;
}

}  // namespace orvanescope
