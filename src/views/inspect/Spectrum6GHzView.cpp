#include "views/inspect/Spectrum6GHzView.hpp"

#include <QPainter>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"
#include "views/inspect/InspectWidgets.hpp"

namespace orvanescope {

Spectrum6GHzView::Spectrum6GHzView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setPalette(darkSurfacePalette(palette()));
    connect(&vm_, &OrvanescopeViewModel::filteredAccessPointsChanged, this, qOverload<>(&QWidget::update));
}

void Spectrum6GHzView::paintEvent(QPaintEvent*) {
    const Spectrum6GHzLayout layout = spectrum6GHzLayout(width(), height());
    QPainter painter(this);
    const bool showsEmptyState = showsSpectrum6EmptyState(vm_.filteredAccessPoints());
    paintChartScene(painter, spectrum6GHzScene(layout, showsEmptyState, qtChartMetrics()), palette());
}

}  // namespace orvanescope
