#include "views/inspect/SpectrumTrapezoidView.hpp"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/ChartScenePainter.hpp"
#include "views/inspect/InspectWidgets.hpp"

namespace orvanescope {

SpectrumTrapezoidView::SpectrumTrapezoidView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setPalette(darkSurfacePalette(palette()));
    for (auto signal : {&OrvanescopeViewModel::filteredAccessPointsChanged,
                        &OrvanescopeViewModel::selectedAccessPointChanged, &OrvanescopeViewModel::selectedAPIdChanged}) {
        connect(&vm_, signal, this, qOverload<>(&QWidget::update));
    }
}

void SpectrumTrapezoidView::paintEvent(QPaintEvent*) {
    const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(width(), height());
    const auto shapes = rfTrapezoids(layout, vm_.filteredAccessPoints(), vm_.selectedAPId());
    const std::optional<WiFiAccessPoint> selected = vm_.selectedAccessPoint();
    const std::optional<int> selectedChannel = selected ? std::optional<int>(selected->channel) : std::nullopt;
    QPainter painter(this);
    paintChartScene(painter, spectrumTrapezoidScene(layout, shapes, selectedChannel, qtChartMetrics()), palette());
}

std::optional<std::string> SpectrumTrapezoidView::accessPointAt(QPointF point) const {
    const SpectrumTrapezoidLayout layout = spectrumTrapezoidLayout(width(), height());
    const auto shapes = rfTrapezoids(layout, vm_.filteredAccessPoints(), vm_.selectedAPId());
    const auto hit = spectrumHitTest(shapes, layout, {point.x(), point.y()});
    if (!hit) return std::nullopt;
    return shapes[*hit].bssid;
}

void SpectrumTrapezoidView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? accessPointAt(event->position()) : std::nullopt;
    event->accept();
}

void SpectrumTrapezoidView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<std::string> pressed = std::exchange(pressed_, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed || accessPointAt(event->position()) != pressed) return;
    const auto& list = vm_.filteredAccessPoints();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const WiFiAccessPoint& ap) { return ap.bssid == *pressed; });
    // Writes selectedAPId, then selectedGroupId (the display name).
    if (found != list.end()) vm_.selectAccessPoint(*found);
}

}  // namespace orvanescope
