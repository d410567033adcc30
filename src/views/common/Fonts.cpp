/*
 * Turns the core's text looks into Qt fonts. Each font built here takes its first family from one
 * lookup, done on the first request and then kept, so a QApplication must exist by then.
 */
#include "views/common/Fonts.hpp"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace orvanescope {

namespace {

constexpr double kApplicationFontSize = 13;

// Looked up once: the font database does not change while the program runs.
QString resolvedFamily(const char* wanted, QFontDatabase::SystemFont fallback) {
    const QString family = QString::fromLatin1(wanted);
    if (QFontDatabase::hasFamily(family)) return family;
    return QFontDatabase::systemFont(fallback).family();
}

}  // namespace

QFont::Weight qWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular: return QFont::Normal;
        case FontWeight::medium: return QFont::Medium;
        case FontWeight::semibold: return QFont::DemiBold;
        case FontWeight::bold: return QFont::Bold;
    }
    return QFont::Normal;
}

QString interfaceFontFamily(bool monospaced) {
    // Both families are resolved on the first call, whichever is asked for; later calls only pick
    // one.
    static const QString sans = resolvedFamily(kInterfaceFontFamily, QFontDatabase::GeneralFont);
    static const QString mono = resolvedFamily(kMonospacedFontFamily, QFontDatabase::FixedFont);
    return monospaced ? mono : sans;
}

QFont systemFont(double pixelSize, FontWeight weight, bool monospaced, bool italic) {
    QFont font;
    font.setFamilies({interfaceFontFamily(monospaced), QString::fromLatin1(kEmojiFontFamily)});
    if (monospaced) font.setStyleHint(QFont::Monospace);
    // Qt rejects a pixel size of zero or less, hence the floor of 1. Fractions round to the
    // nearest whole pixel, halves upwards: 12.5 gives 13 and 0.2 gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(qWeight(weight));
    font.setItalic(italic);
    return font;
}

QFont fontFor(const TextLook& look) { return systemFont(look.size, look.weight, look.monospaced, look.italic); }

void applyInterfaceFont() { QApplication::setFont(systemFont(kApplicationFontSize)); }

}  // namespace orvanescope
