/*
 * Paints the table's header and rows, and caches laid-out text so that repainting the same strings
 * skips fitting and layout. paintRow pairs cells with columns, paintCell picks a method by the
 * type of the cell's content, and all text ends in drawTextLine, which takes its prepared line
 * from FontCache. The cache counts the forms used in each paint, so endPaint() has to close every
 * paint for old ones to be dropped. cutOutsideText repeats the painter's arithmetic without
 * painting, so the widths in both have to change together.
 */
#include "views/browser/TablePainter.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <variant>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

namespace {
// Joins several lambdas into one callable for std::visit, which picks the overload by the type
// held. The deduction guide below lets the lambdas be passed without naming their types.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

TextLook lookOf(double size, FontWeight weight, bool mono, Tint color) { return makeLook(size, weight, color, mono); }

// The flexible columns hold what the access points announce (name, vendor, mode, security), the
// annotations the user's notes: values that may be cut. Every other cell is a figure of the program's own.
TextSource sourceOf(TableColumn column) {
    // A column that falls to the default is treated as fixed text, and cutOutsideText then returns
    // nothing for it. A new column that shows announced text needs a case here.
    switch (column) {
        case TableColumn::name:
        case TableColumn::vendor:
        case TableColumn::annotations:
        case TableColumn::mode:
        case TableColumn::security: return TextSource::outside;
        default: return TextSource::fixed;
    }
}

// Whether a text drawn from its own one-line layout looks exactly as QPainter::drawText draws it: drawText
// turns line breaks and tabs into spaces and counts spaces at the ends of a line in ways a plain layout
// does not.
bool drawsAsLaidOut(const QString& text) {
    // Empty text and text with a space at either end are refused too, and line() then leaves them
    // to drawText.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar(0x9C) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

// The pen and brush stay changed on the painter. paintCell saves and restores around the badges
// that use this, and drawTextLine sets its own pen.
void fillRoundedRect(QPainter& painter, const QRectF& rect, double radius, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
}

void fillCircle(QPainter& painter, const QPointF& centre, double diameter, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // drawEllipse takes radii, hence the halves.
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}
}  // namespace

// Returns the whole text when the cell would show it shortened, and nothing when it fits or is not
// outside text.
std::optional<std::string> cutOutsideText(const TableCell& cell, double width) {
    if (sourceOf(cell.column) != TextSource::outside) return std::nullopt;
    const auto cut = [](const std::string& text, const TextLook& look, double room) -> std::optional<std::string> {
        // Half a pixel of tolerance absorbs rounding: in a room of 100, a text 100.4 wide counts
        // as whole and one 100.6 wide as cut.
        if (QFontMetricsF(fontFor(look)).horizontalAdvance(toQString(text)) <= room + 0.5) return std::nullopt;
        return text;
    };
    // The same room as the painter leaves each kind of cell.
    return std::visit(Overloaded{
                          [&](const TextCell& text) { return cut(text.text, text.look, width); },
                          [&](const NameCell& name) {
                              // Follows paintName step by step: the indent brings a gap only when
                              // it is above zero, the expander slot counts even without a symbol
                              // in it, and the lock takes its extent and a gap.
                              double room = width - name.indent - (name.indent > 0 ? NameCell::kSpacing : 0);
                              if (name.hasExpanderSlot) room -= NameCell::kExpanderWidth + NameCell::kSpacing;
                              if (name.lock) room -= symbolExtent(name.lock->size) + NameCell::kSpacing;
                              return cut(name.text, name.look, room);
                          },
                          [&](const VendorBadge& badge) {
                              return cut(badge.name, lookOf(11, FontWeight::regular, false, {NamedColor::primary}),
                                         width - VendorBadge::kDotDiameter - VendorBadge::kSpacing);
                          },
                          [](const auto&) -> std::optional<std::string> { return std::nullopt; },
                      },
                      cell.content);
}

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

const FontCache::Entry& FontCache::entry(const TextLook& look) {
    // The colour is not part of the key, so looks that differ only in colour share one font and
    // its metrics.
    const Key key{look.size, static_cast<int>(look.weight), look.monospaced, look.italic};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        QFont font = fontFor(look);
        it = entries_.emplace(key, Entry{font, QFontMetricsF(font)}).first;
    }
    return it->second;
}

