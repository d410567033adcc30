/*
 * Draws the scrolling table of network groups and access points and turns mouse and keyboard input
 * into selection changes. The view model's signals rebuild the column layout or the rows, and
 * painting, hit testing and key handling all work from the resulting `layout_`, `rows_` and
 * `rowTops_`. Rows hold indexes into the view model's lists, so they have to be rebuilt whenever
 * those lists change. The current row is kept as a key instead, which survives a rebuild. Input
 * goes through activate, which writes to the view model; its signals then bring the change back
 * here.
 */
#include "views/browser/NetworkTableView.hpp"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/OrvanescopeViewModel.hpp"
#include "core/browser/TableCells.hpp"
#include "views/browser/TablePainter.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"

namespace orvanescope {

namespace {
// Turns a row's indexes into a pointer, or null for a group row or an index past the end, as can
// happen while the lists have changed and the rows are not yet rebuilt. The pointer is good only
// until the list changes again.
const WiFiAccessPoint* accessPointOf(const OrvanescopeViewModel& vm, const TableRow& row) {
    if (row.kind == TableRowKind::standalone) {
        const auto& list = vm.filteredAccessPoints();
        return row.accessPoint < list.size() ? &list[row.accessPoint] : nullptr;
    }
    if (row.kind == TableRowKind::child) {
        const auto& groups = vm.groupedNetworks();
        if (row.group >= groups.size() || row.accessPoint >= groups[row.group].accessPoints.size()) return nullptr;
        return &groups[row.group].accessPoints[row.accessPoint];
    }
    return nullptr;
}

// Null for every row that is not a group, so callers use the result to tell group rows from access
// point rows.
const NetworkGroup* groupOf(const OrvanescopeViewModel& vm, const TableRow& row) {
    const auto& groups = vm.groupedNetworks();
    return row.kind == TableRowKind::group && row.group < groups.size() ? &groups[row.group] : nullptr;
}

// Writes go out in the given order. A setter that signals a change runs followSelection at once,
// so that method can see the state between two writes.
void applyWrites(OrvanescopeViewModel& vm, const std::vector<SelectionWrite>& writes) {
    for (const SelectionWrite& write : writes) {
        if (write.target == SelectionWrite::Target::groupId) {
            vm.setSelectedGroupId(write.value);
        } else {
            vm.setSelectedAPId(write.value);
        }
    }
}
}  // namespace

NetworkTableView::NetworkTableView(OrvanescopeViewModel& vm, QWidget* parent) : QAbstractScrollArea(parent), vm_(vm) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(false);
    viewport()->setAutoFillBackground(false);
    // Clicks and Tab both focus the table; it outlines its current row rather than wearing a ring.
    setFocusPolicy(Qt::StrongFocus);
    setDrawsOwnFocus(this);
    // The layout has to exist before rebuildRows is first called, because sizing the scroll bars
    // reads `layout_`. The rows are still missing here, which updateScrollBars allows for.
    rebuildLayout();

    connect(&vm_, &OrvanescopeViewModel::columnPresetChanged, this, [this] {
        rebuildLayout();
        viewport()->update();
    });
    // All three signals change which rows exist or what their indexes mean, so each one rebuilds
    // the whole list.
    const auto rowsChanged = [this] {
        rebuildRows();
        viewport()->update();
    };
    connect(&vm_, &OrvanescopeViewModel::organizationModeChanged, this, rowsChanged);
    connect(&vm_, &OrvanescopeViewModel::groupedNetworksChanged, this, rowsChanged);
    connect(&vm_, &OrvanescopeViewModel::filteredAccessPointsChanged, this, rowsChanged);
    const auto selectionChanged = [this] {
        followSelection();
        viewport()->update();
    };
    connect(&vm_, &OrvanescopeViewModel::selectedAPIdChanged, this, selectionChanged);
    connect(&vm_, &OrvanescopeViewModel::selectedGroupIdChanged, this, selectionChanged);
    rebuildRows();
}

// The header and its divider take the content from 0 to this height; the first row starts here.
double NetworkTableView::rowsTop() { return TableMetrics::kHeaderHeight + TableMetrics::kDividerHeight; }

