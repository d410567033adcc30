#pragma once
// The text styles the views use, in logical pixels, and the icon font.

#include <QFont>

namespace orvanescope::typography {

enum class Style { largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption, caption2 };

int pixelSize(Style style);
QFont font(Style style, QFont::Weight weight = QFont::Normal);
QFont monospaced(Style style, QFont::Weight weight = QFont::Normal);
// A system font of `pixels` size.
QFont systemFont(int pixels, QFont::Weight weight = QFont::Normal);
// The Material Icons font at `pixels` size; glyphs are addressed by ligature names.
QFont iconFont(int pixels);

}  // namespace orvanescope::typography
