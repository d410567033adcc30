#pragma once
// Draws the network table's header and rows from the core's layout and cell
// model. Knows nothing of the view model: the table widget hands it what to
// draw and where.

#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/browser/TableColumnLayout.hpp"
#include "views/common/TextFit.hpp"

class QPainter;
class QTextLayout;

namespace orvanescope {

// Row heights in logical pixels: the cell content plus the rows' vertical margins.
struct TableMetrics {
    static constexpr double kContentHeight = 15;
    static constexpr double kHeaderMargin = 5;
    static constexpr double kHeaderHeight = kContentHeight + 2 * kHeaderMargin;
    static constexpr double kDividerHeight = 1;
    static double rowHeight(TableRowKind kind) { return kContentHeight + 2 * (kind == TableRowKind::group ? 3.5 : 3); }
};

// Fonts and their metrics by text look, made once per look, and the cells' texts as last laid out: shaping
// and eliding are most of what a table paint costs, and few of the texts in view change from one paint to
// the next.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const QFont& font(const TextLook& look);
    const QFontMetricsF& metrics(const TextLook& look);

    // A text in one line of a look's font, as a frame `width` wide shows it: cut with "…" to fit when
    // `fit`, laid out once and drawn again from the layout while the text, font and width stay.
    struct Line {
        QString whole;
        QString shown;
        bool cut = false;
        // Null when the text needs what only QPainter::drawText does with it (line breaks, tabs, spaces
        // at an end, a right-to-left painter): then it is drawn from `shown` as before.
        std::unique_ptr<QTextLayout> layout;
        double height = 0;        // ascent plus descent
        double naturalWidth = 0;  // the ink's width, for the clip
        double advance = 0;       // the line's advance, for the alignment
    };
    const Line& line(QPainter& painter, const std::string& text, const TextLook& look, double width, bool fit);
    // The width of the whole text in the look's font.
    double advance(const std::string& text, const TextLook& look);

    // Call after every paint: texts that no paint asked for lately are let go.
    void endPaint();

private:
    using Key = std::tuple<double, int, bool, bool>;
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };
    const Entry& entry(const TextLook& look);
    std::map<Key, Entry> entries_;

    struct Laid {
        Key font;
        double width = 0;  // negative for a bare measure
        bool fit = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;  // the painter's, which the layout follows
        Line line;
        unsigned lastPaint = 0;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    Laid& laid(const std::string& text, const TextLook& look, double width, bool fit, Qt::LayoutDirection direction,
               bool& made);
    std::unordered_map<std::string, std::vector<Laid>, TextHash, std::equal_to<>> lines_;
    unsigned paint_ = 1;
    std::size_t usedThisPaint_ = 0;
};

// The whole text of an outside value that a painted cell `width` wide cuts; none when it fits.
std::optional<std::string> cutOutsideText(const TableCell& cell, double width);

class TablePainter {
public:
    // `fonts` outlives the painter: the table keeps it across paints.
    TablePainter(const QPalette& palette, FontCache& fonts) : palette_(palette), fonts_(fonts) {}

    // The header strip at `top`, `width` wide (the padded row width).
    void paintHeader(QPainter& painter, const TableColumnLayout& layout, double top, double width);
    // One row: background, colour bar, then every cell in its column.
    void paintRow(QPainter& painter, const TableColumnLayout& layout, const RowLook& look,
                  const std::vector<TableCell>& cells, const QRectF& rowRect);
    // One line of text in `rect`, vertically centred, as QPainter::drawText draws it; cut with "…" to the
    // width when the look is one-line (the cut told to the elision observer).
    void drawTextLine(QPainter& painter, const std::string& text, const TextLook& look, const QRectF& rect,
                      Qt::Alignment alignment, TextSource source = TextSource::fixed);

private:
    void paintCell(QPainter& painter, const TableCell& cell, const QRectF& rect);
    void paintText(QPainter& painter, const TextCell& cell, CellAlignment alignment, TextSource source,
                   const QRectF& rect);
    void paintName(QPainter& painter, const NameCell& cell, const QRectF& rect);
    void paintVendor(QPainter& painter, const VendorBadge& badge, const QRectF& rect);
    void paintSignal(QPainter& painter, const SignalPill& pill, const QRectF& rect);
    void paintSNR(QPainter& painter, const SNRBadge& badge, const QRectF& rect);
    void paintUtilization(QPainter& painter, const UtilizationBadge& badge, const QRectF& rect);

    const QPalette& palette_;
    FontCache& fonts_;
};

}  // namespace orvanescope