double NetworkTableView::contentWidth() const {
    // The cells' margins come on top of the layout's total width; the
    // scrolled width includes them so the last column is never cut off. The
    // layout is fitted to the viewport, so this only exceeds the view when the
    // columns' minimum widths do.
    return std::max(layout_->paddedWidth(), static_cast<double>(viewport()->width()));
}

double NetworkTableView::offeredWidth() const {
    // The whole width the window gives the table, scroll bar included: the
    // optional columns appear at the widths their thresholds name, not at the
    // viewport's width, which the vertical scroll bar changes as rows come and
    // go. The flexible columns share what the viewport leaves (rebuildLayout).
    return contentsRect().width();
}

// Setting the scroll ranges can show or hide a bar. That resizes the viewport and comes back here
// through resizeEvent, so the flexible columns are fitted to the new width.
void NetworkTableView::rebuildLayout() {
    layout_.emplace(TableColumnLayout::fitted(offeredWidth(), vm_.columnPreset(), viewport()->width()));
    updateScrollBars();
}

void NetworkTableView::rebuildRows() {
    rows_ = tableRows(vm_.organizationMode(), vm_.groupedNetworks(), vm_.filteredAccessPoints().size());
    rowTops_.clear();
    // There is one entry more than there are rows: the last is the bottom of the content, so row i
    // spans rowTops_[i] to rowTops_[i + 1]. If rows start at 25 and are 30 and 24 tall, the
    // entries are 25, 55 and 79.
    rowTops_.reserve(rows_.size() + 1);
    double y = rowsTop();
    for (const TableRow& row : rows_) {
        rowTops_.push_back(y);
        y += TableMetrics::rowHeight(row.kind);
    }
    rowTops_.push_back(y);
    updateScrollBars();
    // A scan rebuilds the rows: the current row stays on its network while it is shown.
    if (!current_ || !rowOf(*current_)) followSelection();
}

// Names a row by what it shows rather than by its position. The kind is part of the key, so an
// access point's row in the flat list and its row under a group count as different rows.
std::optional<NetworkTableView::RowKey> NetworkTableView::keyOf(std::size_t row) const {
    if (row >= rows_.size()) return std::nullopt;
    if (const NetworkGroup* group = groupOf(vm_, rows_[row])) return RowKey{TableRowKind::group, group->groupKey};
    if (const WiFiAccessPoint* ap = accessPointOf(vm_, rows_[row])) return RowKey{rows_[row].kind, ap->bssid};
    return std::nullopt;
}

// Gives the first match, or none when the keyed row is not listed at the moment.
std::optional<std::size_t> NetworkTableView::rowOf(const RowKey& key) const {
    // Compared in place: the focused table looks its current row up at every paint, over every row.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].kind != key.kind) continue;
        if (const NetworkGroup* group = groupOf(vm_, rows_[i])) {
            if (group->groupKey == key.id) return i;
        } else if (const WiFiAccessPoint* ap = accessPointOf(vm_, rows_[i]); ap != nullptr && ap->bssid == key.id) {
            return i;
        }
    }
    return std::nullopt;
}

QRectF NetworkTableView::focusOutline() const {
    // The current row across the visible width, or the whole view while there is none. The outline
    // starts after the row's colour bar, whose colour it would not always stand out from.
    const QRectF visible = QRectF(viewport()->rect());
    const auto current = currentRow();
    if (!current) return visible;
    const QRectF row = rowRect(*current);
    // Clipped to the view on both sides: scrolled sideways, the row's left edge is negative and
    // its right edge may lie far outside. The extra 1 puts the right side of the outline just past
    // the view's edge when the row goes on beyond it.
    return {QPointF(std::max(row.left() + TableColumnLayout::kColourBarWidth + 1, 0.0), row.top()),
            QPointF(std::min(row.right(), visible.right() + 1), row.bottom())};
}

std::optional<std::size_t> NetworkTableView::currentRow() const { return current_ ? rowOf(*current_) : std::nullopt; }

// A group row counts as selected by its own key alone; a selected member does not make it so.
bool NetworkTableView::showsSelection(std::size_t row) const {
    if (row >= rows_.size()) return false;
    if (const NetworkGroup* group = groupOf(vm_, rows_[row])) return vm_.selectedGroupId() == group->groupKey;
    const WiFiAccessPoint* ap = accessPointOf(vm_, rows_[row]);
    return ap != nullptr && vm_.selectedAPId() == ap->bssid;
}

