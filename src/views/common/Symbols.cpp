/*
 * Turns symbol names into glyphs of an icon font and draws them with a painter or into an icon. A
 * name is looked up in the table, the font family is found once on first use, and the glyph is
 * drawn as one character of text. If either the name or the font is missing, drawing leaves the
 * target untouched. symbolFont and symbolExtent round the size alike, so the box matches the em of
 * the font.
 */
#include "views/common/Symbols.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <cmath>
#include <mutex>

#include "views/common/Palette.hpp"

namespace orvanescope {

namespace {
// Sorted by symbol name.
constexpr std::array<SymbolGlyph, 50> kGlyphs{{
    {"antenna.radiowaves.left.and.right", "cell_tower", 0xebba},
    {"antenna.radiowaves.left.and.right.slash", "portable_wifi_off", 0xe0ce},
    {"arrow.clockwise", "refresh", 0xe5d5},
    {"arrow.down.doc", "file_download", 0xe2c4},
    {"arrow.right", "arrow_forward", 0xe5c8},
    {"arrow.triangle.swap", "swap_horiz", 0xe8d4},
    {"arrow.up.forward.app", "open_in_new", 0xe89e},
    {"bolt.fill", "bolt", 0xea0b},
    {"camera.fill", "photo_camera", 0xe412},
    {"cellularbars", "signal_cellular_alt", 0xe202},
    {"chart.xyaxis.line", "show_chart", 0xe6e1},
    {"checkmark", "check", 0xe5ca},
    {"checkmark.seal.fill", "verified", 0xef76},
    {"checkmark.shield", "verified_user", 0xe8e8},
    {"chevron.down", "expand_more", 0xe5cf},
    {"chevron.right", "chevron_right", 0xe5cc},
    {"chevron.up.chevron.down", "unfold_more", 0xe5d7},
    {"circle.slash", "block", 0xe14b},
    {"clock.arrow.2.circlepath", "update", 0xe923},
    {"clock.arrow.circlepath", "history", 0xe889},
    {"cursorarrow.click.2", "ads_click", 0xe762},
    {"doc.badge.gearshape", "settings_applications", 0xe8b9},
    {"doc.on.doc", "content_copy", 0xe14d},
    {"dot.radiowaves.left.and.right", "sensors", 0xe51e},
    {"equal.circle", "drag_handle", 0xe25d},
    {"exclamationmark.triangle.fill", "warning", 0xe002},
    {"info.circle", "info_outline", 0xe88f},
    {"list.bullet.indent", "format_indent_increase", 0xe23e},
    {"list.bullet.rectangle", "article", 0xef42},
    {"list.dash", "list", 0xe896},
    {"location.slash.fill", "location_off", 0xe0c7},
    {"lock.fill", "lock", 0xe897},
    {"magnifyingglass", "search", 0xe8b6},
    {"minus.circle.fill", "remove_circle", 0xe15c},
    {"note.text", "sticky_note_2", 0xf1fc},
    {"pause.fill", "pause", 0xe034},
    {"play.fill", "play_arrow", 0xe037},
    {"plus.circle.fill", "add_circle", 0xe147},
    {"sidebar.leading", "vertical_split", 0xe949},
    {"sidebar.trailing", "view_sidebar", 0xf114},
    {"square.and.arrow.up", "ios_share", 0xe6b8},
    {"tablecells", "table_view", 0xf1be},
    {"tablecells.badge.ellipsis", "view_column", 0xe8ec},
    {"tag.fill", "sell", 0xf05b},
    {"wand.and.stars", "auto_fix_high", 0xe663},
    {"waveform.path", "graphic_eq", 0xe1b8},
    {"waveform.path.ecg", "monitor_heart", 0xeaa2},
    {"wifi", "wifi", 0xe63e},
    {"xmark.circle.fill", "cancel", 0xe5c9},
    {"xmark.octagon.fill", "dangerous", 0xe99a},
}};

// Material Icons glyphs fill about four fifths of their em square; a symbol
// of size s is drawn on an em of s × kEmScale so it reads as large as text of
// that size.
constexpr double kEmScale = 1.25;

// Tried in this order; the first file that loads and yields a family wins.
constexpr std::array<const char*, 3> kFontFiles{
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/opentype/material-design-icons-iconfont/MaterialIcons-Regular.otf",
    "/usr/local/share/fonts/MaterialIcons-Regular.ttf",
};

// The first call settles the answer for the whole process, failure included: an empty family stays
// empty even if the font is installed later. Qt's font database needs the application object, so
// that must exist before this is called.
const QString& iconFamily() {
    static QString family;
    static std::once_flag once;
    std::call_once(once, [] {
        // Installed fonts first, then the package's file directly (an
        // offscreen or sandboxed process may not see the font configuration).
        for (const QString& name : QFontDatabase::families()) {
            if (name == QLatin1String("Material Icons")) {
                family = name;
                return;
            }
        }
        for (const char* path : kFontFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
            // A negative id means the file is absent or not a readable font; the next path is
            // tried.
            if (id < 0) continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) {
                family = families.front();
                return;
            }
        }
    });
    return family;
}
}  // namespace

