#include "views/inspect/SpectrumTrapezoidView.hpp"

#include <QPainter>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"

namespace orvanescope {

SpectrumTrapezoidView::SpectrumTrapezoidView(OrvanescopeViewModel& vm, QWidget* parent)
    : SpectrumChartView(vm, parent) {}

std::vector<SpectrumAccessPointShape> SpectrumTrapezoidView::currentShapes() const {
    return rfTrapezoids(spectrumTrapezoidLayout(width(), height()), vm_.filteredAccessPoints(), vm_.selectedAPId());
}

double SpectrumTrapezoidView::currentBaseline() const { return spectrumTrapezoidLayout(width(), height()).baseline; }

void SpectrumTrapezoidView::paintEvent(QPaintEvent*) {
    const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(width(), height());
    QPainter painter(this);
    paintChartScene(painter,
                    spectrumTrapezoidScene(layout, currentShapes(), selectedChannelIn(WiFiBand::five), qtChartMetrics()),
                    palette());
}

}  // namespace orvanescope
