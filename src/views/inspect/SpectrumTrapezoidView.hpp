#pragma once
// The lower pane's spectrum chart of the 2.4 and 5 GHz bands: one trapezoid per
// filtered access point; a click on one selects it for the whole window. The
// widget keeps no state: it asks the chart geometry what to draw on each paint.

#include <QWidget>

#include <optional>
#include <string>

#include "core/inspect/SpectrumTrapezoidChart.hpp"

namespace orvanescope {

class OrvanescopeViewModel;

class SpectrumTrapezoidView : public QWidget {
    Q_OBJECT
public:
    static constexpr const auto& dbmLevels = kSpectrumDbmLevels;
    static constexpr const auto& channels24 = kSpectrumChannels24;
    static constexpr const auto& channels5 = kSpectrumChannels5;

    explicit SpectrumTrapezoidView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The BSSID of the topmost access point under a point.
    std::optional<std::string> accessPointAt(QPointF point) const;

    OrvanescopeViewModel& vm_;
    std::optional<std::string> pressed_;  // like a button: release over the same shape to select
};

}  // namespace orvanescope
