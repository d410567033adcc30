/*
 * Turns an offered width and a preset into column widths and cell positions. The constructor
 * settles the optional columns first, then the fixed widths, and only then the four flexible ones,
 * because the minimum they start from depends on what is shown. fitted() takes such a layout and
 * shares the surplus again for a second width, leaving the chosen columns alone. Positions and row
 * width come from walking one column list through the same visibility test, so they agree.
 */
#include "core/browser/TableColumnLayout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanescope {

namespace {
// forcedBy() fills these by position, so reordering the fields changes what the presets force.
struct PresetFlags {
    bool snr = false, maxRate = false, bssLoad = false, stations = false, beacon = false;
};

// Keys compare as exact text; anything unknown forces nothing, like "Default".
PresetFlags forcedBy(std::string_view preset) {
    if (preset == "RF") return {true, true, true, true, false};
    if (preset == "Capabilities") return {false, true, false, false, true};
    if (preset == "NextGen") return {false, true, false, false, false};
    return {};
}

// A width that is not a finite number reaches no threshold.
bool reaches(double width, double threshold) { return std::isfinite(width) && width >= threshold; }
}  // namespace

std::string_view title(TableColumn column) {
    switch (column) {
        case TableColumn::name: return "Network Name";
        case TableColumn::bssid: return "BSSID";
        case TableColumn::vendor: return "Vendor";
        case TableColumn::annotations: return "Annotations";
        case TableColumn::signal: return "Signal";
        case TableColumn::snr: return "SNR";
        case TableColumn::channel: return "Channel";
        case TableColumn::channelWidth: return "Channel Width";
        case TableColumn::band: return "Band";
        case TableColumn::maxRate: return "Max Rate";
        case TableColumn::bssLoad: return "BSS Load";
        case TableColumn::stations: return "Clients";
        case TableColumn::beacon: return "Beacon";
        case TableColumn::countryCode: return "Country Code";
        case TableColumn::mode: return "Mode";
        case TableColumn::generation: return "Generation";
        case TableColumn::security: return "Security";
    }
    return "";
}

std::string_view headerTooltip(TableColumn column) {
    return column == TableColumn::maxRate
               ? "Theoretical maximum PHY rate for the access point's generation and channel width"
               : "";
}

TableColumnLayout::TableColumnLayout(double offeredWidth, std::string presetKey)
    : availableWidth(offeredWidth), preset(std::move(presetKey)) {
    // presetKey has already been moved into the member, so the member is what must be read here.
    const PresetFlags forced = forcedBy(preset);
    const double w = offeredWidth;
    // A preset only adds columns; it never hides one that the width earns. At 1500, "Capabilities"
    // shows SNR by width, Max Rate by both and Beacon by preset alone.
    showSNR = forced.snr || reaches(w, 1350);
    showMaxRate = forced.maxRate || reaches(w, 1500);
    showBSSLoad = forced.bssLoad || reaches(w, 1680);
    showStations = forced.stations || reaches(w, 1880);
    showBeacon = forced.beacon || reaches(w, 2100);

    bssidWidth = 125;
    annotationsWidth = 70;
    signalWidth = 90;
    // A hidden column gets width 0, so fixedWidth() can add up all the fields without asking which
    // are shown.
    snrWidth = showSNR ? 70 : 0;
    channelWidth = 60;
    channelWidthWidth = 85;
    bandWidth = 70;
    maxRateWidth = showMaxRate ? 90 : 0;
    bssLoadWidth = showBSSLoad ? 80 : 0;
    stationsWidth = showStations ? 70 : 0;
    beaconWidth = showBeacon ? 75 : 0;
    countryCodeWidth = 75;
    generationWidth = 65;

    // Needs the fixed and optional widths set above. Without optional columns these and the lead
    // come to 648, so the minimum is 1103: an offer of 1200 leaves 97 to share, one of 900 leaves
    // none.
    const double minimum = minimumWidth();
    // Infinity is treated like NaN: no table can be infinitely wide.
    const double total = std::isfinite(w) ? std::max(w, minimum) : minimum;
    shareExtra(std::max(total - minimum, 0.0));
}

