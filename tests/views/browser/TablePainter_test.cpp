#include "views/browser/TablePainter.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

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
            painter.drawText(c.rect, static_cast<int>(c.alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                             c.look.oneLine ? elideToFit(QFontMetricsF(fontFor(c.look)), text, c.rect.width()) : text);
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

}  // namespace
}  // namespace orvanescope