// Moves the current row to the selection after a change made here or elsewhere. A current row that
// already shows the selection stays, so a row just chosen is not swapped for another that also
// matches.
void NetworkTableView::followSelection() {
    if (const auto row = currentRow(); row && showsSelection(*row)) return;
    const auto& ap = vm_.selectedAPId();
    const auto& groupId = vm_.selectedGroupId();
    // The selected access point's own row first, then the group row that stands for it, then the selected group.
    std::optional<std::size_t> found;
    // `holder` is the first group containing the selected access point, used when that access
    // point has no row of its own; `named` is the first row of the selected group.
    std::optional<std::size_t> holder;
    std::optional<std::size_t> named;
    for (std::size_t i = 0; i < rows_.size() && !found; ++i) {
        if (const NetworkGroup* group = groupOf(vm_, rows_[i])) {
            if (!named && groupId == group->groupKey) named = i;
            if (!holder && ap && std::any_of(group->accessPoints.begin(), group->accessPoints.end(),
                                             [&](const WiFiAccessPoint& member) { return member.bssid == *ap; })) {
                holder = i;
            }
        } else if (const WiFiAccessPoint* row = accessPointOf(vm_, rows_[i]); row && ap && row->bssid == *ap) {
            found = i;
        }
    }
    if (!found) found = holder ? holder : named;
    // With no match `current_` keeps its old key: currentRow gives none while that row is missing
    // and finds it again if it returns.
    if (found) current_ = keyOf(*found);
}

void NetworkTableView::updateScrollBars() {
    // The row tops are empty only until the constructor's first rebuildRows; the header alone then
    // gives the height.
    const int contentHeight = static_cast<int>(std::ceil(rowTops_.empty() ? rowsTop() : rowTops_.back()));
    // Sums of the column widths may exceed the view by a rounding error, which must not scroll.
    const int width = static_cast<int>(std::ceil(contentWidth() - 1e-6));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
    // The range is what does not fit: content 900 high in a view of 600 scrolls from 0 to 300.
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(static_cast<int>(TableMetrics::rowHeight(TableRowKind::standalone)));
}

// In viewport coordinates, with the scroll already taken off. `row` must be below rows_.size(), as
// the entry after it is read for the height.
QRectF NetworkTableView::rowRect(std::size_t row) const {
    const double dx = horizontalScrollBar()->value();
    const double dy = verticalScrollBar()->value();
    return {-dx, rowTops_[row] - dy, contentWidth(), rowTops_[row + 1] - rowTops_[row]};
}

void NetworkTableView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    rebuildLayout();
}

// Nothing is shifted on screen; paintEvent reads both scroll positions and draws the view anew.
void NetworkTableView::scrollContentsBy(int, int) { viewport()->update(); }

void NetworkTableView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    painter.fillRect(viewport()->rect(), qColor(Tint{NamedColor::controlBackground, 0.3}, pal));

    const TableColumnLayout& layout = *layout_;
    const double dx = horizontalScrollBar()->value();
    const double dy = verticalScrollBar()->value();
    const double width = contentWidth();
    TablePainter tablePainter(pal, fonts_);
    // The header is not pinned: it scrolls away with the rows, both ways.
    if (dy < rowsTop()) {
        painter.save();
        // Only the header needs the sideways shift, since rowRect already includes it for the
        // rows.
        painter.translate(-dx, 0);
        tablePainter.paintHeader(painter, layout, -dy, width);
        painter.fillRect(QRectF(0, TableMetrics::kHeaderHeight - dy, width, TableMetrics::kDividerHeight),
                         qColor(Tint{NamedColor::secondary, 0.3}, pal));
        painter.restore();
    }

    // Rows in view only: the first row whose bottom lies below the top edge.
    const double viewTop = dy;
    const double viewBottom = dy + viewport()->height();
    // The search skips the first entry, so it compares row bottoms. With tops 25, 55 and 79 and a
    // scroll of 60 it stops at 79, entry 2, and the loop starts one lower, at row 1. If no bottom
    // lies below the edge the start equals the row count and nothing is drawn.
    auto first = std::upper_bound(rowTops_.begin() + 1, rowTops_.end(), viewTop);
    const auto& selectedAP = vm_.selectedAPId();
    const auto& selectedGroup = vm_.selectedGroupId();
    for (auto index = static_cast<std::size_t>(first - rowTops_.begin() - 1); index < rows_.size(); ++index) {
        if (rowTops_[index] >= viewBottom) break;
        const TableRow& row = rows_[index];
        const QRectF rect = rowRect(index);
        // A row whose indexes no longer fit the lists gets neither pointer and leaves its space
        // blank.
        if (const NetworkGroup* group = groupOf(vm_, row)) {
            const bool selected = selectedGroup && *selectedGroup == group->groupKey;
            tablePainter.paintRow(painter, layout, groupRowLook(*group, selected), groupRowCells(*group, layout), rect);
        } else if (const WiFiAccessPoint* ap = accessPointOf(vm_, row)) {
            const bool selected = selectedAP && *selectedAP == ap->bssid;
            tablePainter.paintRow(painter, layout, accessPointRowLook(*ap, row.kind, selected),
                                  accessPointRowCells(*ap, row.kind, layout), rect);
        }
    }
    if (hasFocus()) {
        // Drawn after the rows so that none covers it, and without antialiasing so that its
        // straight lines stay sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawFocusRing(painter, focusOutline(), pal, 0);
    }
    fonts_.endPaint();
}

