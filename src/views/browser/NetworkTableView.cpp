#include "views/browser/NetworkTableView.hpp"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/OrvanescopeViewModel.hpp"
#include "core/browser/TableCells.hpp"
#include "views/browser/TablePainter.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"

namespace orvanescope {

namespace {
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

const NetworkGroup* groupOf(const OrvanescopeViewModel& vm, const TableRow& row) {
    const auto& groups = vm.groupedNetworks();
    return row.kind == TableRowKind::group && row.group < groups.size() ? &groups[row.group] : nullptr;
}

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
    rebuildLayout();

    connect(&vm_, &OrvanescopeViewModel::columnPresetChanged, this, [this] {
        rebuildLayout();
        viewport()->update();
    });
    const auto rowsChanged = [this] {
        rebuildRows();
        viewport()->update();
    };
    connect(&vm_, &OrvanescopeViewModel::organizationModeChanged, this, rowsChanged);
    connect(&vm_, &OrvanescopeViewModel::groupedNetworksChanged, this, rowsChanged);
    connect(&vm_, &OrvanescopeViewModel::filteredAccessPointsChanged, this, rowsChanged);
    connect(&vm_, &OrvanescopeViewModel::selectedAPIdChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&vm_, &OrvanescopeViewModel::selectedGroupIdChanged, viewport(), qOverload<>(&QWidget::update));
    rebuildRows();
}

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

void NetworkTableView::rebuildLayout() {
    layout_.emplace(TableColumnLayout::fitted(offeredWidth(), vm_.columnPreset(), viewport()->width()));
    updateScrollBars();
}

void NetworkTableView::rebuildRows() {
    rows_ = tableRows(vm_.organizationMode(), vm_.groupedNetworks(), vm_.filteredAccessPoints().size());
    rowTops_.clear();
    rowTops_.reserve(rows_.size() + 1);
    double y = rowsTop();
    for (const TableRow& row : rows_) {
        rowTops_.push_back(y);
        y += TableMetrics::rowHeight(row.kind);
    }
    rowTops_.push_back(y);
    updateScrollBars();
}

void NetworkTableView::updateScrollBars() {
    const int contentHeight = static_cast<int>(std::ceil(rowTops_.empty() ? rowsTop() : rowTops_.back()));
    // Sums of the column widths may exceed the view by a rounding error, which must not scroll.
    const int width = static_cast<int>(std::ceil(contentWidth() - 1e-6));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(static_cast<int>(TableMetrics::rowHeight(TableRowKind::standalone)));
}

QRectF NetworkTableView::rowRect(std::size_t row) const {
    const double dx = horizontalScrollBar()->value();
    const double dy = verticalScrollBar()->value();
    return {-dx, rowTops_[row] - dy, contentWidth(), rowTops_[row + 1] - rowTops_[row]};
}

void NetworkTableView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    rebuildLayout();
}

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
        painter.translate(-dx, 0);
        tablePainter.paintHeader(painter, layout, -dy, width);
        painter.fillRect(QRectF(0, TableMetrics::kHeaderHeight - dy, width, TableMetrics::kDividerHeight),
                         qColor(Tint{NamedColor::secondary, 0.3}, pal));
        painter.restore();
    }

    // Rows in view only: the first row whose bottom lies below the top edge.
    const double viewTop = dy;
    const double viewBottom = dy + viewport()->height();
    auto first = std::upper_bound(rowTops_.begin() + 1, rowTops_.end(), viewTop);
    const auto& selectedAP = vm_.selectedAPId();
    const auto& selectedGroup = vm_.selectedGroupId();
    for (auto index = static_cast<std::size_t>(first - rowTops_.begin() - 1); index < rows_.size(); ++index) {
        if (rowTops_[index] >= viewBottom) break;
        const TableRow& row = rows_[index];
        const QRectF rect = rowRect(index);
        if (const NetworkGroup* group = groupOf(vm_, row)) {
            const bool selected = selectedGroup && *selectedGroup == group->groupKey;
            tablePainter.paintRow(painter, layout, groupRowLook(*group, selected), groupRowCells(*group, layout), rect);
        } else if (const WiFiAccessPoint* ap = accessPointOf(vm_, row)) {
            const bool selected = selectedAP && *selectedAP == ap->bssid;
            tablePainter.paintRow(painter, layout, accessPointRowLook(*ap, row.kind, selected),
                                  accessPointRowCells(*ap, row.kind, layout), rect);
        }
    }
    fonts_.endPaint();
}

NetworkTableView::Hit NetworkTableView::hitTest(const QPoint& point) const {
    const double x = point.x() + horizontalScrollBar()->value();
    const double y = point.y() + verticalScrollBar()->value();
    if (x < 0 || x >= contentWidth() || y < 0) return {};
    if (y < rowsTop()) return {Hit::Kind::header, 0};
    auto it = std::upper_bound(rowTops_.begin(), rowTops_.end(), y);
    if (it == rowTops_.begin() || it == rowTops_.end()) return {};
    const auto index = static_cast<std::size_t>(it - rowTops_.begin() - 1);
    const TableRow& row = rows_[index];
    if (row.kind == TableRowKind::group) {
        const NetworkGroup* group = groupOf(vm_, row);
        const PlacedColumns placed = layout_->placedColumns();
        const double chevronLeft = placed.items().front().x;
        if (group && group->accessPoints.size() >= 2 && x >= chevronLeft &&
            x < chevronLeft + NameCell::kExpanderWidth) {
            return {Hit::Kind::chevron, index};
        }
    }
    return {Hit::Kind::row, index};
}

void NetworkTableView::activate(const Hit& hit) {
    if (hit.kind != Hit::Kind::row && hit.kind != Hit::Kind::chevron) return;
    if (hit.row >= rows_.size()) return;
    const TableRow row = rows_[hit.row];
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

void NetworkTableView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    pressed_ = hitTest(event->position().toPoint());
}

void NetworkTableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QAbstractScrollArea::mouseReleaseEvent(event);
    const Hit pressed = *pressed_;
    pressed_.reset();
    const Hit released = hitTest(event->position().toPoint());
    if (released.kind == pressed.kind && released.row == pressed.row) activate(released);
}

void NetworkTableView::wheelEvent(QWheelEvent* event) {
    // Most mice have no sideways wheel: Shift turns the wheel sideways.
    if (event->modifiers() & Qt::ShiftModifier) {
        const QPoint delta = event->angleDelta();
        const int steps = delta.x() != 0 ? delta.x() : delta.y();
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() - steps * bar->singleStep() * 3 / 120);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

std::optional<QString> NetworkTableView::toolTipAt(const QPoint& point) const {
    const Hit hit = hitTest(point);
    const double x = point.x() + horizontalScrollBar()->value();
    const PlacedColumns placed = layout_->placedColumns();
    auto columnAt = [&]() -> std::optional<PlacedColumn> {
        for (const PlacedColumn& column : placed) {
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
    if (badge.tooltip.empty() || x >= column->x + 16) return std::nullopt;
    return toQString(badge.tooltip);
}

bool NetworkTableView::viewportEvent(QEvent* event) {
    if (answerToolTip(event, viewport(), [this](const QPoint& point) { return toolTipAt(point); })) return true;
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace orvanescope
