#pragma once
// Icons by system symbol name, drawn from the Material Icons font in any colour.
// One table maps each symbol name the views use to a glyph of that font.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>

#include <optional>
#include <span>
#include <string_view>

#include "core/browser/TableCells.hpp"

class QPainter;

namespace orvanescope {

struct SymbolGlyph {
    std::string_view symbol;    // system symbol name, e.g. "lock.fill"
    std::string_view material;  // the Material Icons name, e.g. "lock"
    char32_t codePoint;
};

std::span<const SymbolGlyph> symbolGlyphTable();
// The glyph of a symbol name; none for a name the table lacks.
std::optional<char32_t> symbolCodePoint(std::string_view symbol);

// True once the icon font was found and loaded.
bool symbolFontAvailable();
// The icon font for a symbol of the given size (logical pixels).
QFont symbolFont(double size);
// The side of the square a symbol of the given size takes.
double symbolExtent(double size);

// Draws the symbol centred in `box` (or aligned as given). Unknown names and a
// missing font draw nothing.
void drawSymbol(QPainter& painter, const QRectF& box, std::string_view symbol, double size, const QColor& color,
                Qt::Alignment alignment = Qt::AlignCenter);
void drawSymbol(QPainter& painter, const QRectF& box, const Symbol& symbol, const QPalette& palette,
                Qt::Alignment alignment = Qt::AlignCenter);

// A pixmap icon of the symbol for buttons.
QIcon symbolIcon(std::string_view symbol, double size, const QColor& color);

}  // namespace orvanescope
