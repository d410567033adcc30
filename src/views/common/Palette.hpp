#pragma once
// The one table from the core's colour names to real colours. Named colours
// have a light and a dark value, picked by the lightness of the palette's
// window colour; the semantic colours come from the Qt palette itself.

#include <QColor>
#include <QPalette>

#include "core/wifi/Color.hpp"

namespace orvanescope {

// True when the palette's window colour is dark.
bool isDarkPalette(const QPalette& palette);

// The application palette is used when none is given.
QColor qColor(NamedColor color, const QPalette& palette);
QColor qColor(NamedColor color);
// The named colour with the tint's opacity applied to it as a whole.
QColor qColor(Tint tint, const QPalette& palette);
QColor qColor(Tint tint);
QColor qColor(const Color& color);
// The core's form of a colour, opacity included.
Color toColor(const QColor& color);

}  // namespace orvanescope