NetworkTableView::Hit NetworkTableView::hitTest(const QPoint& point) const {
    // The point comes in viewport coordinates; adding the scroll makes it comparable with the row
    // tops and column positions.
    const double x = point.x() + horizontalScrollBar()->value();
    const double y = point.y() + verticalScrollBar()->value();
    if (x < 0 || x >= contentWidth() || y < 0) return {};
    if (y < rowsTop()) return {Hit::Kind::header, 0};
    // A row includes its top edge but not its bottom: with tops 25, 55 and 79, y = 55 stops at
    // entry 2 and means row 1, while y = 79 reaches the end and hits nothing.
    auto it = std::upper_bound(rowTops_.begin(), rowTops_.end(), y);
    if (it == rowTops_.begin() || it == rowTops_.end()) return {};
    const auto index = static_cast<std::size_t>(it - rowTops_.begin() - 1);
    const TableRow& row = rows_[index];
    if (row.kind == TableRowKind::group) {
        const NetworkGroup* group = groupOf(vm_, row);
        const PlacedColumns placed = layout_->placedColumns();
        const double chevronLeft = placed.items().front().x;
        // The chevron zone is the start of the first column, and only in groups of two or more; in
        // a smaller group the same spot counts as the row.
        if (group && group->accessPoints.size() >= 2 && x >= chevronLeft &&
            x < chevronLeft + NameCell::kExpanderWidth) {
            return {Hit::Kind::chevron, index};
        }
    }
    return {Hit::Kind::row, index};
}

// The single way from input to the view model: a row hit writes the selection, a chevron hit
// toggles its group, and anything else is ignored.
void NetworkTableView::activate(const Hit& hit) {
    if (hit.kind != Hit::Kind::row && hit.kind != Hit::Kind::chevron) return;
    if (hit.row >= rows_.size()) return;
    // Copied, because the calls below can rebuild `rows_` through the view model's signals.
    const TableRow row = rows_[hit.row];
    // Set before the writes, while the index still fits the rows, and so that followSelection, run
    // by their signals, starts from the clicked row. A click on the chevron does not move the
    // current row by itself.
    if (hit.kind == Hit::Kind::row) current_ = keyOf(hit.row);
    if (const NetworkGroup* group = groupOf(vm_, row)) {
        // Copies: the writes below change the lists the pointer points into.
        if (hit.kind == Hit::Kind::chevron) {
            const std::string key = group->groupKey;
            vm_.toggleGroupExpansion(key);
        } else {
            applyWrites(vm_, groupRowClickWrites(*group));
        }
    } else if (const WiFiAccessPoint* ap = accessPointOf(vm_, row)) {
        applyWrites(vm_, accessPointRowClickWrites(*ap));
    }
}

// The keyboard's counterpart of a click, which also brings the row into view.
void NetworkTableView::chooseRow(std::size_t row) {
    if (row >= rows_.size()) return;
    activate({Hit::Kind::row, row});
    // Looked up again by key, because activating may have rebuilt the rows and `row` may now be
    // another one.
    if (const auto current = currentRow()) scrollToRow(*current);
    viewport()->update();
}

