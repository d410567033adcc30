/*
 * Paints the table of access-point differences in a single widget, without child widgets or an
 * item model. Setting the rows fixes the widget's height, so a surrounding scroll area can move it
 * as one tall surface. Painting and the tooltip lookup both work out positions from the same
 * header height, row height, gap and column boxes; a change to any of these must reach both, or
 * tooltips will answer for the wrong cell. Each cell is drawn as one or more runs, every run
 * starting from the position the one before it returned.
 */
#include "views/snapshot/APDeltaTableView.hpp"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <array>

#include "core/snapshot/SnapshotComparison.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"
#include "views/snapshot/SheetSupport.hpp"

namespace orvanescope {

namespace {

constexpr int horizontalPadding = 16;
constexpr int columnSpacing = 12;
constexpr int headerVerticalPadding = 8;
constexpr int rowVerticalPadding = 7;
constexpr int rowGap = 1;
constexpr int emptyTextSpace = 40;
// Widths of all columns but the last. They add up to 730, so with the left padding of 16 and six
// gaps of 12 the last column starts at x = 818.
constexpr std::array<int, 6> fixedColumnWidths{90, 160, 140, 110, 70, 160};
// Same order as the boxes from columnBoxes: the header pairs titles and boxes by index, and the
// row painting uses the same indices as literals.
constexpr std::array<const char*, 7> columnTitles{"Delta", "Network Name (SSID)", "BSSID", "Channel",
                                                  "Band", "Signal Delta", "Vendor"};

QFont captionFont(FontWeight weight = FontWeight::regular, bool mono = false) {
    return systemFont(textStyle::caption, weight, mono);
}
QFont caption2Font(FontWeight weight = FontWeight::regular, bool mono = false) {
    return systemFont(textStyle::caption2, weight, mono);
}

// The left edge and width of each column in a row as wide as `width`.
std::array<QRectF, 7> columnBoxes(double width, double top, double height) {
    // The last column takes what is left up to the right padding. At width 920 that is 920 - 16 -
    // 818 = 86; at 800 the difference is negative and is held at 0, so the box never has a
    // negative width.
    std::array<QRectF, 7> boxes;
    double x = horizontalPadding;
    for (std::size_t i = 0; i < fixedColumnWidths.size(); ++i) {
        boxes[i] = QRectF(x, top, fixedColumnWidths[i], height);
        x += fixedColumnWidths[i] + columnSpacing;
    }
    boxes[6] = QRectF(x, top, std::max(0.0, width - horizontalPadding - x), height);
    return boxes;
}

// Draws one run of text at `x`, vertically centred in `box`, cut to what is
// left of the box; returns where the next run starts.
double drawRun(QPainter& painter, const QRectF& box, double x, const QString& text, const QFont& font,
               const QColor& color, TextSource source = TextSource::fixed) {
    const QFontMetricsF metrics(font);
    // Earlier runs in the same cell may already have reached the right edge; the room is then 0,
    // not negative.
    const double room = std::max(0.0, box.right() - x);
    const QString fitted = fitText(painter, metrics, text, room, source);
    const QString shown = source == TextSource::outside ? isolatedForDrawing(fitted) : fitted;
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, box.top(), room, box.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown);
    // Measured on the text as shown, after cutting, so that the next run follows what is visible
    // rather than the full text.
    return x + metrics.horizontalAdvance(shown);
}

double drawSymbolRun(QPainter& painter, const QRectF& box, double x, std::string_view symbol, double size,
                     const QColor& color) {
    // Unlike drawRun, the symbol is not cut to the box: it always takes its whole extent, and only
    // the text after it gives way.
    const double extent = symbolExtent(size);
    drawSymbol(painter, QRectF(x, box.top(), extent, box.height()), symbol, size, color);
    return x + extent;
}

}  // namespace

APDeltaTableView::APDeltaTableView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void APDeltaTableView::setDeltas(std::vector<WiFiSnapshotDiff::APDelta> deltas) {
    // The rows must be stored before the height is taken, because contentHeight reads deltas_. The
    // explicit update is needed too: new rows of the same number leave the height unchanged, and
    // the resize alone would then repaint nothing.
    deltas_ = std::move(deltas);
    updateGeometry();
    setFixedHeight(contentHeight());
    update();
}

QString APDeltaTableView::emptyText() { return QStringLiteral("No access points match the selected filter."); }

