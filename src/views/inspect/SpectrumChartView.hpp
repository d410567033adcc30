#pragma once
// What the two spectrum charts share: one trapezoid per access point of their
// band that a click selects for the whole window (like a button: pressed and
// released over the same shape), and painting that costs little when nothing
// changed. The layers that depend on the size alone are drawn once per size
// into an image; the axes and the access points over them once per change of
// the filtered list or the selection into the picture that every paint then
// only copies (an expose or a hover redraws nothing).

#include <QImage>
#include <QWidget>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/inspect/ChartScene.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "views/inspect/ChartScenePainter.hpp"

namespace orvanescope {

class OrvanescopeViewModel;

class SpectrumChartView : public QWidget {
    Q_OBJECT
public:
    explicit SpectrumChartView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    // What the names of the last picture leave for the next: which are drawn,
    // at what level and in what order (the next picture keeps them steady).
    const NameLabelMemory& nameMemory() const { return names_; }
    // The BSSIDs whose names the last picture shows.
    std::unordered_set<std::string> namedAccessPoints() const;

protected:
    // The shapes of the current data at the current size, in drawing order,
    // and the baseline they stand on.
    virtual std::vector<SpectrumAccessPointShape> currentShapes() const = 0;
    virtual double currentBaseline() const = 0;
    virtual NameScale currentNameScale() const = 0;
    // The layers of the size alone, and what goes over them.
    virtual ChartScene frameScene() const = 0;
    virtual ChartScene contentScene(const std::vector<SpectrumAccessPointShape>& shapes) const = 0;

    // The channel of the window's selected access point (its fallback
    // included) when it is in `band`: an axis highlights only its own band.
    std::optional<int> selectedChannelIn(WiFiBand band) const;

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    OrvanescopeViewModel& vm_;

private:
    void contentChanged();
    // The current shapes with their names placed after those of the last
    // picture, and what they leave for the next.
    std::vector<SpectrumAccessPointShape> placedShapes(NameLabelMemory* memory = nullptr) const;
    // The shapes as last painted, or afresh when the picture is out of date.
    std::vector<SpectrumAccessPointShape> shapesNow() const;
    // The BSSID of the topmost access point under a point.
    std::optional<std::string> accessPointAt(QPointF point) const;

    std::optional<std::string> pressed_;

    QSize paintedSize_;
    qreal paintedRatio_ = 0;
    QImage frame_;
    QImage picture_;
    bool contentValid_ = false;
    std::vector<SpectrumAccessPointShape> shapes_;
    NameLabelMemory names_;  // the names of picture_
    ChartTextCache texts_;
    std::vector<ElidedText> frameCuts_;    // the texts cut in frame_
    std::vector<ElidedText> contentCuts_;  // those cut in picture_ over it
};

}  // namespace orvanescope
