#include "views/inspect/ChartScenePainter.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <tuple>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {

namespace {

constexpr double kMiterLimit = 10;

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
        // Qt measures a dash pattern in pen widths.
        result.setDashPattern({dash->on / width, dash->off / width});
        result.setDashOffset(0);
    }
    return result;
}

QRectF centred(ChartPoint center, double width, double height) {
    return {center.x - width / 2, center.y - height / 2, width, height};
}

struct ElementPainter {
    QPainter& painter;
    const QPalette& palette;
    FontCache& fonts;

    void operator()(const ChartLine& line) const {
        painter.setPen(pen(resolve(line.color, palette), line.width, line.dash));
        painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
    }
    void operator()(const ChartRect& rect) const {
        if (rect.width <= 0 || rect.height <= 0) return;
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
        QPainterPath path;
        path.moveTo(polygon.points.front().x, polygon.points.front().y);
        for (std::size_t i = 1; i < polygon.points.size(); ++i) path.lineTo(polygon.points[i].x, polygon.points[i].y);
        path.closeSubpath();
        if (polygon.fill) painter.fillPath(path, resolve(*polygon.fill, palette));
        if (polygon.stroke) painter.strokePath(path, pen(resolve(*polygon.stroke, palette), polygon.strokeWidth, {}));
    }
    void operator()(const ChartText& text) const {
        const FontCache::Entry& entry = fonts[text.font];
        QString shown = toQString(text.text);
        if (text.maxWidth) shown = entry.metrics.elidedText(shown, Qt::ElideRight, *text.maxWidth);
        const double width = entry.metrics.horizontalAdvance(shown);
        painter.setFont(entry.font);
        painter.setPen(resolve(text.color, palette));
        // drawText with a rectangle never reads markup: external names stay plain.
        painter.drawText(centred(text.center, width + 2, entry.metrics.height()),
                         Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    void operator()(const ChartSymbol& symbol) const {
        const double extent = symbolExtent(symbol.size);
        drawSymbol(painter, centred(symbol.center, extent, extent), symbol.name, symbol.size,
                   resolve(symbol.color, palette));
    }
};

}  // namespace

const QPalette& chartPalette() {
    static const QPalette palette = [] {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
        dark.setColor(QPalette::Base, QColor(40, 40, 40));
        dark.setColor(QPalette::Text, QColor(255, 255, 255, 217));
        return dark;
    }();
    return palette;
}

const ChartMetrics& qtChartMetrics() {
    static const ChartMetrics metrics{
        [](const ChartFont& font) { return QFontMetricsF(chartFont(font)).height(); },
        [](double size) { return symbolExtent(size); },
    };
    return metrics;
}

void paintChartScene(QPainter& painter, const ChartScene& scene, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    FontCache fonts;
    const ElementPainter draw{painter, palette, fonts};
    for (const ChartElement& element : scene) std::visit(draw, element);
    painter.restore();
}

}  // namespace orvanescope
