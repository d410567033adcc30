/*
 * Paints a spectrum chart from scenes its subclasses supply and turns clicks into selections. View
 * model signals only mark the content stale; the next paint places the shapes, draws them over a
 * copy of the cached frame and keeps them, so that a click is tested against what is on screen.
 */
#include "views/inspect/SpectrumChartView.hpp"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/DetailPaneWidgets.hpp"

namespace orvanescope {

SpectrumChartView::SpectrumChartView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setPalette(darkSurfacePalette(palette()));
    for (auto signal : {&OrvanescopeViewModel::filteredAccessPointsChanged,
                        &OrvanescopeViewModel::selectedAccessPointChanged, &OrvanescopeViewModel::selectedAPIdChanged}) {
        connect(&vm_, signal, this, &SpectrumChartView::contentChanged);
    }
}

void SpectrumChartView::contentChanged() {
    contentValid_ = false;
    update();
}

std::optional<int> SpectrumChartView::selectedChannelIn(WiFiBand band) const {
    const std::optional<WiFiAccessPoint> selected = vm_.selectedAccessPoint();
    if (!selected || selected->band != band) return std::nullopt;
    return selected->channel;
}

void SpectrumChartView::changeEvent(QEvent* event) {
    if (changesChartLook(*event)) {
        // No widget has the size of a default QSize, so this forces the frame and the content to
        // be redrawn.
        paintedSize_ = {};
        texts_.clear();
        update();
    }
    QWidget::changeEvent(event);
}

void SpectrumChartView::paintEvent(QPaintEvent*) {
    if (size() != paintedSize_ || devicePixelRatioF() != paintedRatio_) {
        paintedSize_ = size();
        paintedRatio_ = devicePixelRatioF();
        frame_ = transparentImageFor(*this);
        QPainter painter(&frame_);
        // Empties whatever cuts texts_ still holds, so that frameCuts_ gets the frame's alone.
        texts_.takeCuts();
        paintChartScene(painter, frameScene(), palette(), &texts_);
        frameCuts_ = texts_.takeCuts();
        contentValid_ = false;
    }
    if (!contentValid_) {
        // The new names are collected apart, because placedShapes() reads the previous ones in
        // names_ while it fills these.
        NameLabelMemory names;
        shapes_ = placedShapes(&names);
        names_ = std::move(names);
        copyLayerInto(picture_, frame_);
        QPainter painter(&picture_);
        paintChartScene(painter, contentScene(shapes_), palette(), &texts_);
        contentCuts_ = texts_.takeCuts();
        contentValid_ = true;
    }
    // Reported on every paint, also when the cached picture is reused, hence the two stored lists.
    for (const auto* cuts : {&frameCuts_, &contentCuts_}) {
        for (const ElidedText& cut : *cuts) reportElision(this, cut.text, cut.source);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
}

std::unordered_set<std::string> SpectrumChartView::namedAccessPoints() const {
    std::unordered_set<std::string> named;
    for (const auto& entry : names_.names) named.insert(entry.first);
    return named;
}

std::vector<SpectrumAccessPointShape> SpectrumChartView::placedShapes(NameLabelMemory* memory) const {
    std::vector<SpectrumAccessPointShape> shapes = currentShapes();
    NameLabelMemory placed = placeNameLabels(shapes, qtChartMetrics(), currentNameScale(), names_);
    if (memory != nullptr) *memory = std::move(placed);
    return shapes;
}

// The kept shapes count only for the size they were laid out at; after a resize not yet painted
// they are worked out anew.
std::vector<SpectrumAccessPointShape> SpectrumChartView::shapesNow() const {
    if (contentValid_ && size() == paintedSize_) return shapes_;
    return placedShapes();
}

std::optional<std::string> SpectrumChartView::accessPointAt(QPointF point) const {
    const auto shapes = shapesNow();
    const auto hit = spectrumHitTest(shapes, currentBaseline(), {point.x(), point.y()});
    if (!hit) return std::nullopt;
    return shapes[*hit].bssid;
}

void SpectrumChartView::mousePressEvent(QMouseEvent* event) {
    // Any other button, or a press on empty space, clears the remembered access point.
    pressed_ = event->button() == Qt::LeftButton ? accessPointAt(event->position()) : std::nullopt;
    event->accept();
}

void SpectrumChartView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<std::string> pressed = std::exchange(pressed_, std::nullopt);
    // A click counts only if it ends on the access point where it began: pressing on one and
    // releasing on another selects neither.
    if (event->button() != Qt::LeftButton || !pressed || accessPointAt(event->position()) != pressed) return;
    const auto& list = vm_.filteredAccessPoints();
    // The press kept only the BSSID, and the list may have changed since, so the entry is looked
    // up again and may be gone.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const WiFiAccessPoint& ap) { return ap.bssid == *pressed; });
    // Writes selectedAPId, then selectedGroupId (the display name).
    if (found != list.end()) vm_.selectAccessPoint(*found);
}

}  // namespace orvanescope
