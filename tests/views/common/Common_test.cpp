/*
 * Checks the shared look of the views by what ends up on screen: symbols and text are painted into
 * small images whose pixels are counted, and glyph indexes are read back to find characters that
 * no font covers. The colour tests build their own light and dark palettes, so the results don't
 * depend on the desktop theme. The last test puts a pill into a real row and counts the layout
 * requests that reach that row. Most of the tests take their fonts from systemFont() or
 * symbolFont(), so they depend on the installed font families.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "support/QtApp.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/Symbols.hpp"

namespace orvanescope {
namespace {

class CommonViewsTest : public ::testing::Test {
protected:
    // Qt needs its application object before fonts and widgets are used, so this runs ahead of
    // each test body.
    void SetUp() override { testing::ensureQtApp(); }
};

TEST_F(CommonViewsTest, EverySymbolHasAGlyphInTheIconFont) {
    // Qt silently substitutes another family for a missing one, and the raw font would still be
    // valid. Stopping here keeps the glyph checks below from judging the wrong font.
    ASSERT_TRUE(symbolFontAvailable());
    const QRawFont raw = QRawFont::fromFont(symbolFont(20));
    ASSERT_TRUE(raw.isValid());
    std::set<std::string_view> names;
    for (const SymbolGlyph& glyph : symbolGlyphTable()) {
        // insert() reports false in second for a name already in the set, so a symbol listed twice
        // in the table fails here.
        EXPECT_TRUE(names.insert(glyph.symbol).second) << glyph.symbol;
        // Asks the raw font itself, without Qt's fallback to other families, so a code point
        // missing from the icon font can't be hidden by a different font.
        EXPECT_TRUE(raw.supportsCharacter(static_cast<uint>(glyph.codePoint))) << glyph.symbol << " " << glyph.material;
    }
    // Every symbol the browser's cells and chips name.
    for (const char* name : {"wifi", "chevron.down", "chevron.right", "tag.fill", "lock.fill", "circle.slash",
                             "antenna.radiowaves.left.and.right", "bolt.fill", "waveform.path", "cellularbars",
                             "tablecells", "chevron.up.chevron.down", "list.bullet.indent", "list.dash",
                             "magnifyingglass", "xmark.circle.fill", "camera.fill", "location.slash.fill",
                             "dot.radiowaves.left.and.right", "sidebar.leading", "sidebar.trailing", "play.fill",
                             "pause.fill", "arrow.clockwise", "wand.and.stars", "square.and.arrow.up",
                             "clock.arrow.2.circlepath", "checkmark.seal.fill", "exclamationmark.triangle.fill",
                             "xmark.octagon.fill", "list.bullet.rectangle", "waveform.path.ecg", "note.text"}) {
        EXPECT_TRUE(symbolCodePoint(name)) << name;
    }
    // An unknown name must give an empty result rather than some default glyph.
    EXPECT_FALSE(symbolCodePoint("no.such.symbol"));
}

TEST_F(CommonViewsTest, SymbolsAreDrawnInTheirColour) {
    // The canvas starts fully transparent, so a pixel with alpha above 0 is one that a draw call
    // touched.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawSymbol(painter, QRectF(0, 0, 40, 40), "lock.fill", 24, QColor(255, 0, 0));
    // The unknown name gets green on purpose: if anything at all were drawn for it, the green
    // would be counted in other and fail the test.
    drawSymbol(painter, QRectF(0, 0, 40, 40), "no.such.symbol", 24, QColor(0, 255, 0));
    painter.end();
    int red = 0, other = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // pixelColor() undoes the premultiplication, so a half-covered edge pixel stored as
            // (128, 0, 0) with alpha 128 reads back as full red and still counts as red.
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) continue;
            (c.red() > 0 && c.green() == 0 && c.blue() == 0) ? ++red : ++other;
        }
    }
    // More than 40 of the 1600 pixels must be red, which rules out a stray dot or an empty glyph
    // without fixing the exact shape.
    EXPECT_GT(red, 40);
    EXPECT_EQ(other, 0);
}

TEST_F(CommonViewsTest, PaletteFollowsWindowLightness) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    light.setColor(QPalette::Highlight, QColor(10, 20, 200));
    light.setColor(QPalette::Base, QColor(255, 255, 255));
    // Copied from the light palette, so Highlight and Base stay light and just the window and its
    // text differ. Window lightness, 236 against 30, is what the two isDarkPalette() checks tell
    // apart.
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255));
    EXPECT_FALSE(isDarkPalette(light));
    EXPECT_TRUE(isDarkPalette(dark));
    // The same name gives a different blue in each palette, while primary, accent and the
    // background names further down come straight from palette roles.
    EXPECT_EQ(qColor(NamedColor::blue, light), QColor(0x00, 0x7A, 0xFF));
    EXPECT_EQ(qColor(NamedColor::blue, dark), QColor(0x0A, 0x84, 0xFF));
    EXPECT_EQ(qColor(NamedColor::gray, light), QColor(0x8E, 0x8E, 0x93));
    EXPECT_EQ(qColor(NamedColor::primary, dark), QColor(255, 255, 255));
    EXPECT_EQ(qColor(NamedColor::accent, light), QColor(10, 20, 200));
    EXPECT_EQ(qColor(NamedColor::controlBackground, light), QColor(255, 255, 255));
    EXPECT_EQ(qColor(NamedColor::windowBackground, dark), QColor(30, 30, 30));
    EXPECT_LT(qColor(NamedColor::secondary, light).alphaF(), 1.0);
    // The tint's opacity becomes the colour's alpha. The tolerance allows for alpha being stored
    // as an integer, which can't hold every fraction exactly.
    EXPECT_NEAR(qColor(Tint{NamedColor::accent, 0.25}, light).alphaF(), 0.25, 0.01);
    EXPECT_NEAR(qColor(Tint{NamedColor::red, 3.0}, light).alphaF(), 1.0, 0.001);  // clamped
    // Hex pairs are read as red, green, blue: FF is 255, 95 is 149 and 00 is 0.
    EXPECT_EQ(qColor(Color::fromHex("#FF9500")), QColor(255, 149, 0));
    for (NamedColor named : {NamedColor::green, NamedColor::cyan, NamedColor::yellow, NamedColor::orange,
                             NamedColor::red, NamedColor::teal, NamedColor::indigo, NamedColor::purple,
                             NamedColor::mint, NamedColor::pink, NamedColor::brown, NamedColor::black,
                             NamedColor::white, NamedColor::tertiary}) {
        // A default-constructed QColor is invalid, so this catches a name that resolves to no
        // colour without pinning its exact shade.
        EXPECT_TRUE(qColor(named, light).isValid());
    }
}

// Colour pixels: a channel far from the others (grey text, antialiased or not, has none).
int colouredPixels(const QImage& image) {
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Example: (200, 120, 40) has a spread of 160 and counts, while a grey such as (128,
            // 128, 128) has a spread of 0 and doesn't.
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > 40) ++coloured;
        }
    }
    return coloured;
}

QImage drawnText(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Sized from the font's own metrics with 2 pixels to spare on each side: an advance of 12.3
    // gives 13 + 4 = 17 pixels. The callers rely on the height following the font size.
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 4,
                 static_cast<int>(std::ceil(metrics.height())) + 4, QImage::Format_ARGB32_Premultiplied);
    // Opaque white has no spread between its channels, so the background adds nothing to
    // colouredPixels().
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText() takes a point on the baseline, not the top left corner, so the ascent is added to
    // put the top of the text at the 2 pixel margin.
    painter.drawText(QPointF(2, 2 + metrics.ascent()), text);
    painter.end();
    return image;
}

TEST_F(CommonViewsTest, EmojiInNamesAreDrawnInColourAtEverySize) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kEmojiFontFamily)))
        << "install the colour emoji font (scripts/install-deps)";
    // The emoji family has to be in the font's own family list, so that falling back to it doesn't
    // depend on what the system would pick.
    EXPECT_TRUE(systemFont(11).families().contains(QString::fromLatin1(kEmojiFontFamily)));
    for (const double size : {7.0, 9.0, 11.0, 13.0, 15.0, 32.0}) {
        for (const bool monospaced : {false, true}) {
            SCOPED_TRACE(std::to_string(size) + (monospaced ? " mono" : " sans"));
            const QFont font = systemFont(size, FontWeight::regular, monospaced);
            // The image height comes from the font metrics, so the limit below grows with the
            // size: under 24 pixels at size 7 and under 74 at size 32.
            const QImage cup = drawnText(QStringLiteral("\u2615"), font);
            EXPECT_GT(colouredPixels(cup), 0);
            // The glyph is scaled to the text, not drawn at the font's one bitmap size (109 px).
            EXPECT_LT(cup.height(), 2 * size + 10);
            // Latin, accented and CJK text keeps to black and grey.
            EXPECT_EQ(colouredPixels(drawnText(QStringLiteral("Caf\u00E9 \u65E5\u672C"), font)), 0);
        }
    }
}

// Glyph 0 of a font is its "missing" box.
int missingGlyphs(const QString& text, const QFont& font) {
    // A text layout shapes the string and picks fallback fonts as real drawing does, so the count
    // reflects what a user would see. No line width is set, so the single line takes the whole
    // text.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    // Text that needs several fonts comes back as several runs, each with indexes into its own
    // font, so the zeros are added up over all of them.
    for (const QGlyphRun& run : layout.glyphRuns()) missing += static_cast<int>(run.glyphIndexes().count(0));
    return missing;
}

TEST_F(CommonViewsTest, NamesInEveryScriptFindAGlyphForEveryCharacter) {
    for (const bool monospaced : {false, true}) {
        const QFont font = systemFont(11, FontWeight::regular, monospaced);
        // The last sample lies beyond the 16-bit range, so each of its emoji takes two QChars in a
        // QString and must still resolve to one real glyph.
        for (const char* name : {"Caf\u00E9 \u2615 \u65E5\u672C", "\u30AB\u30D5\u30A7 \uCE74\uD398",
                                 "\u041A\u0430\u0444\u0435", "\u0645\u0642\u0647\u0649",
                                 "\U0001F4F6 \U0001F3E0 \U0001F680"}) {
            EXPECT_EQ(missingGlyphs(QString::fromUtf8(name), font), 0) << name << (monospaced ? " mono" : " sans");
        }
    }
}

TEST_F(CommonViewsTest, PlatformTexts) {
    EXPECT_EQ(platformText(PlatformText::statusDemoBadgeTooltip),
              QStringLiteral("Demo Mode is active (Ctrl+D). Click to toggle live nl80211 scanning."));
    EXPECT_EQ(platformText(PlatformText::sidebarDemoBadgeTooltip),
              QStringLiteral("Demo Mode is active (Ctrl+D). Click to turn off."));
    EXPECT_EQ(platformText(PlatformText::toolbarDemoBadgeTooltip),
              QStringLiteral("Demo Mode is showing a fictitious sample environment (Ctrl+D). Click to return to "
                             "live nl80211 scanning."));
    EXPECT_EQ(platformText(PlatformText::exportButtonTooltip), QStringLiteral("Export Spectrum & RF Snapshot (Ctrl+E)"));
    EXPECT_EQ(platformText(PlatformText::compareButtonTooltip),
              QStringLiteral("Compare Environment Snapshots (Ctrl+Alt+C)"));
    // Qt guesses whether a tooltip is rich text, so markup in a name could be interpreted.
    // Escaping keeps the tags as visible characters, and white-space:pre stops the text from being
    // wrapped.
    EXPECT_EQ(plainToolTip(QStringLiteral("<b>x</b> & y")),
              QStringLiteral("<p style='white-space:pre'>&lt;b&gt;x&lt;/b&gt; &amp; y</p>"));
    // Qt shows no tooltip for an empty text, so empty input must stay empty and not become an
    // empty paragraph element.
    EXPECT_TRUE(plainToolTip(QString()).isEmpty());
}

// Badges and chips are given their content again on every scan: the same content must cost no new layout
// and no repaint, and a new one must be measured anew.
TEST_F(CommonViewsTest, APillGivenItsOwnContentAgainAsksForNoLayout) {
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    PillContent content;
    content.segments.push_back({"5 APs", makeLook(11, FontWeight::regular, {NamedColor::primary})});
    const PillStyle style{Tint{NamedColor::controlBackground}, std::nullopt, 6, 2.5, 4, false, false};
    auto* pill = new PillButton(content, style, &row);
    layout->addWidget(pill);
    row.show();
    // Showing the row posts layout events of its own. They are delivered before the filter goes
    // in, so they don't count against the pill.
    QCoreApplication::sendPostedEvents();

    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest) ++count;
            // Returning false lets the event go on to the row, so its layout still works while
            // being watched.
            return false;
        }
    } requests;
    // A child whose size hint changes makes Qt post LayoutRequest to its parent, so the row is
    // watched and not the pill.
    row.installEventFilter(&requests);
    const int narrow = pill->sizeHint().width();
    pill->setContent(content);
    pill->setPillStyle(style);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(requests.count, 0);

    // A longer text in the same segment must be noticed as a change, even though the number of
    // segments and the look stay the same.
    content.segments.front().text = "1000 APs";
    pill->setContent(content);
    QCoreApplication::sendPostedEvents();
    // Qt may merge posted layout requests, so the test asks for at least one and not for an exact
    // number.
    EXPECT_GE(requests.count, 1);
    EXPECT_GT(pill->sizeHint().width(), narrow);
}

}  // namespace
}  // namespace orvanescope
