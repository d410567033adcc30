#pragma once
// The table of networks: one painted scroll area whose header scrolls with the
// rows. Only the rows in view are painted; clicks are hit-tested to a group
// row, its chevron or an access-point row, and write the selection (or the
// group's expansion) to the view model. The keyboard moves a current row as a
// click would choose it (arrows, Home, End, Page Up and Down; Left and Right
// collapse and expand a group); the focused table outlines that row.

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

    // The row the keyboard moves from: the one last clicked or chosen with a key, else the one
    // the selection shows. It is kept by identity, so it stays on its network across scans.
    std::optional<std::size_t> currentRow() const;
    // Where the focused table draws its outline, in viewport coordinates.
    QRectF focusOutline() const;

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void rebuildLayout();
    void rebuildRows();
    void updateScrollBars();
    void activate(const Hit& hit);
    // What identifies a row across rebuilds: a group's key, or an access point's BSSID.
    struct RowKey {
        TableRowKind kind = TableRowKind::standalone;
        std::string id;
        friend bool operator==(const RowKey&, const RowKey&) = default;
    };
    std::optional<RowKey> keyOf(std::size_t row) const;
    std::optional<std::size_t> rowOf(const RowKey& key) const;
    // Whether the row shows the current selection.
    bool showsSelection(std::size_t row) const;
    // Moves the current row to the one that shows the selection, unless it shows it already.
    void followSelection();
    // Makes `row` current, chooses it as a click does and scrolls it into view.
    void chooseRow(std::size_t row);
    void scrollToRow(std::size_t row);
    // The row a page away from the current one, up or down.
    std::size_t rowAPageAway(std::size_t from, bool down) const;
    // Top of the first row in content coordinates.
    static double rowsTop();

    OrvanescopeViewModel& vm_;
    std::optional<TableColumnLayout> layout_;
    std::vector<TableRow> rows_;
    std::vector<double> rowTops_;  // content coordinates, one more than rows_ (the end)
    std::optional<Hit> pressed_;
    std::optional<RowKey> current_;
    FontCache fonts_;  // fonts and metrics by text look, made once
};

}  // namespace orvanescope
