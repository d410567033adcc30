#include "views/inspect/SpectrumChartView.hpp"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/InspectWidgets.hpp"

namespace orvanescope {

SpectrumChartView::SpectrumChartView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setPalette(darkSurfacePalette(palette()));
    for (auto signal : {&OrvanescopeViewModel::filteredAccessPointsChanged,
                        &OrvanescopeViewModel::selectedAccessPointChanged, &OrvanescopeViewModel::selectedAPIdChanged}) {
        connect(&vm_, signal, this, qOverload<>(&QWidget::update));
    }
}

std::optional<int> SpectrumChartView::selectedChannelIn(WiFiBand band) const {
    const std::optional<WiFiAccessPoint> selected = vm_.selectedAccessPoint();
    if (!selected || selected->band != band) return std::nullopt;
    return selected->channel;
}

std::optional<std::string> SpectrumChartView::accessPointAt(QPointF point) const {
    const auto shapes = currentShapes();
    const auto hit = spectrumHitTest(shapes, currentBaseline(), {point.x(), point.y()});
    if (!hit) return std::nullopt;
    return shapes[*hit].bssid;
}

void SpectrumChartView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? accessPointAt(event->position()) : std::nullopt;
    event->accept();
}

void SpectrumChartView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<std::string> pressed = std::exchange(pressed_, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed || accessPointAt(event->position()) != pressed) return;
    const auto& list = vm_.filteredAccessPoints();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const WiFiAccessPoint& ap) { return ap.bssid == *pressed; });
    // Writes selectedAPId, then selectedGroupId (the display name).
    if (found != list.end()) vm_.selectAccessPoint(*found);
}

}  // namespace orvanescope
