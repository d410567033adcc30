#pragma once
// Fonts for the core's text looks. Sizes are logical pixels, set as pixel
// sizes: a point size would grow with the screen's dots per inch and break
// every fixed column width.
//
// The layouts' fixed widths were drawn for a narrow system font. Debian's
// default (DejaVu Sans) is about a seventh wider and cuts titles such as
// "Annotations" or "Country Code" in their columns, so the interface asks for
// Liberation Sans by name (fonts-liberation2): narrow enough for every frame,
// and hinted TrueType outlines that paint as fast as the default (the narrow
// OpenType CFF candidates cost about 40 % more per table repaint); Liberation
// Mono from the same package sets the figures in monospace. When either is
// missing the system's font of that kind stands in. Both name the colour
// emoji font as their second family: left to fontconfig's fallback, an emoji
// comes out monochrome or as an empty box.

#include <QFont>
#include <QString>

#include "core/browser/TableCells.hpp"

namespace orvanescope {

inline constexpr const char* kInterfaceFontFamily = "Liberation Sans";
inline constexpr const char* kMonospacedFontFamily = "Liberation Mono";
// Second to either family (fonts-noto-color-emoji).
inline constexpr const char* kEmojiFontFamily = "Noto Color Emoji";

QFont systemFont(double pixelSize, FontWeight weight = FontWeight::regular, bool monospaced = false,
                 bool italic = false);
QFont fontFor(const TextLook& look);
QFont::Weight qWeight(FontWeight weight);

// The family the interface draws in: the chosen one when installed, else the system's.
QString interfaceFontFamily(bool monospaced = false);

// Makes the application's default font (the one of widgets that set none:
// check boxes, group titles, push buttons, menus) the interface font at 13 px.
void applyInterfaceFont();

}  // namespace orvanescope
