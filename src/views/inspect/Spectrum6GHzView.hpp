#pragma once
// The lower pane's 6 GHz spectrum chart: its sub-band header, the dBm grid,
// the channel axis and one trapezoid per filtered 6 GHz access point (a click
// selects it), with a message while the filtered list holds none.

#include "core/inspect/Spectrum6GHzChart.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "views/inspect/SpectrumChartView.hpp"

namespace orvanescope {

class Spectrum6GHzView : public SpectrumChartView {
    Q_OBJECT
public:
    static constexpr const auto& dbmLevels = kSpectrumDbmLevels;
    static constexpr const auto& channels6 = kSpectrumChannels6;

    explicit Spectrum6GHzView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

protected:
    std::vector<SpectrumAccessPointShape> currentShapes() const override;
    double currentBaseline() const override;
    NameScale currentNameScale() const override;
    ChartScene frameScene() const override;
    ChartScene contentScene(const std::vector<SpectrumAccessPointShape>& shapes) const override;
};

}  // namespace orvanescope