const QFont& FontCache::font(const TextLook& look) { return entry(look).font; }
const QFontMetricsF& FontCache::metrics(const TextLook& look) { return entry(look).metrics; }

// Finds or adds the form of a text for exactly this font, width, fit and direction. `made` tells
// the caller that the form is new and its line still has to be filled.
FontCache::Laid& FontCache::laid(const std::string& text, const TextLook& look, double width, bool fit,
                                 Qt::LayoutDirection direction, bool& made) {
    const Key font{look.size, static_cast<int>(look.weight), look.monospaced, look.italic};
    auto it = lines_.find(std::string_view(text));
    if (it == lines_.end()) it = lines_.try_emplace(text).first;
    std::vector<Laid>& forms = it->second;
    // Widths are compared exactly, so resizing a column makes a new form for each width it passes
    // through. Colour is left out because the pen supplies it at drawing time.
    auto found = std::find_if(forms.begin(), forms.end(), [&](const Laid& form) {
        return form.font == font && form.width == width && form.fit == fit && form.direction == direction;
    });
    made = found == forms.end();
    // Adding a form can move the others of the same text in memory, so a line obtained earlier
    // must not be held across a later request for that text.
    Laid& form = made ? forms.emplace_back() : *found;
    if (made) {
        form.font = font;
        form.width = width;
        form.fit = fit;
        form.direction = direction;
    }
    // The first use in a paint stamps the form and counts it; further uses in the same paint do
    // not count again.
    if (form.lastPaint != paint_) {
        form.lastPaint = paint_;
        ++usedThisPaint_;
    }
    return form;
}

