/*
 * Paints a rounded background and outline from optional tints, and thin divider lines. Colours are
 * resolved against the widget's palette at each paint, so a palette change needs no stored colour
 * to be renewed. The setters store their value and schedule a repaint.
 */
#include "views/common/RoundedPanel.hpp"

#include <QPainter>

#include "views/common/Palette.hpp"

namespace orvanescope {

namespace {
class Divider : public QWidget {
public:
    Divider(Qt::Orientation orientation, int length, QWidget* parent) : QWidget(parent) {
        if (orientation == Qt::Vertical) {
            setFixedSize(1, length);
        } else {
            // The length is not used here: the layout decides the width, and the height stays at
            // one pixel.
            setFixedHeight(1);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), qColor(Tint{NamedColor::secondary, 0.35}, palette()));
    }
};
}  // namespace

RoundedPanel::RoundedPanel(std::optional<Tint> background, double cornerRadius, QWidget* parent)
    : QWidget(parent), background_(background), cornerRadius_(cornerRadius) {}

void RoundedPanel::setCapsule(bool capsule) {
    capsule_ = capsule;
    update();
}

void RoundedPanel::setOutline(std::optional<Tint> outline) {
    outline_ = outline;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    // A capsule's ends are half circles: a panel 20 high gets a radius of 10, whatever the corner
    // radius says.
    const double radius = capsule_ ? box.height() / 2 : cornerRadius_;
    if (background_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(*background_, palette()));
        painter.drawRoundedRect(box, radius, radius);
    }
    if (outline_) {
        painter.setPen(QPen(qColor(*outline_, palette()), 1));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the inset of half a pixel keeps the line inside: for a
        // width of 40 the path runs from 0.5 to 39.5 and the line covers 0 to 40.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

QWidget* makeVerticalDivider(int height, QWidget* parent) { return new Divider(Qt::Vertical, height, parent); }
QWidget* makeHorizontalDivider(QWidget* parent) { return new Divider(Qt::Horizontal, 0, parent); }

}  // namespace orvanescope
