/*
 * Maps text styles to pixel sizes and builds fonts from the desktop's general and fixed families.
 * Sizes are in pixels, so they replace whatever size the desktop font brings along.
 */
#include "views/common/Typography.hpp"

#include <QFontDatabase>
#include <QString>

namespace orvanescope::typography {

int pixelSize(Style style) {
    switch (style) {
        case Style::largeTitle: return 26;
        case Style::title: return 22;
        case Style::title2: return 17;
        case Style::title3: return 15;
        case Style::headline: return 13;
        case Style::body: return 13;
        case Style::callout: return 12;
        case Style::subheadline: return 11;
        case Style::footnote: return 10;
        case Style::caption: return 10;
        case Style::caption2: return 10;
    }
    // Reached just for a value outside the enumerators, which gets the body size.
    return 13;
}

QFont systemFont(int pixels, QFont::Weight weight) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

QFont font(Style style, QFont::Weight weight) {
    // A headline asked for at normal weight becomes demi-bold; another weight is kept, so Bold
    // stays Bold. The monospaced variant has no such rule.
    return systemFont(pixelSize(style), style == Style::headline && weight == QFont::Normal ? QFont::DemiBold : weight);
}

QFont monospaced(Style style, QFont::Weight weight) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(pixelSize(style));
    f.setWeight(weight);
    return f;
}

QFont iconFont(int pixels) {
    // Loaded once, on the first call; later calls just set the size. If the file cannot be loaded,
    // the list of families is empty and the font is requested by name, which works where it is
    // installed.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.front();
    }();
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

}  // namespace orvanescope::typography
