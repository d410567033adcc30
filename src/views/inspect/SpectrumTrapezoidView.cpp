/*
 * Answers the base class's drawing hooks by rebuilding the layout from the widget's present width
 * and height on each call, so no geometry is stored here and shapes, baseline and scenes agree
 * while the size stays the same.
 */
#include "views/inspect/SpectrumTrapezoidView.hpp"

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"

namespace orvanescope {

SpectrumTrapezoidView::SpectrumTrapezoidView(OrvanescopeViewModel& vm, QWidget* parent)
    : SpectrumChartView(vm, parent) {}

std::vector<SpectrumAccessPointShape> SpectrumTrapezoidView::currentShapes() const {
    return rfTrapezoids(spectrumTrapezoidLayout(width(), height()), vm_.filteredAccessPoints(), vm_.selectedAPId());
}

double SpectrumTrapezoidView::currentBaseline() const { return spectrumTrapezoidLayout(width(), height()).baseline; }

NameScale SpectrumTrapezoidView::currentNameScale() const { return nameScale(spectrumTrapezoidLayout(width(), height())); }

// Must read nothing from vm_: the base class redraws this layer only for a new size, so data used
// here would go stale.
ChartScene SpectrumTrapezoidView::frameScene() const {
    return spectrumTrapezoidFrame(spectrumTrapezoidLayout(width(), height()), qtChartMetrics());
}

ChartScene SpectrumTrapezoidView::contentScene(const std::vector<SpectrumAccessPointShape>& shapes) const {
    // A selection in the 2.4 GHz band yields no channel here, so only a 5 GHz one is passed on.
    return spectrumTrapezoidContent(spectrumTrapezoidLayout(width(), height()), shapes, selectedChannelIn(WiFiBand::five),
                                    qtChartMetrics());
}

}  // namespace orvanescope
