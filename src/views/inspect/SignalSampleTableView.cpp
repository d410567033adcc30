/*
 * Shows the signal samples of the selected access point as a statistics strip over a scrolling
 * table, or a centred placeholder when nothing is selected or the history is empty. The painted
 * widgets keep no data of their own: each calls currentTable() on the owning view inside its paint
 * event and draws from the result. refresh() picks the face, sizes the rows widget to the history
 * and schedules repaints; it runs at the end of construction and on every resize. Column widths
 * and order come from sampleTableColumns() for both the header and the rows, which keeps them
 * aligned.
 */
#include "views/inspect/SignalSampleTableView.hpp"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/OrvanescopeViewModel.hpp"
#include "views/common/ColumnScrollArea.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

namespace {

constexpr double kHorizontalPadding = 14;
constexpr double kCellSpacing = 10;
// Equal to the spacing between rows, and rowsHeight() relies on that when it takes off the gap
// after the last row.
constexpr int kDividerGap = SignalSampleTableView::kRowSpacing;

// Where the first sample row starts: header row, gap, divider, gap.
constexpr int kFirstRowTop = SignalSampleTableView::kHeaderRowHeight + kDividerGap + 1 + kDividerGap;
// Distance from the top of one row to the top of the next; painting, sizing and the visible range
// all divide or multiply by it.
constexpr int kRowPitch = SignalSampleTableView::kRowHeight + SignalSampleTableView::kRowSpacing;

// Height the rows widget needs. Each row adds a full pitch, then the unused gap below the last one
// is removed: if rows were 20 high with a spacing of 4, three rows would add 3 * 24 - 4 = 68 below
// kFirstRowTop. With no rows there is no trailing gap, hence the separate case.
int rowsHeight(std::size_t rows) {
    return rows == 0 ? kFirstRowTop : kFirstRowTop + static_cast<int>(rows) * kRowPitch - kDividerGap;
}

// Draws one line of cells in the table's columns.
template <typename TextOf, typename ColourOf>
void drawCells(QPainter& painter, double top, double height, TextOf textOf, ColourOf colourOf) {
    double x = kHorizontalPadding;
    // Text is measured in the painter's current font, so callers must set the font before calling.
    const QFontMetricsF metrics(painter.font());
    const auto columns = sampleTableColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SampleColumn& column = columns[i];
        // Cut to the column's width first, so a long value cannot run into its neighbour.
        const QString text = fitText(painter, metrics, toQString(textOf(i)), column.width, TextSource::fixed);
        painter.setPen(colourOf(i));
        const QRectF box(x, top, column.width, height);
        if (column.alignment == SampleColumnAlignment::leading) {
            painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        } else {
            painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
        x += column.width + kCellSpacing;
    }
}

class SampleStatsStrip : public QWidget {
public:
    SampleStatsStrip(const SignalSampleTableView& table, QWidget* parent) : QWidget(parent), table_(table) {
        // The texts are centred vertically, so the extra 12 leaves about 6 above and below them.
        setFixedHeight(static_cast<int>(QFontMetricsF(systemFont(10)).height()) + 12);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), qColor(Tint{NamedColor::controlBackground, 0.3}, palette()));
        const SignalSampleTable table = table_.currentTable();
        const QFont labelFont = systemFont(10);
        const QFont valueFont = systemFont(10, FontWeight::bold, true);
        const QFontMetricsF labelMetrics(labelFont);
        const QFontMetricsF valueMetrics(valueFont);
        const QColor divider = withDividerAlpha(qColor(Tint{NamedColor::secondary}, palette()));
        double x = kHorizontalPadding;
        const double mid = height() / 2.0;
        for (std::size_t i = 0; i < table.statistics.size(); ++i) {
            // The previous value has already moved x on by 16, so the one-pixel line gets 16 on
            // both sides. The first statistic has no line before it.
            if (i > 0) {
                painter.fillRect(QRectF(x, mid - 7, 1, 14), divider);
                x += 1 + 16;
            }
            const QString label = toQString(table.statistics[i].label) + QLatin1Char(':');
            const QString value = toQString(table.statistics[i].value);
            painter.setFont(labelFont);
            painter.setPen(qColor(Tint{NamedColor::secondary}, palette()));
            const double labelWidth = labelMetrics.horizontalAdvance(label);
            // The box is one pixel wider than the measured text, as drawText clips to its
            // rectangle.
            painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, label);
            x += labelWidth + 4;
            painter.setFont(valueFont);
            painter.setPen(qColor(Tint{NamedColor::primary}, palette()));
            const double valueWidth = valueMetrics.horizontalAdvance(value);
            painter.drawText(QRectF(x, 0, valueWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, value);
            x += valueWidth + 16;
        }
    }

