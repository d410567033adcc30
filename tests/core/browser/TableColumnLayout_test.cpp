/*
 * Checks how an offered width and a preset key decide which optional table columns appear and how
 * wide each column is. A column appears at its width threshold or earlier when the preset forces
 * it; after that the minimum widths are added up, and what remains of the offered width is shared
 * among name, vendor, mode and security. The later tests cover the positions of placed cells with
 * their margins, and the fitted variant, which takes its columns from one width and its sizes from
 * another.
 */
#include "core/browser/TableColumnLayout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvanescope {
namespace {

// These are the five columns that can be hidden; the others are present at any width.
struct Flags {
    bool snr, maxRate, bssLoad, stations, beacon;
};

Flags flagsOf(const TableColumnLayout& l) { return {l.showSNR, l.showMaxRate, l.showBSSLoad, l.showStations, l.showBeacon}; }

void expectFlags(const TableColumnLayout& l, Flags f, const std::string& label) {
    EXPECT_EQ(l.showSNR, f.snr) << label;
    EXPECT_EQ(l.showMaxRate, f.maxRate) << label;
    EXPECT_EQ(l.showBSSLoad, f.bssLoad) << label;
    EXPECT_EQ(l.showStations, f.stations) << label;
    EXPECT_EQ(l.showBeacon, f.beacon) << label;
}

// Every field but the two inputs.
void expectSameGeometry(const TableColumnLayout& a, const TableColumnLayout& b, const std::string& label) {
    expectFlags(a, flagsOf(b), label);
    // Comparing through width(column) includes hidden columns too, which report 0.
    for (TableColumn column : kAllTableColumns) {
        EXPECT_DOUBLE_EQ(a.width(column), b.width(column)) << label << " " << title(column);
    }
    EXPECT_DOUBLE_EQ(a.totalWidth, b.totalWidth) << label;
}

struct WorkedExample {
    double width;
    const char* preset;
    Flags flags;
    double total, name, vendor, mode, security;
};

TEST(TableColumnLayoutTest, WorkedExamples) {
    const Flags none{false, false, false, false, false};
    const Flags rf{true, true, true, true, false};
    const Flags all{true, true, true, true, true};
    // The minimum total for Default is 1103: twelve columns of 1095 plus a lead of 8. At 1349 the
    // surplus is 246, and name takes 40% of it: 150 + 98.4 = 248.4. At 1350 the ratio column
    // appears and costs 70, so the surplus falls to 177 and name shrinks to 220.8. Below its
    // minimum a layout does not shrink, as the rows at 800 show.
    const WorkedExample examples[] = {
        {800, "Default", none, 1103, 150, 95, 100, 110},
        {800, "RF", rf, 1413, 150, 95, 100, 110},
        {800, "Capabilities", {false, true, false, false, true}, 1268, 150, 95, 100, 110},
        {800, "NextGen", {false, true, false, false, false}, 1193, 150, 95, 100, 110},
        {1349, "Default", none, 1349, 248.4, 144.2, 161.5, 146.9},
        {1349.5, "Default", none, 1349.5, 248.6, 144.3, 161.625, 146.975},
        {1350, "Default", {true, false, false, false, false}, 1350, 220.8, 130.4, 144.25, 136.55},
        {1350, "Capabilities", {true, true, false, false, true}, 1350, 154.8, 97.4, 103, 111.8},
        {1500, "Default", {true, true, false, false, false}, 1500, 244.8, 142.4, 159.25, 145.55},
        {1500, "RF", rf, 1500, 184.8, 112.4, 121.75, 123.05},
        {1680, "Default", {true, true, true, false, false}, 1680, 284.8, 162.4, 184.25, 160.55},
        {1880, "Default", rf, 1880, 336.8, 188.4, 216.75, 180.05},
        {2100, "Default", all, 2100, 394.8, 217.4, 253, 201.8},
        {2100, "RF", all, 2100, 394.8, 217.4, 253, 201.8},
        {2100, "Capabilities", all, 2100, 394.8, 217.4, 253, 201.8},
        {2100, "NextGen", all, 2100, 394.8, 217.4, 253, 201.8},
        {2100, "bogus", all, 2100, 394.8, 217.4, 253, 201.8},
        {2600, "Default", all, 2600, 594.8, 317.4, 378, 276.8},
    };
    for (const auto& e : examples) {
        const std::string label = std::to_string(e.width) + " " + e.preset;
        const TableColumnLayout l(e.width, e.preset);
        EXPECT_EQ(l.availableWidth, e.width) << label;
        EXPECT_EQ(l.preset, e.preset) << label;
        expectFlags(l, e.flags, label);
        EXPECT_NEAR(l.totalWidth, e.total, 1e-9) << label;
        EXPECT_NEAR(l.nameWidth, e.name, 1e-9) << label;
        EXPECT_NEAR(l.vendorWidth, e.vendor, 1e-9) << label;
        EXPECT_NEAR(l.modeWidth, e.mode, 1e-9) << label;
        EXPECT_NEAR(l.securityWidth, e.security, 1e-9) << label;
        // These columns take no share of the surplus, so their widths are the same in every
        // example.
        EXPECT_EQ(l.bssidWidth, 125);
        EXPECT_EQ(l.annotationsWidth, 70);
        EXPECT_EQ(l.signalWidth, 90);
        EXPECT_EQ(l.channelWidth, 60);
        EXPECT_EQ(l.channelWidthWidth, 85);
        EXPECT_EQ(l.bandWidth, 70);
        EXPECT_EQ(l.countryCodeWidth, 75);
        EXPECT_EQ(l.generationWidth, 65);
        // A hidden column has width 0, which lets callers add up all columns without asking which
        // ones are shown.
        EXPECT_EQ(l.snrWidth, e.flags.snr ? 70 : 0) << label;
        EXPECT_EQ(l.maxRateWidth, e.flags.maxRate ? 90 : 0) << label;
        EXPECT_EQ(l.bssLoadWidth, e.flags.bssLoad ? 80 : 0) << label;
        EXPECT_EQ(l.stationsWidth, e.flags.stations ? 70 : 0) << label;
        EXPECT_EQ(l.beaconWidth, e.flags.beacon ? 75 : 0) << label;
    }
}

TEST(TableColumnLayoutTest, ThresholdsAreInclusive) {
    struct Threshold {
        double width;
        bool TableColumnLayout::*flag;
    };
    // Each entry names the flag through a pointer to member, so one loop can test five different
    // fields.
    const Threshold thresholds[] = {{1350, &TableColumnLayout::showSNR},
                                    {1500, &TableColumnLayout::showMaxRate},
                                    {1680, &TableColumnLayout::showBSSLoad},
                                    {1880, &TableColumnLayout::showStations},
                                    {2100, &TableColumnLayout::showBeacon}};
    for (const auto& t : thresholds) {
        EXPECT_TRUE(TableColumnLayout(t.width, "Default").*t.flag) << t.width;
        // Half a point below the threshold must still hide the column, which rules out rounding
        // the width before the comparison.
        EXPECT_FALSE(TableColumnLayout(t.width - 0.5, "Default").*t.flag) << t.width;
    }
}

TEST(TableColumnLayoutTest, UnknownKeysBehaveLikeDefaultAndAreKept) {
    // Keys are matched exactly: other letter case, a trailing space or a display title does not
    // select a preset. The key is still stored as it was given.
    for (const char* key : {"rf", "RF ", "Signal & RF Metrics", "", "default", "NEXTGEN"}) {
        for (double width : {800.0, 1349.0, 1500.0, 1700.0, 2100.0}) {
            const TableColumnLayout l(width, key);
            EXPECT_EQ(l.preset, key);
            expectSameGeometry(l, TableColumnLayout(width, "Default"), std::string("'") + key + "'");
        }
    }
}

TEST(TableColumnLayoutTest, PresetsNeverHideAColumnNorForceOthers) {
    // The loop stops short of 2100, because from there the beacon column appears by its threshold
    // whatever the preset is.
    for (double width = 0; width < 2100; width += 10) {
        EXPECT_FALSE(TableColumnLayout(width, "RF").showBeacon) << width;
        if (width < 1680) {
            EXPECT_FALSE(TableColumnLayout(width, "Capabilities").showBSSLoad) << width;
        }
        if (width < 1350) {
            expectFlags(TableColumnLayout(width, "NextGen"), {false, true, false, false, false}, "NextGen");
        }
    }
    // A column the preset does not force still appears at its threshold.
    EXPECT_TRUE(TableColumnLayout(1350, "Capabilities").showSNR);
    EXPECT_TRUE(TableColumnLayout(2100, "RF").showBeacon);
}

TEST(TableColumnLayoutTest, DegenerateWidthsGiveTheMinimumLayout) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* key : {"Default", "RF", "Capabilities", "NextGen"}) {
        // 800 lies below every threshold and every minimum total, so this reference holds just the
        // preset's forced columns at their minimum widths.
        const TableColumnLayout reference(800, key);
        // Infinity passes any threshold comparison and NaN fails them all, yet both must end in
        // the same minimum layout. Without that handling, an infinite surplus would make the
        // shared widths infinite.
        for (double width : {0.0, -1.0, -5000.0, nan, inf, -inf}) {
            const TableColumnLayout l(width, key);
            expectSameGeometry(l, reference, std::string(key) + " " + std::to_string(width));
            EXPECT_TRUE(std::isfinite(l.totalWidth));
        }
    }
    // Keeps the offered width as given, even when it is not a number.
    EXPECT_TRUE(std::isnan(TableColumnLayout(nan, "Default").availableWidth));
}

