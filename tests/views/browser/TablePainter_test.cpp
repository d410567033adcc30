#include "views/browser/TablePainter.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/TextFit.hpp"
#include "support/ElisionRecorder.hpp"
#include "support/QtApp.hpp"

namespace orvanescope {
namespace {

TEST(TablePainter, FixedTextsStayWholeAtTheNarrowestLayoutAndOutsideTextIsCut) {
    testing::ensureQtApp();
    QImage image(1400, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QPalette palette;
    FontCache fonts;
    TablePainter table(palette, fonts);
    // Every column at its least width; the widest signal text and a name far too long for its column.
    const TableColumnLayout layout(0, "default");
    WiFiAccessPoint ap;
    ap.ssid = "A network name that is far too long for its column";
    ap.bssid = "00:11:22:33:44:55";
    ap.signal = -100;
    ap.noise = -100;

    testing::ElisionRecorder recorder;
    table.paintHeader(painter, layout, 0, layout.totalWidth);
    table.paintRow(painter, layout, accessPointRowLook(ap, TableRowKind::standalone, false),
                   accessPointRowCells(ap, TableRowKind::standalone, layout),
                   QRectF(0, TableMetrics::kHeaderHeight, layout.totalWidth, TableMetrics::rowHeight(TableRowKind::standalone)));

    bool nameCut = false;
    for (const ElidedText& cut : recorder.cuts) {
        EXPECT_EQ(cut.source, TextSource::outside) << cut.text.toStdString();
        nameCut = nameCut || cut.text == QString::fromStdString(ap.ssid);
    }
    EXPECT_TRUE(nameCut);

    // The cut name is whole in its tooltip; a figure, or a name that fits, has none.
    const auto cellOf = [&](const WiFiAccessPoint& shown, TableColumn column) {
        return accessPointCell(shown, TableRowKind::standalone, column, layout);
    };
    EXPECT_EQ(cutOutsideText(cellOf(ap, TableColumn::name), layout.nameWidth), ap.ssid);
    EXPECT_EQ(cutOutsideText(cellOf(ap, TableColumn::bssid), 10), std::nullopt);
    WiFiAccessPoint shortName = ap;
    shortName.ssid = "Lab";
    EXPECT_EQ(cutOutsideText(cellOf(shortName, TableColumn::name), layout.nameWidth), std::nullopt);
}

// A cell's text is laid out once and drawn again from its layout: first and later paints must put the very
// pixels QPainter::drawText puts, for texts that fit, are cut, overflow, or drawText treats in its own way.
TEST(TablePainter, TextsDrawnFromTheirLayoutsAreThePixelsOfDrawText) {
    testing::ensureQtApp();
    struct Case {
        const char* label;
        std::string text;
        TextLook look;
        QRectF rect;
        Qt::Alignment alignment;
    };
    const TextLook plain = makeLook(11, FontWeight::regular, {NamedColor::primary});
    const TextLook mono = makeLook(11, FontWeight::regular, {NamedColor::secondary}, true);
    TextLook overflowing = makeLook(12, FontWeight::semibold, {NamedColor::primary});
    overflowing.oneLine = false;
    const std::vector<Case> cases{
        {"fits", "Office-5G", plain, {3.5, 2.25, 120, 15}, Qt::AlignLeft},
        {"cut", "A network name far too long for this frame", plain, {3.5, 2.25, 90, 15}, Qt::AlignLeft},
        {"overflows, clipped", "A fixed text wider than its frame", overflowing, {2, 1, 60, 15}, Qt::AlignLeft},
        {"right", "-67 dBm", mono, {0.5, 2, 60, 15}, Qt::AlignRight},
        {"centred", "36", mono, {10.25, 0, 31, 15}, Qt::AlignHCenter},
        {"taller than its frame", "Lobby", makeLook(14, FontWeight::bold, {NamedColor::primary}), {1, 3, 80, 9},
         Qt::AlignLeft},
        {"right to left", "\xD7\xA8\xD7\xA9\xD7\xAA net", plain, {1, 1, 100, 15}, Qt::AlignLeft},
        {"trailing space", "Guest ", plain, {1, 1, 100, 15}, Qt::AlignRight},
        {"tab", "Cafe\tBar", plain, {1, 1, 100, 15}, Qt::AlignLeft},
    };
    const QPalette palette;
    for (const Case& c : cases) {
        const auto blank = [] {
            QImage image(160, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            return image;
        };
        QImage expected = blank();
        {
            QPainter painter(&expected);
            painter.setFont(fontFor(c.look));
            painter.setPen(qColor(c.look.color, palette));
            const QString text = toQString(c.text);
            // Each text an isolate of its own, as the table draws every cell.
            painter.drawText(c.rect, static_cast<int>(c.alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                             isolatedForDrawing(c.look.oneLine ? elideToFit(QFontMetricsF(fontFor(c.look)), text,
                                                                            c.rect.width())
                                                               : text));
        }
        FontCache fonts;
        TablePainter table(palette, fonts);
        for (int paint = 0; paint < 2; ++paint) {
            QImage image = blank();
            testing::ElisionRecorder recorder;
            {
                QPainter painter(&image);
                table.drawTextLine(painter, c.text, c.look, c.rect, c.alignment, TextSource::outside);
            }
            fonts.endPaint();
            EXPECT_EQ(image, expected) << c.label << ", paint " << paint;
            EXPECT_EQ(recorder.cuts.size(), std::string_view(c.label) == "cut" ? 1u : 0u) << c.label;
        }
    }
}

// The characters from..from+count of a one-line layout, in the order their glyphs are drawn from left
// to right (a character that shapes into no glyph of its own is left out).
std::vector<int> drawnOrder(const QTextLayout& layout, int from, int count) {
    std::vector<std::pair<double, int>> placed;
    for (int i = 0; i < count; ++i) {
        double left = std::numeric_limits<double>::infinity();
        for (const QGlyphRun& run : layout.glyphRuns(from + i, 1)) {
            for (const QPointF& position : run.positions()) left = std::min(left, position.x());
        }
        if (left < std::numeric_limits<double>::infinity()) placed.emplace_back(left, i);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<int> order;
    for (const auto& [x, i] : placed) order.push_back(i);
    return order;
}

// A name laid out alone as a paragraph in its own direction: how it reads.
std::vector<int> ownOrder(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(10000);
    layout.endLayout();
    return drawnOrder(layout, 0, static_cast<int>(text.size()));
}

TEST(TablePainter, ACellDrawsARightToLeftNameInItsOwnDirection) {
    testing::ensureQtApp();
    const TextLook look = makeLook(12, FontWeight::semibold, {NamedColor::primary});
    const QFont font = fontFor(look);
    QImage image(400, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(font);
    // As the table's own painter has it: a widget's painter takes the widget's direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    FontCache fonts;
    struct Case {
        const char* name;
        const char* text;
        double width;
    };
    for (const Case& c : {
             Case{"Arabic in parentheses",
                  "(\xD9\x85\xD9\x82\xD9\x87\xD9\x89) \xD8\xA7\xD9\x84\xD8\xAD\xD9\x8A 2", 300},
             Case{"Arabic, then a figure", "\xD9\x85\xD9\x82\xD9\x87\xD9\x89 \xD8\xA7\xD9\x84\xD8\xAD\xD9\x8A 2", 300},
             Case{"Hebrew, then a mark", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D!", 300},
             Case{"mixed", "\xD0\x9A\xD0\xB0\xD1\x84\xD0\xB5 \xC2\xAB\xD0\x9C\xD0\xB8\xD1\x80\xC2\xBB "
                           "\xD9\x85\xD9\x82\xD9\x87\xD9\x89", 300},
             Case{"Arabic, cut", "\xD9\x85\xD9\x82\xD9\x87\xD9\x89 \xD8\xA7\xD9\x84\xD8\xAD\xD9\x8A "
                                 "\xD8\xA7\xD9\x84\xD8\xB4\xD8\xB1\xD9\x82\xD9\x8A 12", 60},
         }) {
        SCOPED_TRACE(c.name);
        const FontCache::Line& line = fonts.line(painter, c.text, look, c.width, true);
        ASSERT_NE(line.layout, nullptr);
        // The text the cell shows, without the marks that set it off.
        QString fitted = line.shown;
        for (const char16_t mark : {u'\u2068', u'\u2069'}) fitted.remove(QChar(mark));
        EXPECT_EQ(line.cut, std::string_view(c.name) == "Arabic, cut");
        const int at = static_cast<int>(line.shown.indexOf(fitted));
        ASSERT_GE(at, 0);
        EXPECT_EQ(drawnOrder(*line.layout, at, static_cast<int>(fitted.size())), ownOrder(fitted, font));
        if (line.cut) {
            // Cut at its end, which a right-to-left name has on its left: the "…" is drawn leftmost.
            EXPECT_EQ(drawnOrder(*line.layout, at, static_cast<int>(fitted.size())).front(),
                      static_cast<int>(fitted.size()) - 1);
        }
    }
}

}  // namespace
}  // namespace orvanescope