private:
    // Halves the colour's own alpha instead of setting a fixed one, so an already translucent
    // colour stays in proportion: 0.8 becomes 0.4.
    static QColor withDividerAlpha(QColor colour) {
        colour.setAlphaF(colour.alphaF() * 0.5f);
        return colour;
    }
    const SignalSampleTableView& table_;
};

// The header row and the sample rows; only rows that meet the exposed part
// are drawn, so a scrolled table costs what is in view.
class SampleRowsWidget : public QWidget {
public:
    SampleRowsWidget(const SignalSampleTableView& table, QWidget* parent) : QWidget(parent), table_(table) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        const SignalSampleTable table = table_.currentTable();
        QPainter painter(this);
        const QPalette& pal = palette();
        const QRect exposed = event->rect();

        painter.setFont(systemFont(10, FontWeight::bold, true));
        const QColor secondary = qColor(Tint{NamedColor::secondary}, pal);
        drawCells(
            painter, 0, SignalSampleTableView::kHeaderRowHeight,
            [](std::size_t i) { return std::string(sampleTableColumns()[i].title); },
            [&](std::size_t) { return secondary; });
        painter.fillRect(QRectF(0, SignalSampleTableView::kHeaderRowHeight + kDividerGap, width(), 1),
                         qColor(Tint{NamedColor::secondary, 0.4}, pal));

        painter.setFont(systemFont(10, FontWeight::regular, true));
        // Integer division finds the row that contains each edge, so partly exposed rows are
        // included. If rows started at 30 with a pitch of 24, an exposed span of 100 to 200 would
        // give rows 2 to 7. The clamps cover exposure above the first row and below the last; with
        // no rows, last is -1 and the loop is skipped.
        const int first = std::max(0, (exposed.top() - kFirstRowTop) / kRowPitch);
        const int last = std::min(static_cast<int>(table.rows.size()) - 1, (exposed.bottom() - kFirstRowTop) / kRowPitch);
        for (int i = first; i <= last; ++i) {
            const SampleRow& row = table.rows[static_cast<std::size_t>(i)];
            const double top = kFirstRowTop + i * kRowPitch;
            if (row.isShaded) {
                // White at 5 of 255, about 2% opacity, painted before the cells so that it lies
                // beneath their text.
                painter.fillRect(QRectF(0, top, width(), SignalSampleTableView::kRowHeight), QColor(255, 255, 255, 5));
            }
            // Cells are looked up by column index, so every row must hold at least as many cells
            // as there are columns.
            drawCells(
                painter, top, SignalSampleTableView::kRowHeight, [&](std::size_t c) { return row.cells[c].text; },
                [&](std::size_t c) { return qColor(row.cells[c].color, pal); });
        }
    }

private:
    const SignalSampleTableView& table_;
};

