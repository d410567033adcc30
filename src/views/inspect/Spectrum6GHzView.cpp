#include "views/inspect/Spectrum6GHzView.hpp"

#include <QPainter>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"

namespace orvanescope {

Spectrum6GHzView::Spectrum6GHzView(OrvanescopeViewModel& vm, QWidget* parent) : SpectrumChartView(vm, parent) {}

std::vector<SpectrumAccessPointShape> Spectrum6GHzView::currentShapes() const {
    return spectrum6Shapes(spectrum6GHzLayout(width(), height()), vm_.filteredAccessPoints(), vm_.selectedAPId());
}

double Spectrum6GHzView::currentBaseline() const { return spectrum6GHzLayout(width(), height()).baseline; }

void Spectrum6GHzView::paintEvent(QPaintEvent*) {
    const Spectrum6GHzLayout layout = spectrum6GHzLayout(width(), height());
    const bool showsEmptyState = showsSpectrum6EmptyState(vm_.filteredAccessPoints());
    QPainter painter(this);
    paintChartScene(painter,
                    spectrum6GHzScene(layout, currentShapes(), selectedChannelIn(WiFiBand::six), showsEmptyState,
                                      qtChartMetrics()),
                    palette());
}

}  // namespace orvanescope
