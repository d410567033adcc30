#pragma once
// Fonts for the core's text looks. Sizes are logical pixels, set as pixel
// sizes: a point size would grow with the screen's dots per inch and break
// every fixed column width.

#include <QFont>

#include "core/browser/TableCells.hpp"

namespace orvanescope {

QFont systemFont(double pixelSize, FontWeight weight = FontWeight::regular, bool monospaced = false,
                 bool italic = false);
QFont fontFor(const TextLook& look);
QFont::Weight qWeight(FontWeight weight);

}  // namespace orvanescope
