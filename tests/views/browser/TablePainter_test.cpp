#include "views/browser/TablePainter.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

#include "core/browser/TableCells.hpp"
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

}  // namespace
}  // namespace orvanescope
