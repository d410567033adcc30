/*
 * Builds labels that show their text literally, and recolours a widget's text through its own
 * palette, keeping the palette's other roles.
 */
#include "views/common/PlainLabel.hpp"

#include <QPalette>

#include "views/common/Palette.hpp"

namespace orvanescope {

QLabel* makePlainLabel(const QString& text, const QFont& font, Tint color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    setTextTint(label, color);
    return label;
}

void setTextTint(QWidget* widget, Tint color) {
    QPalette palette = widget->palette();
    const QColor shade = qColor(color, palette);
    // Labels draw with WindowText and editors with Text, so both roles get the shade.
    palette.setColor(QPalette::WindowText, shade);
    palette.setColor(QPalette::Text, shade);
    widget->setPalette(palette);
}

}  // namespace orvanescope