// The painter must already have the font of `look`, because the layout below is built from
// painter.font() and then kept under the key of the look.
const FontCache::Line& FontCache::line(QPainter& painter, const std::string& text, const TextLook& look, double width,
                                       bool fit) {
    bool made = false;
    Line& line = laid(text, look, width, fit, painter.layoutDirection(), made).line;
    if (!made) return line;
    line.whole = toQString(text);
    // Without fitting the text stays whole, and the width then matters only as part of the key.
    const QString fitted = fit ? elideToFit(metrics(look), line.whole, width) : line.whole;
    line.cut = fitted != line.whole;
    // Every cell's text keeps its own direction; the program's own words read the same either way.
    line.shown = isolatedForDrawing(fitted);
    // A right-to-left painter mirrors the alignment, which drawText does for itself.
    if (painter.layoutDirection() == Qt::RightToLeft || !drawsAsLaidOut(fitted)) return line;
    // As drawText lays a single line out: the painter's font on its device and direction, no width limit.
    line.layout = std::make_unique<QTextLayout>(line.shown, painter.font(), painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    line.layout->setTextOption(option);
    // Keeps the shaped glyphs in the layout, so later paints draw them without shaping the text
    // again.
    line.layout->setCacheEnabled(true);
    line.layout->beginLayout();
    QTextLine laidLine = line.layout->createLine();
    laidLine.setLineWidth(0x01000000);
    laidLine.setPosition(QPointF(0, 0));
    line.layout->endLayout();
    line.height = laidLine.ascent() + laidLine.descent();
    // The natural width decides whether drawTextLine has to clip, the advance where the text
    // starts.
    line.naturalWidth = laidLine.naturalTextWidth();
    line.advance = laidLine.horizontalAdvance();
    return line;
}

double FontCache::advance(const std::string& text, const TextLook& look) {
    bool made = false;
    // The width of -1 keeps this measurement apart from the forms that are drawn: drawTextLine
    // returns early for widths of zero or less, so it cannot pick up this form, which has no text
    // or layout.
    Line& line = laid(text, look, -1, false, Qt::LeftToRight, made).line;
    if (made) line.advance = metrics(look).horizontalAdvance(toQString(text));
    return line.advance;
}

void FontCache::endPaint() {
    // Room for the texts of a few views; past that only the ones this paint used stay.
    if (lines_.size() > 4 * usedThisPaint_ + 256) {
        for (auto it = lines_.begin(); it != lines_.end();) {
            // Forms go one by one, and a text is erased once none of its forms is left. erase
            // returns the next position, so the loop does not advance twice.
            std::erase_if(it->second, [this](const Laid& form) { return form.lastPaint != paint_; });
            it = it->second.empty() ? lines_.erase(it) : std::next(it);
        }
    }
    // The number moves on only after the pruning, which compares each form's stamp with the
    // current paint.
    ++paint_;
    usedThisPaint_ = 0;
}

void TablePainter::drawTextLine(QPainter& painter, const std::string& text, const TextLook& look, const QRectF& rect,
                                Qt::Alignment alignment, TextSource source) {
    if (text.empty() || rect.width() <= 0) return;
    // The font has to be set before line() is called, which builds its layout from it.
    painter.setFont(fonts_.font(look));
    painter.setPen(qColor(look.color, palette_));
    const FontCache::Line& line = fonts_.line(painter, text, look, rect.width(), look.oneLine);
    // The cast gives null when the painter draws on something other than a widget, such as an
    // image.
    if (line.cut) reportElision(dynamic_cast<const QWidget*>(painter.device()), line.whole, source);
    const int flags = static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine);
    if (!line.layout) {
        // drawText never interprets markup, so outside text stays plain.
        painter.drawText(rect, flags, line.shown);
        return;
    }
    // Placed and clipped as drawText places a single line in `rect`.
    const auto offset = [&](double width) {
        if (alignment & Qt::AlignRight) return rect.width() - width;
        if (alignment & Qt::AlignHCenter) return (rect.width() - width) / 2;
        return 0.0;
    };
    const double top = rect.top() + (rect.height() - line.height) / 2;
    // Clipping costs a save and a restore, so it is done only when the text would reach outside
    // the rectangle in width or height.
    const bool clip = !rect.contains(QRectF(rect.left() + offset(line.naturalWidth), top, line.naturalWidth, line.height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.layout->lineAt(0).draw(&painter, QPointF(rect.left() + offset(line.advance), top));
    if (clip) painter.restore();
}

void TablePainter::paintHeader(QPainter& painter, const TableColumnLayout& layout, double top, double width) {
    const QRectF strip(0, top, width, TableMetrics::kHeaderHeight);
    painter.fillRect(strip, qColor(NamedColor::controlBackground, palette_));
    const TextLook look = lookOf(11, FontWeight::semibold, false, {NamedColor::secondary});
    // The same placed columns position the cells in paintRow, which keeps the titles above their
    // values.
    for (const PlacedColumn& column : layout.placedColumns()) {
        const QRectF cell(column.x, top + TableMetrics::kHeaderMargin, column.width, TableMetrics::kContentHeight);
        drawTextLine(painter, std::string(title(column.column)), look, cell, Qt::AlignLeft);
    }
}

void TablePainter::paintRow(QPainter& painter, const TableColumnLayout& layout, const RowLook& look,
                            const std::vector<TableCell>& cells, const QRectF& rowRect) {
    // The background comes first, then the colour bar, then the cells, because each is painted
    // over the one before.
    if (look.background) painter.fillRect(rowRect, qColor(*look.background, palette_));
    painter.fillRect(QRectF(rowRect.left(), rowRect.top(), TableColumnLayout::kColourBarWidth, rowRect.height()),
                     qColor(look.barColor));
    const double contentTop = rowRect.top() + look.verticalMargin;
    // The margin is taken from both ends: a row 24 high with a margin of 3 leaves 18 for the
    // content.
    const double contentHeight = rowRect.height() - 2 * look.verticalMargin;
    const PlacedColumns placed = layout.placedColumns();
    std::size_t i = 0;
    for (const PlacedColumn& column : placed) {
        // Cells are matched to columns by position alone, so they must come in the order of the
        // placed columns. With fewer cells the remaining columns stay blank, and extra cells are
        // ignored.
        if (i >= cells.size()) break;
        paintCell(painter, cells[i++], QRectF(rowRect.left() + column.x, contentTop, column.width, contentHeight));
    }
}

void TablePainter::paintCell(QPainter& painter, const TableCell& cell, const QRectF& rect) {
    // A text cell, the most common kind, clips itself to its frame where it has to (drawTextLine), inside
    // the clip the other kinds get.
    if (const auto* text = std::get_if<TextCell>(&cell.content)) {
        paintText(painter, *text, cell.alignment, sourceOf(cell.column), rect);
        return;
    }
    painter.save();
    // The clip is strict at the sides, so nothing runs into the next column, but leaves 3 more
    // above and below for content slightly taller than the cell.
    painter.setClipRect(rect.adjusted(0, -3, 0, 3));
    // std::visit needs a handler for every type, so text has an empty one here although it has
    // already returned above.
    std::visit(Overloaded{
                   [&](const TextCell&) {},
                   [&](const NameCell& name) { paintName(painter, name, rect); },
                   [&](const SymbolCell& symbol) {
                       const double extent = symbolExtent(symbol.symbol.size);
                       drawSymbol(painter, QRectF(rect.left(), rect.center().y() - extent / 2, extent, extent),
                                  symbol.symbol, palette_);
                   },
                   [&](const VendorBadge& badge) { paintVendor(painter, badge, rect); },
                   [&](const SignalPill& pill) { paintSignal(painter, pill, rect); },
                   [&](const SNRBadge& badge) { paintSNR(painter, badge, rect); },
                   [&](const UtilizationBadge& badge) { paintUtilization(painter, badge, rect); },
               },
               cell.content);
    painter.restore();
}

void TablePainter::paintText(QPainter& painter, const TextCell& cell, CellAlignment alignment, TextSource source,
                             const QRectF& rect) {
    drawTextLine(painter, cell.text, cell.look, rect,
                 alignment == CellAlignment::center ? Qt::AlignHCenter : Qt::AlignLeft, source);
}

void TablePainter::paintName(QPainter& painter, const NameCell& cell, const QRectF& rect) {
    double x = rect.left() + cell.indent;
    if (cell.indent > 0) x += NameCell::kSpacing;
    if (cell.hasExpanderSlot) {
        if (cell.expander) {
            drawSymbol(painter, QRectF(x, rect.top(), NameCell::kExpanderWidth, rect.height()), *cell.expander,
                       palette_);
        }
        // The slot takes its room even without an expander symbol, so names with and without one
        // start at the same x.
        x += NameCell::kExpanderWidth + NameCell::kSpacing;
    }
    // The lock's room is reserved before the text is fitted, so a long name is shortened and the
    // lock stays visible.
    const double lockExtent = cell.lock ? symbolExtent(cell.lock->size) : 0;
    const double lockRoom = cell.lock ? lockExtent + NameCell::kSpacing : 0;
    // In a very narrow column the difference would go below zero; at zero drawTextLine draws
    // nothing.
    const double available = std::max(0.0, rect.right() - x - lockRoom);
    // The lock follows the end of the text. With 100 available, a name 60 wide puts it one gap
    // after 60; a name 140 wide is limited to 100, and the lock then ends exactly at the cell's
    // right edge.
    const double textWidth = std::min(available, fonts_.advance(cell.text, cell.look));
    drawTextLine(painter, cell.text, cell.look, QRectF(x, rect.top(), available, rect.height()), Qt::AlignLeft,
                 TextSource::outside);
    if (cell.lock) {
        const double lockX = x + textWidth + NameCell::kSpacing;
        drawSymbol(painter, QRectF(lockX, rect.center().y() - lockExtent / 2, lockExtent, lockExtent), *cell.lock,
                   palette_);
    }
}

void TablePainter::paintVendor(QPainter& painter, const VendorBadge& badge, const QRectF& rect) {
    // The centre lies half a diameter in, so the dot touches the cell's left edge without being
    // clipped.
    fillCircle(painter, QPointF(rect.left() + VendorBadge::kDotDiameter / 2, rect.center().y()),
               VendorBadge::kDotDiameter, qColor(badge.dotColor, palette_));
    const double x = rect.left() + VendorBadge::kDotDiameter + VendorBadge::kSpacing;
    drawTextLine(painter, badge.name, lookOf(11, FontWeight::regular, false, {NamedColor::primary}),
                 QRectF(x, rect.top(), std::max(0.0, rect.right() - x), rect.height()), Qt::AlignLeft,
                 TextSource::outside);
}

void TablePainter::paintSignal(QPainter& painter, const SignalPill& pill, const QRectF& rect) {
    const TextLook look = lookOf(11, FontWeight::regular, true, {NamedColor::primary});
    // The frame holds the widest value whole ("-100 dBm" is 52.8 wide in a 0.6 em monospace), so
    // every row's bar starts at one x.
    static const std::string widest = "-100 dBm";
    // The constant is a minimum: if the font in use needs more for the widest value, the measured
    // width, rounded up, takes over for every row alike.
    const double valueWidth = std::max(SignalPill::kValueWidth, std::ceil(fonts_.advance(widest, look)));
    // Right alignment puts the unit of each value next to the bar, whatever the number of digits.
    drawTextLine(painter, pill.text, look, QRectF(rect.left(), rect.top(), valueWidth, rect.height()), Qt::AlignRight);
    const double x = rect.left() + valueWidth + SignalPill::kSpacing;
    const double y = rect.center().y() - SignalPill::kBarHeight / 2;
    // The track is painted before the fill, which starts at the same x and covers part of it.
    fillRoundedRect(painter, QRectF(x, y, pill.trackWidth, SignalPill::kBarHeight), SignalPill::kCornerRadius,
                    qColor(pill.trackColor, palette_));
    fillRoundedRect(painter, QRectF(x, y, pill.fillWidth, SignalPill::kBarHeight), SignalPill::kCornerRadius,
                    qColor(pill.fillColor, palette_));
}

void TablePainter::paintSNR(QPainter& painter, const SNRBadge& badge, const QRectF& rect) {
    const QColor color = qColor(badge.color, palette_);
    fillCircle(painter, QPointF(rect.left() + SNRBadge::kDotDiameter / 2, rect.center().y()), SNRBadge::kDotDiameter,
               color);
    const double x = rect.left() + SNRBadge::kDotDiameter + SNRBadge::kSpacing;
    drawTextLine(painter, badge.text, lookOf(11, FontWeight::regular, true, badge.color),
                 QRectF(x, rect.top(), std::max(0.0, rect.right() - x), rect.height()), Qt::AlignLeft);
}

void TablePainter::paintUtilization(QPainter& painter, const UtilizationBadge& badge, const QRectF& rect) {
    const TextLook textLook = lookOf(UtilizationBadge::kFontSize, FontWeight::regular, true, badge.textColor);
    // Without a value there is no bar, and the text starts at the cell's left edge instead of
    // after the bar's room.
    if (!badge.hasValue) {
        drawTextLine(painter, badge.text, textLook, rect, Qt::AlignLeft);
        return;
    }
    const double y = rect.center().y() - UtilizationBadge::kBarHeight / 2;
    fillRoundedRect(painter, QRectF(rect.left(), y, UtilizationBadge::kBarWidth, UtilizationBadge::kBarHeight),
                    UtilizationBadge::kCornerRadius, qColor(badge.trackColor, palette_));
    fillRoundedRect(painter, QRectF(rect.left(), y, badge.fillWidth, UtilizationBadge::kBarHeight),
                    UtilizationBadge::kCornerRadius, qColor(badge.fillColor, palette_));
    const double x = rect.left() + UtilizationBadge::kBarWidth + UtilizationBadge::kSpacing;
    drawTextLine(painter, badge.text, textLook, QRectF(x, rect.top(), std::max(0.0, rect.right() - x), rect.height()),
                 Qt::AlignLeft);
}

}  // namespace orvanescope
