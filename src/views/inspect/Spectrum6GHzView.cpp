/*
 * Supplies the 6 GHz answers to the questions SpectrumChartView asks while it paints and tests
 * clicks. Each override works out the layout afresh from the widget's current size, so shapes,
 * baseline and scenes agree as long as the size stays the same.
 */
#include "views/inspect/Spectrum6GHzView.hpp"

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"

namespace orvanescope {

Spectrum6GHzView::Spectrum6GHzView(OrvanescopeViewModel& vm, QWidget* parent) : SpectrumChartView(vm, parent) {}

std::vector<SpectrumAccessPointShape> Spectrum6GHzView::currentShapes() const {
    return spectrum6Shapes(spectrum6GHzLayout(width(), height()), vm_.filteredAccessPoints(), vm_.selectedAPId());
}

double Spectrum6GHzView::currentBaseline() const { return spectrum6GHzLayout(width(), height()).baseline; }

NameScale Spectrum6GHzView::currentNameScale() const { return nameScale(spectrum6GHzLayout(width(), height())); }

ChartScene Spectrum6GHzView::frameScene() const {
    return spectrum6GHzFrame(spectrum6GHzLayout(width(), height()), qtChartMetrics());
}

// Draws the shapes handed in rather than asking currentShapes() again, because the base class has
// placed their name labels.
ChartScene Spectrum6GHzView::contentScene(const std::vector<SpectrumAccessPointShape>& shapes) const {
    return spectrum6GHzContent(spectrum6GHzLayout(width(), height()), shapes, selectedChannelIn(WiFiBand::six),
                               showsSpectrum6EmptyState(vm_.filteredAccessPoints()), qtChartMetrics());
}

}  // namespace orvanescope
