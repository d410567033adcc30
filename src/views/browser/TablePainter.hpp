#pragma once
// Draws the network table's header and rows from the core's layout and cell
// model. Knows nothing of the view model: the table widget hands it what to
// draw and where.

#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QRectF>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/browser/TableColumnLayout.hpp"
#include "views/common/TextFit.hpp"

class QPainter;

namespace orvanescope {

// Row heights in logical pixels: the cell content plus the rows' vertical margins.
struct TableMetrics {
    static constexpr double kContentHeight = 15;
    static constexpr double kHeaderMargin = 5;
    static constexpr double kHeaderHeight = kContentHeight + 2 * kHeaderMargin;
    static constexpr double kDividerHeight = 1;
    static double rowHeight(TableRowKind kind) { return kContentHeight + 2 * (kind == TableRowKind::group ? 3.5 : 3); }
};

// Fonts and their metrics by text look, made once per look.
class FontCache {
public:
    const QFont& font(const TextLook& look);
    const QFontMetricsF& metrics(const TextLook& look);

private:
    using Key = std::tuple<double, int, bool, bool>;
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };
    const Entry& entry(const TextLook& look);
    std::map<Key, Entry> entries_;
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

private:
    void paintCell(QPainter& painter, const TableCell& cell, const QRectF& rect);
    void paintText(QPainter& painter, const TextCell& cell, CellAlignment alignment, TextSource source,
                   const QRectF& rect);
    void paintName(QPainter& painter, const NameCell& cell, const QRectF& rect);
    void paintVendor(QPainter& painter, const VendorBadge& badge, const QRectF& rect);
    void paintSignal(QPainter& painter, const SignalPill& pill, const QRectF& rect);
    void paintSNR(QPainter& painter, const SNRBadge& badge, const QRectF& rect);
    void paintUtilization(QPainter& painter, const UtilizationBadge& badge, const QRectF& rect);
    void drawTextLine(QPainter& painter, const std::string& text, const TextLook& look, const QRectF& rect,
                      Qt::Alignment alignment, TextSource source = TextSource::fixed);

    const QPalette& palette_;
    FontCache& fonts_;
};

}  // namespace orvanescope
