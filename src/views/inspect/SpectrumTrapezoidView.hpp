#pragma once
// The lower pane's spectrum chart of the 2.4 and 5 GHz bands: one trapezoid per
// filtered access point; a click on one selects it for the whole window. The
// widget asks the chart geometry what to draw whenever its data or size changes.

#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "views/inspect/SpectrumChartView.hpp"

namespace orvanescope {

class SpectrumTrapezoidView : public SpectrumChartView {
    Q_OBJECT
public:
    static constexpr const auto& dbmLevels = kSpectrumDbmLevels;
    static constexpr const auto& channels24 = kSpectrumChannels24;
    static constexpr const auto& channels5 = kSpectrumChannels5;

    explicit SpectrumTrapezoidView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

protected:
    std::vector<SpectrumAccessPointShape> currentShapes() const override;
    double currentBaseline() const override;
    NameScale currentNameScale() const override;
    ChartScene frameScene() const override;
    ChartScene contentScene(const std::vector<SpectrumAccessPointShape>& shapes) const override;
};

}  // namespace orvanescope