// Scrolls as little as needed and not at all for a row in full view. With a view 300 high scrolled
// to 100, a row ending at 500 moves the scroll to 200. Rounding down at the top and up at the
// bottom keeps fractional edges from being cut.
void NetworkTableView::scrollToRow(std::size_t row) {
    // The first row brings the header with it.
    const double top = row == 0 ? 0 : rowTops_[row];
    const double bottom = rowTops_[row + 1];
    QScrollBar* bar = verticalScrollBar();
    const int height = viewport()->height();
    if (top < bar->value()) {
        bar->setValue(static_cast<int>(std::floor(top)));
    } else if (bottom > bar->value() + height) {
        bar->setValue(static_cast<int>(std::ceil(bottom - height)));
    }
}

std::size_t NetworkTableView::rowAPageAway(std::size_t from, bool down) const {
    // A page is the rows the view shows, less one that stays in sight.
    const double page = std::max(TableMetrics::rowHeight(TableRowKind::group),
                                 viewport()->height() - TableMetrics::rowHeight(TableRowKind::group));
    // Needs at least one row, which keyPressEvent makes sure of.
    const std::size_t last = rows_.size() - 1;
    if (down) {
        // Moves one row at least, unless already at the end. With every row 30 tall and a view of
        // 120, a page is 90: from row 0 at 25, the row tops up to 115 qualify, which leads to row
        // 3.
        std::size_t to = std::min(from + 1, last);
        while (to < last && rowTops_[to + 1] <= rowTops_[from] + page) ++to;
        return to;
    }
    // The same upwards, stopping at row 0.
    std::size_t to = from > 0 ? from - 1 : 0;
    while (to > 0 && rowTops_[to - 1] >= rowTops_[from] - page) --to;
    return to;
}

void NetworkTableView::keyPressEvent(QKeyEvent* event) {
    // Shift and the keypad flag are left out, so they do not stop the keys below from working.
    // Chords with the other modifiers go to the base class.
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (rows_.empty() || chord != Qt::NoModifier) return QAbstractScrollArea::keyPressEvent(event);
    const std::size_t last = rows_.size() - 1;
    const auto current = currentRow();
    // Without a current row this is 0, so Space and Return choose the first row, as the arrow and
    // page keys do through their own tests.
    const std::size_t at = current.value_or(0);
    const TableRow row = rows_[at];
    const NetworkGroup* group = current ? groupOf(vm_, row) : nullptr;
    const bool expandable = group != nullptr && group->accessPoints.size() >= 2;
    switch (event->key()) {
        case Qt::Key_Down: return chooseRow(current ? std::min(at + 1, last) : 0);
        case Qt::Key_Up: return chooseRow(current && at > 0 ? at - 1 : 0);
        case Qt::Key_Home: return chooseRow(0);
        case Qt::Key_End: return chooseRow(last);
        case Qt::Key_PageDown: return chooseRow(current ? rowAPageAway(at, true) : 0);
        case Qt::Key_PageUp: return chooseRow(current ? rowAPageAway(at, false) : 0);
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return chooseRow(at);
        case Qt::Key_Left:
            // As in a tree: an open group closes, a member goes up to its group.
            if (expandable && group->isExpanded) {
                // Copied, since toggling changes the list that `group` points into.
                const std::string key = group->groupKey;
                return vm_.toggleGroupExpansion(key);
            }
            if (current && row.kind == TableRowKind::child) {
                // Members are listed below their group, so the nearest group row above is the
                // parent.
                std::size_t parent = at;
                while (parent > 0 && rows_[parent].kind != TableRowKind::group) --parent;
                return chooseRow(parent);
            }
            // Nothing is left to close, but the key is used up here so that the table does not
            // scroll sideways instead.
            if (current && row.kind == TableRowKind::group) return;
            break;
        case Qt::Key_Right:
            // A closed group opens; an open one goes down to its first member.
            if (expandable && !group->isExpanded) {
                const std::string key = group->groupKey;
                return vm_.toggleGroupExpansion(key);
            }
            // The first member of an open group is the very next row.
            if (expandable) return chooseRow(std::min(at + 1, last));
            // Members and groups with nothing to open use up the key too; in the flat list it goes
            // on to scroll sideways.
            if (current && row.kind != TableRowKind::standalone) return;
            break;
        default: break;
    }
    // Sideways in the flat list, and every other key, as any scroll area takes them.
    QAbstractScrollArea::keyPressEvent(event);
}