TableColumnLayout TableColumnLayout::fitted(double offeredWidth, std::string presetKey, double fitWidth) {
    TableColumnLayout layout(offeredWidth, std::move(presetKey));
    // The difference is 8 for each shown column, 96 for the twelve that are always shown. With
    // only those and a fitWidth of 1200, rowWidth is 1104, the surplus is 1 and the padded row
    // ends at 1200.
    const double margins = layout.paddedWidth() - layout.totalWidth;
    const double rowWidth = fitWidth - margins;
    const double minimum = layout.minimumWidth();
    layout.shareExtra(std::isfinite(rowWidth) ? std::max(rowWidth - minimum, 0.0) : 0.0);
    return layout;
}

double TableColumnLayout::fixedWidth() const {
    return kLeadWidth + bssidWidth + annotationsWidth + signalWidth + channelWidth + channelWidthWidth + bandWidth +
           countryCodeWidth + generationWidth + snrWidth + maxRateWidth + bssLoadWidth + stationsWidth + beaconWidth;
}

// The four flexible minimums must match the bases in shareExtra(), or the total would not be the
// minimum plus the surplus.
double TableColumnLayout::minimumWidth() const { return fixedWidth() + 150 + 95 + 100 + 110; }

// Sets the flexible widths from their minimums instead of adding to them, so fitted() can call it
// again after the constructor. The shares sum to 1: an extra of 97 gives 188.8, 114.4, 124.25 and
// 124.55.
void TableColumnLayout::shareExtra(double extra) {
    nameWidth = 150 + 0.40 * extra;
    vendorWidth = 95 + 0.20 * extra;
    modeWidth = 100 + 0.25 * extra;
    securityWidth = 110 + 0.15 * extra;
    totalWidth = fixedWidth() + nameWidth + vendorWidth + modeWidth + securityWidth;
}

bool TableColumnLayout::isShown(TableColumn column) const {
    switch (column) {
        case TableColumn::snr: return showSNR;
        case TableColumn::maxRate: return showMaxRate;
        case TableColumn::bssLoad: return showBSSLoad;
        case TableColumn::stations: return showStations;
        case TableColumn::beacon: return showBeacon;
        // An optional column needs its own case above; here it would be placed, margins included,
        // even at width 0.
        default: return true;
    }
}

double TableColumnLayout::width(TableColumn column) const {
    switch (column) {
        case TableColumn::name: return nameWidth;
        case TableColumn::bssid: return bssidWidth;
        case TableColumn::vendor: return vendorWidth;
        case TableColumn::annotations: return annotationsWidth;
        case TableColumn::signal: return signalWidth;
        case TableColumn::snr: return snrWidth;
        case TableColumn::channel: return channelWidth;
        case TableColumn::channelWidth: return channelWidthWidth;
        case TableColumn::band: return bandWidth;
        case TableColumn::maxRate: return maxRateWidth;
        case TableColumn::bssLoad: return bssLoadWidth;
        case TableColumn::stations: return stationsWidth;
        case TableColumn::beacon: return beaconWidth;
        case TableColumn::countryCode: return countryCodeWidth;
        case TableColumn::mode: return modeWidth;
        case TableColumn::generation: return generationWidth;
        case TableColumn::security: return securityWidth;
    }
    return 0;
}

PlacedColumns TableColumnLayout::placedColumns() const {
    PlacedColumns placed;
    // x is the left edge of the next cell's leading margin. With the name column at 150, its frame
    // starts at 12 and the BSSID frame at 170; after the last column x has reached paddedWidth().
    double x = kLeadWidth;
    for (TableColumn column : kAllTableColumns) {
        if (!isShown(column)) continue;
        const double w = width(column);
        placed.push({column, x + kCellMargin, w});
        x += w + 2 * kCellMargin;
    }
    return placed;
}

double TableColumnLayout::paddedWidth() const {
    std::size_t shown = 0;
    for (TableColumn column : kAllTableColumns) shown += isShown(column) ? 1u : 0u;
    return totalWidth + 2 * kCellMargin * static_cast<double>(shown);
}

}  // namespace orvanescope
