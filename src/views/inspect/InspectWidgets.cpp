#include "views/inspect/InspectWidgets.hpp"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {

QPalette darkSurfacePalette(const QPalette& base) {
    QPalette palette = base;
    const QColor text(235, 235, 235);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(30, 30, 30));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, QColor(44, 44, 46));
        palette.setColor(group, QPalette::AlternateBase, QColor(52, 52, 54));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, QColor(58, 58, 60));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(44, 44, 46));
    return palette;
}

QImage transparentImageFor(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void copyLayerInto(QImage& picture, const QImage& frame) {
    if (picture.size() == frame.size() && picture.format() == frame.format() && !picture.isNull()) {
        picture.setDevicePixelRatio(frame.devicePixelRatio());
        std::memcpy(picture.bits(), frame.constBits(), static_cast<std::size_t>(frame.sizeInBytes()));
    } else {
        picture = frame.copy();
    }
}

bool changesChartLook(const QEvent& event) {
    return event.type() == QEvent::PaletteChange || event.type() == QEvent::FontChange ||
           event.type() == QEvent::StyleChange;
}

SymbolView::SymbolView(std::string symbol, double size, Tint color, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), size_(size), color_(color) {
    const int side = static_cast<int>(std::ceil(symbolExtent(size_)));
    setFixedSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSymbol(painter, QRectF(rect()), symbol_, size_, qColor(color_, palette()));
}

QWidget* makeCenteredPrompt(std::string_view symbol, std::string_view text, QWidget* parent) {
    auto* prompt = new QWidget(parent);
    auto* column = new QVBoxLayout(prompt);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolView(std::string(symbol), 32, {NamedColor::secondary}, prompt), 0, Qt::AlignHCenter);
    auto* label = makePlainLabel(toQString(text), systemFont(12), {NamedColor::secondary}, prompt);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The whole width, the text centred in it: a label placed by alignment would get one line's height.
    column->addWidget(label);
    column->addStretch(1);
    return prompt;
}

}  // namespace orvanescope