// The view points into a constant with static lifetime, so callers may keep it.
std::span<const SymbolGlyph> symbolGlyphTable() { return kGlyphs; }

std::optional<char32_t> symbolCodePoint(std::string_view symbol) {
    // A linear search, so a lookup does not depend on the order of the table.
    for (const SymbolGlyph& glyph : kGlyphs) {
        if (glyph.symbol == symbol) return glyph.codePoint;
    }
    return std::nullopt;
}

bool symbolFontAvailable() { return !iconFamily().isEmpty(); }

QFont symbolFont(double size) {
    QFont font(iconFamily());
    // Size 14 gives 17.5 and is rounded to 18. The lower bound matters for tiny sizes, since Qt
    // rejects a pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * kEmScale))));
    // Without merging, a glyph missing from this font is not borrowed from another one, where the
    // same code point could show something unrelated.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Must keep the same scale, rounding and lower bound as symbolFont, or glyphs would no longer fit
// the square reserved for them.
double symbolExtent(double size) { return std::max(1.0, std::round(size * kEmScale)); }

void drawSymbol(QPainter& painter, const QRectF& box, std::string_view symbol, double size, const QColor& color,
                Qt::Alignment alignment) {
    const auto codePoint = symbolCodePoint(symbol);
    if (!codePoint || !symbolFontAvailable()) return;
    const char32_t text[] = {*codePoint};
    // The caller's font and pen come back with restore, so symbols can be drawn in the middle of
    // other painting.
    painter.save();
    painter.setFont(symbolFont(size));
    painter.setPen(color);
    // The array has no terminating zero, so the length of 1 has to be passed.
    painter.drawText(box, static_cast<int>(alignment), QString::fromUcs4(text, 1));
    painter.restore();
}

void drawSymbol(QPainter& painter, const QRectF& box, const Symbol& symbol, const QPalette& palette,
                Qt::Alignment alignment) {
    drawSymbol(painter, box, symbol.name, symbol.size, qColor(symbol.color, palette), alignment);
}

// The colour is baked into the pixels, so an icon has to be made again when its colour should
// change. An unknown name gives a fully transparent icon.
QIcon symbolIcon(std::string_view symbol, double size, const QColor& color) {
    const double extent = symbolExtent(size);
    // Without an application object the icon is made at a ratio of 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Size 14 has an extent of 18: at a ratio of 1.5 that is 27 device pixels, at 1.25 it is 22.5,
    // rounded up to 23 so the edge is not cut.
    QPixmap pixmap(static_cast<int>(std::ceil(extent * ratio)), static_cast<int>(std::ceil(extent * ratio)));
    // Set before the painter is opened, so that drawing below is in logical units and the box of
    // one extent spans the pixmap.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, which would show around the glyph.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSymbol(painter, QRectF(0, 0, extent, extent), symbol, size, color);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace orvanescope
