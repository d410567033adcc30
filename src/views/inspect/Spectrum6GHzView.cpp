#include "views/inspect/Spectrum6GHzView.hpp"

#include <QPainter>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"

namespace orvanescope {

Spectrum6GHzView::Spectrum6GHzView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    connect(&vm_, &OrvanescopeViewModel::filteredAccessPointsChanged, this, qOverload<>(&QWidget::update));
}

void Spectrum6GHzView::paintEvent(QPaintEvent*) {
    const Spectrum6GHzLayout layout = spectrum6GHzLayout(width(), height());
    QPainter painter(this);
    paintChartScene(painter,
                    spectrum6GHzScene(layout, showsSpectrum6EmptyState(vm_.filteredAccessPoints()), qtChartMetrics()));
}

}  // namespace orvanescope
