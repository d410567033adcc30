/*
 * Checks the text, layout and small plots that describe one access point, all starting from one
 * sample record that each test copies and alters. The text tests go through valueOf, which finds a
 * row by its label, while one test compares the whole grid so that row order counts too. The
 * layout tests work on bare lists of label and value widths and need no access point. The plot
 * tests feed levels, histories and channels into functions that return coordinates, so the
 * geometry is checked without drawing anything.
 */
#include "core/inspect/NetworkDetails.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orvanescope {
namespace {

// The numbers are chosen so that derived rows have known results: -62 over -95 gives an SNR of 33
// dB, and a beacon interval of 100 units of 1.024 ms gives 102.4 ms. Changing a field here changes
// the grid expected below.
WiFiAccessPoint sampleAccessPoint() {
    WiFiAccessPoint ap;
    ap.bssid = "aa:BB:cc:00:11:22";
    ap.ssid = "Lab";
    ap.vendor = "Acme Radio";
    ap.signal = -62;
    ap.noise = -95;
    ap.channel = 36;
    ap.band = WiFiBand::five;
    ap.width = ChannelWidth::eighty;
    ap.centerFrequency = 5180;
    ap.countryCode = "DE";
    ap.mode = "802.11a/n/ac/ax";
    ap.security = WiFiSecurity::wpa3Personal;
    ap.encryption = "CCMP";
    ap.maxRate = 1201;
    ap.beaconInterval = 100;
    // Zero is a reported value here, distinct from an unset optional: it must print as "0% channel
    // load", where a reset field prints "Not broadcast".
    ap.utilization = 0;
    ap.stations = 0;
    return ap;
}

// Searches column by column and returns the first row with this label. An unknown label records a
// failure but does not stop the test; the empty string returned then usually fails the caller's
// comparison as well.
std::string valueOf(const WiFiAccessPoint& ap, const std::string& label) {
    for (const DetailColumn& column : networkDetailColumns(ap)) {
        for (const DetailRow& row : column) {
            if (row.label == label) return row.value;
        }
    }
    ADD_FAILURE() << "no row " << label;
    return {};
}

TEST(NetworkDetailsTest, GridHasTheTwentyRowsInColumnOrderWithOnlyVendorAsLink) {
    const auto columns = networkDetailColumns(sampleAccessPoint());
    // Comparing the whole array fixes the column, the row order and the link flag together. The
    // third value on the Vendor row is that flag; rows that omit it expect the default.
    const std::array<DetailColumn, 4> expected{{
        {{{"SSID", "Lab"}, {"BSSID", "aa:BB:cc:00:11:22"}, {"Vendor", "Acme Radio", true},
          {"Signal Quality", "Good"}, {"Signal", "-62 dBm"}}},
        {{{"Band", "5 GHz UNII"}, {"Mode", "802.11a/n/ac/ax"}, {"Max Rate", "1201 Mbps (theoretical)"},
          {"Channel", "36"}, {"Noise", "-95 dBm"}}},
        {{{"Type", "Infrastructure"}, {"Security", "WPA3 (SAE)"}, {"Encryption", "CCMP"},
          {"Channel Width", "80 MHz"}, {"SNR", "33 dB"}}},
        {{{"BSS Load", "0% channel load"}, {"Stations", "0 connected"}, {"Beacon Int", "102.4 ms"},
          {"Center Freq", "5180 MHz"}, {"Country", "DE"}}},
    }};
    EXPECT_EQ(columns, expected);
}

TEST(NetworkDetailsTest, MissingValuesAreWrittenOut) {
    // Starts from a complete record and removes fields, so that the expected texts can come from
    // the missing values alone.
    WiFiAccessPoint ap = sampleAccessPoint();
    ap.mode.clear();
    ap.encryption.clear();
    ap.countryCode.clear();
    ap.maxRate = 0;
    ap.beaconInterval = 0;
    ap.utilization.reset();
    ap.stations.reset();
    // Two wordings are told apart: "Not reported" for mode, encryption, rate and beacon interval,
    // "Not broadcast" for country, load and stations.
    const struct {
        const char* label;
        const char* value;
    } cases[] = {{"Mode", "Not reported"},      {"Encryption", "Not reported"}, {"Max Rate", "Not reported"},
                 {"Beacon Int", "Not reported"}, {"Country", "Not broadcast"}, {"BSS Load", "Not broadcast"},
                 {"Stations", "Not broadcast"}};
    for (const auto& c : cases) EXPECT_EQ(valueOf(ap, c.label), c.value) << c.label;

    // Negative numbers count as missing, just like zero.
    ap.maxRate = -3;
    ap.beaconInterval = -1;
    EXPECT_EQ(valueOf(ap, "Max Rate"), "Not reported");
    EXPECT_EQ(valueOf(ap, "Beacon Int"), "Not reported");
    // One unit is 1.024 ms, printed with one decimal as 1.0 ms, so the smallest positive interval
    // still counts as reported.
    ap.beaconInterval = 1;
    ap.maxRate = 0.4;  // rounds to 0 yet is a reported rate
    EXPECT_EQ(valueOf(ap, "Beacon Int"), "1.0 ms");
    EXPECT_EQ(valueOf(ap, "Max Rate"), "0 Mbps (theoretical)");
}

TEST(NetworkDetailsTest, GridFlowsFromFourColumnsToTwoToOneInTheGridsOrder) {
    // Pair i of the grid's order: labels 60 wide, values 100, but pair 7 (column 2, row 3) 150 and
    // pair 16 (column 4, row 2) 120.
    std::vector<double> labels(kDetailPairCount, 60);
    std::vector<double> values(kDetailPairCount, 100);
    // Pair 3 lies in the first column for four, two and one columns, so this label widens that
    // column in each layout.
    labels[3] = 75;
    // With two columns this value shares a column with label 3. The widest label and the widest
    // value are then added although they belong to different pairs: 75 + 8 + 150 = 233.
    values[7] = 150;
    values[16] = 120;
    // Four: columns of pairs 0-4 (75 + 8 + 100), 5-9 (60 + 8 + 150), 10-14 (168), 15-19 (188),
    // 30 between, 16 on either side.
    EXPECT_DOUBLE_EQ(detailGridWidth(labels, values, 4), 32 + 183 + 218 + 168 + 188 + 3 * 30);
    // Two: pairs 0-9 (75 + 8 + 150) and 10-19 (60 + 8 + 120).
    EXPECT_DOUBLE_EQ(detailGridWidth(labels, values, 2), 32 + 233 + 188 + 30);
    // With a single column there is no gap between columns, only the 32 of side padding and the
    // 233 of the widest label, gap and value.
    EXPECT_DOUBLE_EQ(detailGridWidth(labels, values, 1), 32 + 233);

    struct Case {
        double width;
        int columns;
    };
    // The limits are the widths worked out above: 879 for four columns, 483 for two. A width equal
    // to the limit still fits, while 878.5 drops to two. One column is the fallback even when its
    // 265 does not fit, as with 100 and 0.
    for (const Case& c : {Case{2000, 4}, Case{879, 4}, Case{878.5, 2}, Case{483, 2}, Case{482, 1}, Case{265, 1},
                          Case{100, 1}, Case{0, 1}}) {
        EXPECT_EQ(detailGridColumnCount(labels, values, c.width), c.columns) << c.width;
    }

    // Column by column in the grid's order, whatever the number of columns.
    const struct {
        // The cell is written as column, then row. With four columns there are five rows, so index
        // 5 starts column 1; with two columns there are ten rows, and the same index is still in
        // column 0 at row 5.
        int index, columns;
        DetailGridCell cell;
    } cells[] = {{0, 4, {0, 0}},  {4, 4, {0, 4}}, {5, 4, {1, 0}},  {19, 4, {3, 4}}, {5, 2, {0, 5}},
                 {9, 2, {0, 9}},  {10, 2, {1, 0}}, {19, 2, {1, 9}}, {0, 1, {0, 0}},  {19, 1, {0, 19}}};
    for (const auto& c : cells) EXPECT_EQ(detailGridCell(c.index, c.columns), c.cell) << c.index << " of " << c.columns;
}

TEST(NetworkDetailsTest, AnyColumnCountFlowsEveryPairIntoColumnsThatAreNeverEmpty) {
    // Pair i is i + 1 wide, so a column's widths are those of its last pair.
    std::vector<double> widths(kDetailPairCount);
    // Rising widths make the widest pair of a column its last one, so a pair that lands in the
    // wrong column shows up as a wrong width.
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = static_cast<double>(i + 1);
    const struct {
        int asked;
        // The shapes follow from limiting the request to 1 to 20, rounding 20 / columns up to get
        // the rows, then rounding 20 / rows up to get the columns in use. Asking for 6 gives 4
        // rows, which 5 columns fill, so a sixth would be empty. Asking for 9 gives 3 rows and 7
        // columns.
        DetailGridShape shape;
    } cases[] = {{std::numeric_limits<int>::min(), {1, 20}}, {-3, {1, 20}}, {0, {1, 20}}, {1, {1, 20}},
                 {2, {2, 10}}, {3, {3, 7}}, {4, {4, 5}}, {5, {5, 4}}, {6, {5, 4}}, {7, {7, 3}},
                 {9, {7, 3}}, {10, {10, 2}}, {19, {10, 2}}, {20, {20, 1}}, {21, {20, 1}},
                 {std::numeric_limits<int>::max(), {20, 1}}};
    for (const auto& c : cases) {
        // Adds the requested count to the failure messages of the nested loops, which otherwise
        // would not say which case failed.
        SCOPED_TRACE(c.asked);
        const DetailGridShape shape = detailGridShape(c.asked);
        EXPECT_EQ(shape, c.shape);
        // Column by column in the grid's order, inside the shape: each place holds one pair.
        for (int i = 0; i < kDetailPairCount; ++i) {
            const DetailGridCell cell = detailGridCell(i, c.asked);
            ASSERT_GE(cell.column, 0);
            ASSERT_LT(cell.column, shape.columns);
            ASSERT_GE(cell.row, 0);
            ASSERT_LT(cell.row, shape.rows);
            // With the range checks above, this makes index and cell convert both ways, so no two
            // pairs share a place and none is lost.
            EXPECT_EQ(cell.column * shape.rows + cell.row, i);
        }
        const std::vector<DetailFlowColumn> flowed = detailFlowColumns(widths, widths, c.asked);
        ASSERT_EQ(flowed.size(), static_cast<std::size_t>(shape.columns));
        for (std::size_t column = 0; column < flowed.size(); ++column) {
            // The last column can be partly filled. For 3 columns of 7 rows the end would be 21,
            // so it is cut to 20, the width of the final pair.
            const std::size_t end = (column + 1) * static_cast<std::size_t>(shape.rows);
            const double last = static_cast<double>(std::min<std::size_t>(end, kDetailPairCount));
            EXPECT_EQ(flowed[column].label, last) << "column " << column;
            EXPECT_EQ(flowed[column].value, last) << "column " << column;
        }
        // Covers the extreme requests too, where an overflow in the column arithmetic could turn
        // the width negative.
        EXPECT_GT(detailGridWidth(widths, widths, c.asked), 0);
    }
    // Short lists leave the pairs they lack at no width.
    const std::vector<double> three{5, 7, 6};
    // Ten columns mean two rows each. Pairs 0 and 1 give max(5, 7) = 7, pair 2 stands alone with
    // 6, and the columns after it have no pairs and so no width.
    const std::vector<DetailFlowColumn> flowed = detailFlowColumns(three, three, 10);
    ASSERT_EQ(flowed.size(), 10u);
    EXPECT_EQ(flowed[0].value, 7);
    EXPECT_EQ(flowed[1].value, 6);
    EXPECT_EQ(flowed[2].value, 0);
}

TEST(NetworkDetailsTest, SignalQualityBoundaries) {
    // Each limit is tested from both sides. The lower, inclusive ends are -55 for Excellent, -68
    // for Good and -80 for Fair; weaker signals are Poor.
    const struct {
        int signal;
        const char* quality;
    } cases[] = {{-55, "Excellent"}, {-30, "Excellent"}, {-56, "Good"}, {-68, "Good"},
                 {-69, "Fair"},      {-80, "Fair"},      {-81, "Poor"}, {-100, "Poor"}};
    for (const auto& c : cases) {
        WiFiAccessPoint ap = sampleAccessPoint();
        ap.signal = c.signal;
        EXPECT_EQ(valueOf(ap, "Signal Quality"), c.quality) << c.signal;
    }
}

TEST(NetworkDetailsTest, SSIDAndBandTexts) {
    WiFiAccessPoint ap = sampleAccessPoint();
    ap.ssid.clear();
    EXPECT_EQ(valueOf(ap, "SSID"), "Hidden Network");
    ap.ssid = "Lab";
    // The hidden flag takes precedence over a name that is present, so "Lab" must not be shown.
    ap.isHidden = true;
    EXPECT_EQ(valueOf(ap, "SSID"), "Hidden Network");
    ap.isHidden = false;
    ap.ssid = "<Hidden Network>";  // the scan engine's placeholder stays as it is
    EXPECT_EQ(valueOf(ap, "SSID"), "<Hidden Network>");

    EXPECT_EQ(bandDetailText(WiFiBand::twoPointFour), "2.4 GHz ISM");
    EXPECT_EQ(bandDetailText(WiFiBand::five), "5 GHz UNII");
    EXPECT_EQ(bandDetailText(WiFiBand::six), "6 GHz UNII");
    // The value that stands for no single band still has a text of its own.
    EXPECT_EQ(bandDetailText(WiFiBand::all), "All UNII");
}

TEST(NetworkDetailsTest, SparklineLevelLabels) {
    const auto labels = sparklineLevelLabels(75);
    // Stops here on a wrong count, because the loop below uses the number of labels to index the
    // five expected entries.
    ASSERT_EQ(labels.size(), 5u);
    const struct {
        const char* text;
        double y;
        NamedColor color;
    } expected[] = {{"-10", 0, NamedColor::green},
                    {"-30", 18.75, NamedColor::green},
                    {"-50", 37.5, NamedColor::green},
                    {"-70", 56.25, NamedColor::yellow},
                    {"-90", 75, NamedColor::red}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(labels[i].centre.x, 12);
        // The scale runs from -10 at the top to -90 at the bottom, so y is (-10 - level) / 80 of
        // the height: -70 gives 60 / 80 * 75 = 56.25.
        EXPECT_DOUBLE_EQ(labels[i].centre.y, expected[i].y) << expected[i].text;
        EXPECT_EQ(labels[i].color, expected[i].color) << expected[i].text;
    }
}

// Every sample gets the same empty leading fields and differs only in its level, so a trace made
// from these cannot take its spacing from them. The noise is fixed at -95.
std::vector<SignalSample> samples(std::initializer_list<int> rssis) {
    std::vector<SignalSample> history;
    for (int rssi : rssis) history.push_back(SignalSample{{}, {}, rssi, -95});
    return history;
}

TEST(NetworkDetailsTest, SparklineTraceByIndexAndUnclamped) {
    // A trace needs at least two points; with none or one the result is empty.
    EXPECT_TRUE(sparklineTrace({}, 440, 75).empty());
    EXPECT_TRUE(sparklineTrace(samples({-50}), 440, 75).empty());
    // The plot starts at x 24 and ends 4 before the full width, at 436 of 440. In the 228 wide
    // case below that leaves 200, so the middle of three samples falls at 124.
    EXPECT_EQ(sparklineTrace(samples({-10, -90}), 440, 75), (std::vector<PlotPoint>{{24, 0}, {436, 75}}));
    // Out-of-scale samples leave the plot on either side.
    EXPECT_EQ(sparklineTrace(samples({-5, -50, -95}), 228, 80),
              (std::vector<PlotPoint>{{24, -5}, {124, 40}, {224, 85}}));
}

TEST(NetworkDetailsTest, MiniChannelColumnsMarkTheChannelAgainstAFixedPattern) {
    const auto columns = miniChannelColumns(6, 440, 75);
    ASSERT_EQ(columns.size(), 11u);
    for (const ChannelColumn& column : columns) {
        SCOPED_TRACE(column.channel);
        EXPECT_DOUBLE_EQ(column.barWidth, 36);
        // Eleven equal slots of 440 / 11 = 40 each hold a bar 4 narrower than the slot, with 2
        // free on either side. Channel 6 therefore starts at 202.
        EXPECT_DOUBLE_EQ(column.x, 2 + (column.channel - 1) * 40);
        if (column.channel == 6) {
            EXPECT_TRUE(column.marked);
            // The marked bar takes 0.8 of the height, 60 of 75, in place of the pattern height its
            // channel would otherwise have.
            EXPECT_DOUBLE_EQ(column.barHeight, 60);
            EXPECT_EQ(column.barColor, Tint{NamedColor::cyan});
            EXPECT_EQ(column.label, "Ch 6");
            EXPECT_EQ(column.labelColor, Tint{NamedColor::yellow});
        } else {
            EXPECT_FALSE(column.marked);
            // The unmarked bars carry no measurement: odd channels take 0.55 of the height and
            // even ones 0.4.
            EXPECT_DOUBLE_EQ(column.barHeight, column.channel % 2 == 1 ? 41.25 : 30);
            EXPECT_EQ(column.barColor, (Tint{NamedColor::gray, 0.4}));
            EXPECT_EQ(column.label, std::to_string(column.channel));
            EXPECT_EQ(column.labelColor, Tint{NamedColor::secondary});
        }
    }
}

TEST(NetworkDetailsTest, MiniChannelMarkIgnoresBandAndNarrowPlotsDrawNoBars) {
    // Returns the marked channel number, or 0 when no column is marked, which cannot be mistaken
    // for one of the channels 1 to 11.
    const auto markedOf = [](int channel) {
        int marked = 0;
        for (const ChannelColumn& column : miniChannelColumns(channel, 440, 75)) {
            if (column.marked) marked = column.channel;
        }
        return marked;
    };
    // Channels outside 1 to 11 mark nothing, whether they belong to another band, like 36, or lie
    // just past the end, like 12.
    EXPECT_EQ(markedOf(36), 0);
    EXPECT_EQ(markedOf(1), 1);
    EXPECT_EQ(markedOf(5), 5);
    EXPECT_EQ(markedOf(11), 11);
    EXPECT_EQ(markedOf(12), 0);

    // A slot of 20 / 11 is narrower than the gap of 4, so the subtraction would go below zero; the
    // width has to stop at 0.
    for (const ChannelColumn& column : miniChannelColumns(3, 20, 75)) EXPECT_DOUBLE_EQ(column.barWidth, 0);
}

}  // namespace
}  // namespace orvanescope
