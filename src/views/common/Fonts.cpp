#include "views/common/Fonts.hpp"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace orvanescope {

QFont::Weight qWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular: return QFont::Normal;
        case FontWeight::medium: return QFont::Medium;
        case FontWeight::semibold: return QFont::DemiBold;
        case FontWeight::bold: return QFont::Bold;
    }
    return QFont::Normal;
}

QFont systemFont(double pixelSize, FontWeight weight, bool monospaced, bool italic) {
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                            : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(qWeight(weight));
    font.setItalic(italic);
    return font;
}

QFont fontFor(const TextLook& look) { return systemFont(look.size, look.weight, look.monospaced, look.italic); }

}  // namespace orvanescope
