#pragma once
// The table of networks: one painted scroll area whose header scrolls with the
// rows. Only the rows in view are painted; clicks are hit-tested to a group
// row, its chevron or an access-point row, and write the selection (or the
// group's expansion) to the view model.

#include <QAbstractScrollArea>

#include <optional>
#include <string>
#include <vector>

#include "core/browser/TableColumnLayout.hpp"
#include "core/browser/TableRows.hpp"
#include "views/browser/TablePainter.hpp"

namespace orvanescope {

class OrvanescopeViewModel;

class NetworkTableView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit NetworkTableView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    struct Hit {
        enum class Kind { none, header, row, chevron };
        Kind kind = Kind::none;
        std::size_t row = 0;  // index into rows()
    };
    // `point` in viewport coordinates.
    Hit hitTest(const QPoint& point) const;

    const TableColumnLayout& columnLayout() const { return *layout_; }
    const std::vector<TableRow>& rows() const { return rows_; }
    // The viewport rectangle of a row (it may lie outside the visible part).
    QRectF rowRect(std::size_t row) const;
    // The width of the scrolled content.
    double contentWidth() const;
    // The tooltip at a viewport point: the "Max Rate" title, or the dash of a
    // missing BSS Load.
    std::optional<QString> toolTipAt(const QPoint& point) const;

    QSize sizeHint() const override { return {900, 400}; }
    // The width the column layout is built for.
    double offeredWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuildLayout();
    void rebuildRows();
    void updateScrollBars();
    void activate(const Hit& hit);
    // Top of the first row in content coordinates.
    static double rowsTop();

    OrvanescopeViewModel& vm_;
    std::optional<TableColumnLayout> layout_;
    std::vector<TableRow> rows_;
    std::vector<double> rowTops_;  // content coordinates, one more than rows_ (the end)
    std::optional<Hit> pressed_;
    FontCache fonts_;  // fonts and metrics by text look, made once
};

}  // namespace orvanescope