TEST(TableColumnLayoutTest, WidthsAddUpToTheOfferedWidth) {
    for (const char* key : {"Default", "RF", "Capabilities", "NextGen"}) {
        for (double width = 1000; width <= 3000; width += 37.25) {
            const TableColumnLayout l(width, key);
            double sum = TableColumnLayout::kLeadWidth;
            for (TableColumn column : kAllTableColumns) sum += l.width(column);
            EXPECT_NEAR(sum, l.totalWidth, 1e-9);
            EXPECT_GE(l.totalWidth, width - 1e-9);
            // 1488 is the minimum total with all columns shown: 1103 + 70 + 90 + 80 + 70 + 75.
            // From there on the offered width covers any set of columns, so nothing overflows and
            // the total matches exactly.
            if (width >= 1488) {
                EXPECT_NEAR(l.totalWidth, width, 1e-9) << width;
            }
        }
    }
}

TEST(TableColumnLayoutTest, PlacedColumnsFollowTheCatalogue) {
    const TableColumnLayout narrow(800, "Default");
    std::vector<TableColumn> shown;
    for (const auto& placed : narrow.placedColumns()) shown.push_back(placed.column);
    EXPECT_EQ(shown, (std::vector<TableColumn>{TableColumn::name, TableColumn::bssid, TableColumn::vendor,
                                               TableColumn::annotations, TableColumn::signal, TableColumn::channel,
                                               TableColumn::channelWidth, TableColumn::band, TableColumn::countryCode,
                                               TableColumn::mode, TableColumn::generation, TableColumn::security}));
    // Each placed cell has a margin of 4 on both sides, so twelve cells add 96. The total itself
    // counts the lead but no margins.
    EXPECT_DOUBLE_EQ(narrow.paddedWidth(), narrow.totalWidth + 96);

    const TableColumnLayout wide(2600, "Default");
    const auto placed = wide.placedColumns();
    ASSERT_EQ(placed.size(), 17u);
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed.items()[i].column, kAllTableColumns[i]);
    // The lead, then every cell's width and both margins.
    double x = 8;
    // The first cell starts at 8 + 4 = 12 and is 594.8 wide, so x moves on to 610.8 and the second
    // cell starts at 614.8. After the last cell x must equal the padded width.
    for (const auto& column : placed) {
        EXPECT_DOUBLE_EQ(column.x, x + 4) << title(column.column);
        EXPECT_DOUBLE_EQ(column.width, wide.width(column.column));
        x += column.width + 8;
    }
    EXPECT_DOUBLE_EQ(x, wide.paddedWidth());
    EXPECT_DOUBLE_EQ(wide.paddedWidth(), wide.totalWidth + 136);
}

