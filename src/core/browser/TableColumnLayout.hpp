#pragma once
// The network table's column geometry for one offered width and one column
// preset: which optional columns are shown and how wide every column is. The
// header, the group rows and the access-point rows all read one value of this,
// so every cell lies under its title.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orvanescope {

// The seventeen columns in display order.
enum class TableColumn {
    name, bssid, vendor, annotations, signal, snr, channel, channelWidth, band, maxRate, bssLoad, stations,
    beacon, countryCode, mode, generation, security,
};

inline constexpr std::array<TableColumn, 17> kAllTableColumns{
    TableColumn::name,        TableColumn::bssid,   TableColumn::vendor,  TableColumn::annotations,
    TableColumn::signal,      TableColumn::snr,     TableColumn::channel, TableColumn::channelWidth,
    TableColumn::band,        TableColumn::maxRate, TableColumn::bssLoad, TableColumn::stations,
    TableColumn::beacon,      TableColumn::countryCode, TableColumn::mode, TableColumn::generation,
    TableColumn::security,
};

// The header title: "Network Name", "BSSID", ... "Security".
std::string_view title(TableColumn column);

// The header tooltip; empty for every column but Max Rate.
std::string_view headerTooltip(TableColumn column);

// One shown column placed in a row: `x` is where its cell frame starts (after
// the cell's leading margin), measured from the row's left edge.
struct PlacedColumn {
    TableColumn column = TableColumn::name;
    double x = 0;
    double width = 0;
};

// The shown columns of a layout, in display order, without allocating.
class PlacedColumns {
public:
    std::span<const PlacedColumn> items() const { return std::span(items_.data(), count_); }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }
    std::size_t size() const { return count_; }
    void push(PlacedColumn column) { items_[count_++] = column; }

private:
    std::array<PlacedColumn, kAllTableColumns.size()> items_{};
    std::size_t count_ = 0;
};

struct TableColumnLayout {
    // The colour bar (5) and its trailing margin (3) that every row starts with.
    static constexpr double kLeadWidth = 8;
    static constexpr double kColourBarWidth = 5;
    // Every cell has this margin on each side of its column width.
    static constexpr double kCellMargin = 4;

    TableColumnLayout(double availableWidth, std::string preset);

    // The layout the table draws. The optional columns are chosen for the
    // offered width as above, but the surplus goes to the flexible columns
    // only as far as `fitWidth` holds it with every shown cell's margins, so
    // the cells end at `fitWidth`; narrower than the minimum, the flexible
    // columns keep their minimum widths and the row is wider than `fitWidth`.
    static TableColumnLayout fitted(double availableWidth, std::string preset, double fitWidth);

    const double availableWidth;
    const std::string preset;
    double nameWidth = 0;
    double bssidWidth = 0;
    double vendorWidth = 0;
    double annotationsWidth = 0;
    double signalWidth = 0;
    double snrWidth = 0;
    double channelWidth = 0;
    double channelWidthWidth = 0;
    double bandWidth = 0;
    double maxRateWidth = 0;
    double bssLoadWidth = 0;
    double stationsWidth = 0;
    double beaconWidth = 0;
    double countryCodeWidth = 0;
    double modeWidth = 0;
    double generationWidth = 0;
    double securityWidth = 0;
    bool showSNR = false;
    bool showMaxRate = false;
    bool showBSSLoad = false;
    bool showStations = false;
    bool showBeacon = false;
    // The lead plus the seventeen column widths; cell margins not counted.
    double totalWidth = 0;

    bool isShown(TableColumn column) const;
    // The column's width field (0 for a hidden optional column).
    double width(TableColumn column) const;
    // Shown columns with their x positions, margins included.
    PlacedColumns placedColumns() const;
    // The width a row's cells really take: `totalWidth` plus both cell margins
    // of every shown column. Rows, the header and the scrolled content are
    // this wide, so the last cell is never clipped.
    double paddedWidth() const;
    // The lead with every fixed and shown optional column and the flexible minimums.
    double minimumWidth() const;

private:
    // The lead with every fixed and shown optional column.
    double fixedWidth() const;
    // Gives `extra` to the four flexible columns in their shares and sums the total.
    void shareExtra(double extra);
};

}  // namespace orvanescope