// The current row's outline is painted only with focus, so gaining or losing it has to repaint the
// viewport.
void NetworkTableView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void NetworkTableView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void NetworkTableView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    // A press is only remembered; the release decides whether it was a click.
    pressed_ = hitTest(event->position().toPoint());
}

void NetworkTableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QAbstractScrollArea::mouseReleaseEvent(event);
    const Hit pressed = *pressed_;
    // Forgotten before anything is activated, so one press can lead to one click at most.
    pressed_.reset();
    const Hit released = hitTest(event->position().toPoint());
    // Letting go on another row, or moving between a chevron and its row, cancels the click.
    if (released.kind == pressed.kind && released.row == pressed.row) activate(released);
}

void NetworkTableView::wheelEvent(QWheelEvent* event) {
    // Most mice have no sideways wheel: Shift turns the wheel sideways.
    if (event->modifiers() & Qt::ShiftModifier) {
        const QPoint delta = event->angleDelta();
        // The turn may already arrive on the sideways axis while Shift is held, so that axis is
        // tried first.
        const int steps = delta.x() != 0 ? delta.x() : delta.y();
        QScrollBar* bar = horizontalScrollBar();
        // One wheel notch is 120 units: with a single step of 20 that makes 120 * 20 * 3 / 120 =
        // 60 pixels. Multiplying first keeps fine wheels working, as a turn of 15 still moves 7. A
        // positive turn scrolls left.
        bar->setValue(bar->value() - steps * bar->singleStep() * 3 / 120);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// Tries in order: the heading's tip over the header, the full text of a cut cell, then the badge's
// tip in the load column. None means that there is nothing to show at this point.
std::optional<QString> NetworkTableView::toolTipAt(const QPoint& point) const {
    const Hit hit = hitTest(point);
    const double x = point.x() + horizontalScrollBar()->value();
    const PlacedColumns placed = layout_->placedColumns();
    auto columnAt = [&]() -> std::optional<PlacedColumn> {
        for (const PlacedColumn& column : placed) {
            // Columns include their left edge but not their right, so neighbours do not both
            // match, and a point outside them all has no tip.
            if (x >= column.x && x < column.x + column.width) return column;
        }
        return std::nullopt;
    };
    const auto column = columnAt();
    if (!column) return std::nullopt;
    if (hit.kind == Hit::Kind::header) {
        const std::string_view tip = headerTooltip(column->column);
        if (!tip.empty()) return toQString(tip);
        return std::nullopt;
    }
    // Past this line the hit carries a valid row index, which a miss does not; a chevron gets no
    // tip.
    if (hit.kind != Hit::Kind::row) return std::nullopt;
    const TableRow& row = rows_[hit.row];
    // A name, vendor or other announced value cut in its cell shows whole.
    std::optional<TableCell> cell;
    if (const NetworkGroup* group = groupOf(vm_, row)) {
        cell = groupCell(*group, column->column, *layout_);
    } else if (const WiFiAccessPoint* ap = accessPointOf(vm_, row)) {
        cell = accessPointCell(*ap, row.kind, column->column, *layout_);
    }
    if (cell) {
        if (const auto whole = cutOutsideText(*cell, column->width)) return plainToolTip(toQString(*whole));
    }
    if (column->column != TableColumn::bssLoad) return std::nullopt;
    std::optional<int> utilization;
    if (const NetworkGroup* group = groupOf(vm_, row)) {
        utilization = group->avgUtilization();
    } else if (const WiFiAccessPoint* ap = accessPointOf(vm_, row)) {
        utilization = ap->utilization;
    } else {
        return std::nullopt;
    }
    const UtilizationBadge badge = utilizationBadge(utilization);
    // The badge's tip answers over the first 16 units of the column, not over the rest of the
    // cell.
    if (badge.tooltip.empty() || x >= column->x + 16) return std::nullopt;
    return toQString(badge.tooltip);
}

// Tool tip requests are tried first; all other events must reach the base class, which hands the
// viewport's paint, mouse and wheel events to the handlers above.
bool NetworkTableView::viewportEvent(QEvent* event) {
    if (answerToolTip(event, viewport(), [this](const QPoint& point) { return toolTipAt(point); })) return true;
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace orvanescope
