#include "views/common/ProminentButton.hpp"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "core/wifi/Color.hpp"
#include "views/common/Palette.hpp"

namespace orvanescope {

namespace {

constexpr double kCornerRadius = 4;
// A little over the minimum: the fill is rounded to 8 bits per channel when it is drawn.
constexpr double kFillContrast = ProminentButton::kMinimumContrast + 0.05;
// A disabled fill is the enabled one at this opacity over the window.
constexpr double kDisabledFillOpacity = 0.35;
constexpr double kDisabledTextOpacity = 0.5;

QColor blended(const QColor& over, const QColor& under, double opacity) {
    const auto mix = [&](double a, double b) { return static_cast<float>(b + (a - b) * opacity); };
    return QColor::fromRgbF(mix(over.redF(), under.redF()), mix(over.greenF(), under.greenF()),
                            mix(over.blueF(), under.blueF()));
}

}  // namespace

ProminentButton::ProminentButton(QWidget* parent) : QPushButton(parent) { syncTextColor(); }

QColor ProminentButton::fillColor() const {
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = palette().color(QPalette::Active, QPalette::HighlightedText);
    const Color fill = fillWithContrast(toColor(accent), toColor(text), kFillContrast);
    QColor enabled = qColor(fill);
    if (!isEnabled()) return blended(enabled, palette().color(QPalette::Active, QPalette::Window), kDisabledFillOpacity);
    if (isDown() || isChecked()) {
        // Pressed moves on the way the contrast grows: darker under light text, lighter under dark.
        enabled = qColor(fillWithContrast(fill, toColor(text), contrastRatio(fill, toColor(text)) + 1.5));
    }
    return enabled;
}

void ProminentButton::syncTextColor() {
    // The symbol icons take the button text colour when they are made.
    QPalette own = palette();
    const QColor text = own.color(QPalette::Active, QPalette::HighlightedText);
    if (own.color(QPalette::ButtonText) == text) return;
    own.setColor(QPalette::ButtonText, text);
    setPalette(own);
}

void ProminentButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) syncTextColor();
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, fillColor());
    // The focus shows as the application's ring around the button, outside the fill.

    // The style lays out the symbol and the text as on any push button, in this button's text colour.
    // Disabled, both fade together: the style's own disabled symbol would be a grey of its palette.
    option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Active, QPalette::HighlightedText));
    if (!isEnabled()) {
        option.state |= QStyle::State_Enabled;
        painter.setOpacity(kDisabledTextOpacity);
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

}  // namespace orvanescope
