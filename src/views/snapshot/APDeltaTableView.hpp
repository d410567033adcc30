#pragma once
// The access-point delta table of the compare sheet: a header row and one
// painted row per delta. Only the rows inside the exposed area are drawn, so
// long comparisons stay cheap.

#include <QWidget>

#include <optional>
#include <vector>

#include "core/snapshot/WiFiSnapshotDiff.hpp"

namespace orvanescope {

class APDeltaTableView : public QWidget {
    Q_OBJECT
public:
    explicit APDeltaTableView(QWidget* parent = nullptr);

    void setDeltas(std::vector<WiFiSnapshotDiff::APDelta> deltas);
    const std::vector<WiFiSnapshotDiff::APDelta>& deltas() const { return deltas_; }

    static QString emptyText();
    int headerHeight() const;
    int rowHeight() const;
    // The whole SSID, BSSID or vendor under a point where it is cut.
    std::optional<QString> toolTipAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int contentHeight() const;
    std::vector<WiFiSnapshotDiff::APDelta> deltas_;
};

}  // namespace orvanescope
