#pragma once
// What the two spectrum charts share: one trapezoid per access point of their
// band that a click selects for the whole window (like a button: pressed and
// released over the same shape), and a repaint whenever the filtered list or
// the selection changes.

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

class OrvanescopeViewModel;

class SpectrumChartView : public QWidget {
    Q_OBJECT
public:
    explicit SpectrumChartView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

protected:
    // The shapes as the chart draws them now, in drawing order, and the
    // baseline they stand on.
    virtual std::vector<SpectrumAccessPointShape> currentShapes() const = 0;
    virtual double currentBaseline() const = 0;

    // The channel of the window's selected access point (its fallback
    // included) when it is in `band`: an axis highlights only its own band.
    std::optional<int> selectedChannelIn(WiFiBand band) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    OrvanescopeViewModel& vm_;

private:
    // The BSSID of the topmost access point under a point.
    std::optional<std::string> accessPointAt(QPointF point) const;

    std::optional<std::string> pressed_;
};

}  // namespace orvanescope