TEST(TableColumnLayoutTest, FittedLayoutsEndTheirCellsAtTheFitWidth) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double offered, fit;
        const char* preset;
        bool snr;
        double padded, name;
    };
    // Default below 1350 shows 12 cells (96 of margins), from 1350 13 (104): the minimum rows
    // are 1103 + 96 and 1173 + 104 wide. The vertical scroll bar may take some of the offered width.
    for (const Case& c : {
             // The first number picks the columns, the second the sizes. For 1440 fitted to 1425
             // the ratio column stays and the surplus is 1425 - 104 - 1173 = 148, so name is 150 +
             // 59.2 = 209.2. A fit width that is too small or not a number leaves the minimum
             // widths, and the row then extends past the fit width.
             Case{1440, 1440, "Default", true, 1440, 150 + 0.40 * (1440 - 104 - 1173)},
             Case{1440, 1425, "Default", true, 1425, 150 + 0.40 * (1425 - 104 - 1173)},
             Case{1349, 1334, "Default", false, 1334, 150 + 0.40 * (1334 - 96 - 1103)},
             Case{1199, 1199, "Default", false, 1199, 150},
             Case{1000, 985, "Default", false, 1199, 150},
             Case{1000, nan, "Default", false, 1199, 150},
             Case{800, 800, "RF", true, 1413 + 128, 150},
         }) {
        const std::string label = std::to_string(c.offered) + " in " + std::to_string(c.fit) + " " + c.preset;
        const TableColumnLayout l = TableColumnLayout::fitted(c.offered, c.preset, c.fit);
        // The layout reports the offered width, not the fit width, so the width that chose the
        // columns can still be read back.
        EXPECT_DOUBLE_EQ(l.availableWidth, c.offered) << label;
        expectFlags(l, flagsOf(TableColumnLayout(c.offered, c.preset)), label);
        EXPECT_EQ(l.showSNR, c.snr) << label;
        EXPECT_NEAR(l.paddedWidth(), c.padded, 1e-9) << label;
        EXPECT_NEAR(l.nameWidth, c.name, 1e-9) << label;
        // The surplus keeps its shares, and the fields still add up.
        const double extra = (l.nameWidth - 150) / 0.40;
        EXPECT_NEAR(l.vendorWidth, 95 + 0.20 * extra, 1e-9) << label;
        EXPECT_NEAR(l.modeWidth, 100 + 0.25 * extra, 1e-9) << label;
        EXPECT_NEAR(l.securityWidth, 110 + 0.15 * extra, 1e-9) << label;
        double sum = TableColumnLayout::kLeadWidth;
        for (TableColumn column : kAllTableColumns) sum += l.width(column);
        EXPECT_NEAR(sum, l.totalWidth, 1e-9) << label;
    }
}

TEST(TableColumnLayoutTest, TitlesAndTooltips) {
    // The titles are listed in the order of kAllTableColumns and read by the same index, so a new
    // column needs an entry at the matching position or the loop would read past the end.
    const char* titles[] = {"Network Name", "BSSID", "Vendor", "Annotations", "Signal", "SNR",
                            "Channel", "Channel Width", "Band", "Max Rate", "BSS Load", "Clients",
                            "Beacon", "Country Code", "Mode", "Generation", "Security"};
    for (std::size_t i = 0; i < kAllTableColumns.size(); ++i) {
        EXPECT_EQ(title(kAllTableColumns[i]), titles[i]);
        // The comparison works in both directions: the max rate column must have a tooltip, and
        // the other columns must have none.
        EXPECT_EQ(headerTooltip(kAllTableColumns[i]).empty(), kAllTableColumns[i] != TableColumn::maxRate);
    }
    EXPECT_EQ(headerTooltip(TableColumn::maxRate),
              "Theoretical maximum PHY rate for the access point's generation and channel width");
}

}  // namespace
}  // namespace orvanescope