int APDeltaTableView::headerHeight() const {
    return static_cast<int>(std::ceil(QFontMetricsF(captionFont(FontWeight::bold)).height())) +
           2 * headerVerticalPadding;
}

int APDeltaTableView::rowHeight() const {
    // All rows share one height, that of the tallest of SSID font, caption font and symbol. If
    // that is 13.2, a row is 14 + 2 * 7 = 28 high. The equal heights let row numbers be found by
    // division.
    const double text = std::max({QFontMetricsF(systemFont(textStyle::subheadline, FontWeight::medium)).height(),
                                  QFontMetricsF(captionFont()).height(), symbolExtent(textStyle::caption2)});
    return static_cast<int>(std::ceil(text)) + 2 * rowVerticalPadding;
}

int APDeltaTableView::contentHeight() const {
    if (deltas_.empty()) {
        const double text = QFontMetricsF(systemFont(textStyle::callout)).height();
        return headerHeight() + rowGap + 2 * emptyTextSpace + static_cast<int>(std::ceil(text));
    }
    // Each row brings the gap above it. With a header of 29 and rows of 28, three rows end at 29 +
    // 3 * 29 = 116.
    return headerHeight() + static_cast<int>(deltas_.size()) * (rowHeight() + rowGap);
}

QSize APDeltaTableView::sizeHint() const {
    // Allows 120 for the last column: 32 + 72 + 120 + 730 = 954.
    int width = 2 * horizontalPadding + 6 * columnSpacing + 120;
    for (int w : fixedColumnWidths) width += w;
    return {width, contentHeight()};
}

std::optional<QString> APDeltaTableView::toolTipAt(const QPoint& point) const {
    const int header = headerHeight();
    const int stride = rowHeight() + rowGap;
    // Besides skipping the header, this keeps the difference below from being negative before it
    // is cast to an unsigned row number.
    if (deltas_.empty() || point.y() < header + rowGap) return std::nullopt;
    // The gap under a row counts as that row. With a header of 29 and a stride of 29, row 0 is
    // painted at y 30 to 57, and y = 58 still gives (58 - 30) / 29 = 0.
    const auto row = static_cast<std::size_t>((point.y() - header - rowGap) / stride);
    if (row >= deltas_.size()) return std::nullopt;
    const auto& delta = deltas_[row];
    const auto boxes = columnBoxes(width(), header + rowGap + static_cast<double>(row) * stride, rowHeight());
    // The announced texts, which alone may be cut, show whole.
    const struct {
        std::size_t column;
        const std::string& text;
        // These fonts must match the ones paintEvent uses for the same columns; otherwise a
        // tooltip could appear for text that fits, or be absent for text that is cut.
        QFont font;
    } cells[] = {{1, delta.ssid, systemFont(textStyle::subheadline, FontWeight::medium)},
                 {2, delta.bssid, captionFont(FontWeight::regular, true)},
                 {6, delta.vendor, captionFont()}};
    for (const auto& cell : cells) {
        const QRectF& box = boxes[cell.column];
        // Points in the spacing between columns match no box and get no tooltip.
        if (point.x() < box.left() || point.x() >= box.right()) continue;
        const QString text = toQString(cell.text);
        if (QFontMetricsF(cell.font).horizontalAdvance(text) <= box.width()) return std::nullopt;
        return plainToolTip(text);
    }
    return std::nullopt;
}

bool APDeltaTableView::event(QEvent* event) {
    if (answerToolTip(event, this, [this](const QPoint& point) { return toolTipAt(point); })) return true;
    return QWidget::event(event);
}

// The table may be made narrower than its size hint; the fixed columns then keep their widths and
// the last one shrinks first.
QSize APDeltaTableView::minimumSizeHint() const { return {0, contentHeight()}; }