class SamplePlaceholderWidget : public QWidget {
public:
    SamplePlaceholderWidget(const SignalSampleTableView& table, QWidget* parent) : QWidget(parent), table_(table) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const SignalSampleTable table = table_.currentTable();
        if (!table.placeholder) return;
        const SamplePlaceholder& shown = *table.placeholder;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFont titleFont = systemFont(13, FontWeight::semibold);
        const QFont textFont = systemFont(11);
        const QRectF area = QRectF(rect()).adjusted(16, 0, -16, 0);
        // Lays the wrapped text out in a provisional box 1000 high, only to learn the height it
        // takes at this width.
        const QRectF textBox = QFontMetricsF(textFont).boundingRect(
            QRectF(0, 0, area.width(), 1000), Qt::AlignHCenter | Qt::TextWordWrap, toQString(shown.text));
        const double symbolHeight = symbolExtent(24);
        const double titleHeight = QFontMetricsF(titleFont).height();
        const double total = symbolHeight + 8 + titleHeight + 8 + textBox.height();
        // Centres symbol, title and text as one block. For heights of 24, 16 and 28 in a widget
        // 200 high, the total is 24 + 8 + 16 + 8 + 28 = 84 and drawing starts at 58. A block
        // taller than the widget starts above its top edge.
        double y = (height() - total) / 2;
        drawSymbol(painter, QRectF(area.left(), y, area.width(), symbolHeight), shown.symbol, 24,
                   qColor(Tint{NamedColor::secondary}, palette()));
        y += symbolHeight + 8;
        painter.setFont(titleFont);
        painter.setPen(qColor(Tint{NamedColor::primary}, palette()));
        painter.drawText(QRectF(area.left(), y, area.width(), titleHeight), Qt::AlignCenter, toQString(shown.title));
        y += titleHeight + 8;
        painter.setFont(textFont);
        painter.setPen(qColor(Tint{NamedColor::secondary}, palette()));
        painter.drawText(QRectF(area.left(), y, area.width(), textBox.height()), Qt::AlignHCenter | Qt::TextWordWrap,
                         toQString(shown.text));
    }

private:
    const SignalSampleTableView& table_;
};

}  // namespace

SignalSampleTableView::SignalSampleTableView(OrvanescopeViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    faces_ = new QStackedWidget(this);
    column->addWidget(faces_);

    // The painted children receive a reference to this view while it is still being constructed;
    // they only store it, and first use it when painting.
    placeholder_ = new SamplePlaceholderWidget(*this, faces_);
    faces_->addWidget(placeholder_);

    tableFace_ = new QWidget(faces_);
    auto* stack = new QVBoxLayout(tableFace_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    strip_ = new SampleStatsStrip(*this, tableFace_);
    stack->addWidget(strip_);
    stack->addWidget(makeHorizontalDivider(tableFace_));
    scroll_ = new QScrollArea(tableFace_);
    scroll_->setFrameShape(QFrame::NoFrame);
    // A permanent bar keeps the viewport's width independent of the number of rows, and refresh()
    // derives the table's width from that viewport.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // refresh() sets the size of the rows widget itself; a resizable scroll area would override
    // it.
    scroll_->setWidgetResizable(false);
    tabStopWhileScrollable(scroll_);
    scroll_->viewport()->setAutoFillBackground(false);
    rows_ = new SampleRowsWidget(*this, scroll_);
    scroll_->setWidget(rows_);
    // Must follow setWidget(), which turns background filling on for the widget it is given.
    rows_->setAutoFillBackground(false);
    stack->addWidget(scroll_, 1);
    faces_->addWidget(tableFace_);
    // Comes last because it uses the faces, the strip, the scroll area and the rows widget.
    refresh();
}

// Builds a new table on each call from the present selection, so a repaint reflects the view model
// as it is at that moment. The clock is passed as a function, leaving it to the table builder when
// to read the time.
SignalSampleTable SignalSampleTableView::currentTable() const {
    return signalSampleTable(vm_.selectedAccessPoint(), [] { return Clock::now(); }, dates_);
}

QWidget* SignalSampleTableView::shownFace() const { return faces_->currentWidget(); }

void SignalSampleTableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refresh();
}

// Brings the face, the table size and the pending repaints in line with the selection. The height
// assumes one table row per history sample.
void SignalSampleTableView::refresh() {
    const std::optional<WiFiAccessPoint> selected = vm_.selectedAccessPoint();
    const bool hasSamples = selected && !selected->history.empty();
    faces_->setCurrentWidget(hasSamples ? tableFace_ : placeholder_);
    double columnsWidth = 2 * kHorizontalPadding;
    for (const SampleColumn& column : sampleTableColumns()) columnsWidth += column.width + kCellSpacing;
    // At least as wide as the columns, so a narrow view scrolls sideways; in a wider view the
    // table fills the viewport, and the header line and row shading reach its edge.
    const int width = std::max(static_cast<int>(columnsWidth), scroll_->viewport()->width());
    rows_->resize(width, rowsHeight(hasSamples ? selected->history.size() : 0));
    faces_->currentWidget()->update();
    strip_->update();
    // Needed even after the resize above: another access point with the same number of samples
    // leaves the size unchanged, and an unchanged size triggers no repaint.
    rows_->update();
}

}  // namespace orvanescope
