#pragma once
// Labels for text that may come from outside (beacons, files, the user):
// never read as rich text, drawn in one of the palette's named colours.

#include <QLabel>
#include <QString>

#include <string_view>

#include "core/wifi/Color.hpp"
#include "views/common/QtText.hpp"

namespace orvanescope {

QLabel* makePlainLabel(const QString& text, const QFont& font, Tint color, QWidget* parent);
inline QLabel* makePlainLabel(std::string_view text, const QFont& font, Tint color, QWidget* parent) {
    return makePlainLabel(toQString(text), font, color, parent);
}

// The colour a label's (or an editor's) text is drawn in.
void setTextTint(QWidget* widget, Tint color);

}  // namespace orvanescope