void APDeltaTableView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPalette& pal = palette();
    const QColor primary = qColor(NamedColor::primary, pal);
    const QColor secondary = qColor(NamedColor::secondary, pal);
    const double w = width();

    // Header row, which scrolls with the rows.
    const int header = headerHeight();
    painter.fillRect(QRectF(0, 0, w, header), qColor(NamedColor::controlBackground, pal));
    const auto headerBoxes = columnBoxes(w, 0, header);
    for (std::size_t i = 0; i < headerBoxes.size(); ++i) {
        drawRun(painter, headerBoxes[i], headerBoxes[i].left(), QString::fromUtf8(columnTitles[i]),
                captionFont(FontWeight::bold), secondary);
    }

    if (deltas_.empty()) {
        painter.setFont(systemFont(textStyle::callout));
        painter.setPen(secondary);
        // At the height set by contentHeight this leaves exactly the text's rounded height, with
        // 40 pixels free above and below.
        painter.drawText(QRectF(0, header + rowGap + emptyTextSpace, w, height() - header - rowGap - 2 * emptyTextSpace),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, emptyText());
        return;
    }

    const int rowH = rowHeight();
    const int stride = rowH + rowGap;
    const QRect exposed = event->rect();
    // Here a row's strip starts with the gap above it. With header and stride 29, an exposed area
    // from y = 100 to 200 gives rows 71 / 29 = 2 to 171 / 29 = 5. An area starting in the header
    // can give a negative number, hence the lower bound of 0.
    const int first = std::max(0, (exposed.top() - header) / stride);
    const int last = std::min(static_cast<int>(deltas_.size()) - 1, (exposed.bottom() - header) / stride);
    const QColor rowBackground = qColor(Tint{NamedColor::controlBackground, 0.3}, pal);
    for (int i = first; i <= last; ++i) {
        const auto& delta = deltas_[static_cast<std::size_t>(i)];
        const double top = header + rowGap + i * stride;
        painter.fillRect(QRectF(0, top, w, rowH), rowBackground);
        const auto boxes = columnBoxes(w, top, rowH);
        const QColor kind = qColor(kindColor(delta.kind), pal);

        double x = drawSymbolRun(painter, boxes[0], boxes[0].left(), systemImage(delta.kind), textStyle::caption2, kind);
        drawRun(painter, boxes[0], x + 4, toQString(rawValue(delta.kind)), caption2Font(FontWeight::semibold), kind);

        // SSID, BSSID and vendor are passed as TextSource::outside, so drawRun isolates them
        // before drawing; the remaining cells use the default, fixed.
        drawRun(painter, boxes[1], boxes[1].left(), toQString(delta.ssid),
                systemFont(textStyle::subheadline, FontWeight::medium), primary, TextSource::outside);
        drawRun(painter, boxes[2], boxes[2].left(), toQString(delta.bssid), captionFont(FontWeight::regular, true),
                secondary, TextSource::outside);

        const ChannelCell channel = channelCell(delta);
        switch (channel.kind) {
            case ChannelCell::Kind::moved: {
                QFont struck = captionFont();
                struck.setStrikeOut(true);
                // The old channel struck out, an arrow, then the new channel. Each run gets only
                // the room left by the ones before it, so in a tight cell the new channel is cut
                // first.
                x = drawRun(painter, boxes[3], boxes[3].left(), toQString(channel.from), struck, secondary);
                x = drawSymbolRun(painter, boxes[3], x + 4, "arrow.right", textStyle::caption2, primary);
                drawRun(painter, boxes[3], x + 4, toQString(channel.text), captionFont(FontWeight::semibold), primary);
                break;
            }
            case ChannelCell::Kind::single:
                drawRun(painter, boxes[3], boxes[3].left(), toQString(channel.text), captionFont(), primary);
                break;
            case ChannelCell::Kind::missing:
                drawRun(painter, boxes[3], boxes[3].left(), toQString(channel.text), captionFont(), secondary);
                break;
        }

        drawRun(painter, boxes[4], boxes[4].left(), toQString(bandCellText(delta)), captionFont(), secondary);

        const SignalCell signal = signalCell(delta);
        switch (signal.kind) {
            case SignalCell::Kind::withDelta:
                x = drawRun(painter, boxes[5], boxes[5].left(), toQString(signal.signal),
                            captionFont(FontWeight::semibold, true), primary);
                // The difference follows the level after 6 pixels and has its own colour, supplied
                // by signalCell.
                drawRun(painter, boxes[5], x + 6, toQString(signal.difference), caption2Font(FontWeight::bold, true),
                        qColor(signal.differenceColor, pal));
                break;
            case SignalCell::Kind::single:
                drawRun(painter, boxes[5], boxes[5].left(), toQString(signal.signal),
                        captionFont(FontWeight::regular, true), primary);
                break;
            case SignalCell::Kind::missing:
                drawRun(painter, boxes[5], boxes[5].left(), toQString(signal.signal), captionFont(), secondary);
                break;
        }

        drawRun(painter, boxes[6], boxes[6].left(), toQString(delta.vendor), captionFont(), secondary,
                TextSource::outside);
    }
}

}  // namespace orvanescope
