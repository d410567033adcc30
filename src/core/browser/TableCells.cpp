/*
 * Turns a network group or a single access point into the cells of a table row, along with the
 * row's look and the selection changes a click asks for. The two row builders walk
 * layout.placedColumns() and call groupCell or accessPointCell for each column, and these choose a
 * text, name, symbol or badge cell through the helpers in the unnamed namespace. Group cells show
 * values combined by NetworkGroup, while access point cells show one record. Nothing is cached, so
 * changed data or a changed layout needs the cells built again.
 */
#include "core/browser/TableCells.hpp"

#include "core/base/NumberText.hpp"
#include "core/browser/CellText.hpp"

namespace orvanescope {

namespace {
// Groups are recognised as hidden by this exact name, so it must stay equal to the name given to
// groups of hidden networks.
constexpr std::string_view kHiddenNetwork = "Hidden Network";

TextLook look(double size = 11, FontWeight weight = FontWeight::regular, bool mono = false,
              Tint color = {NamedColor::primary}) {
    return makeLook(size, weight, color, mono);
}

TextLook secondaryLook() { return look(11, FontWeight::regular, false, {NamedColor::secondary}); }
TextLook monoLook() { return look(11, FontWeight::regular, true); }

// The flattening depends on `l.oneLine`, so set that flag on the look before calling; a look
// without it keeps the text byte for byte.
TableCell textCell(TableColumn column, std::string_view text, TextLook l) {
    // Outside text may hold line breaks; a one-line cell shows them as blanks.
    std::string shown = l.oneLine ? oneLineText(text) : std::string(text);
    return {column, CellAlignment::leading, TextCell{std::move(shown), l}};
}

// Builds its TextCell directly instead of through textCell, because the cell is centred and its
// look is not limited to one line.
TableCell generationCell(WiFiGeneration generation) {
    TextLook l = look(11, FontWeight::bold);
    l.oneLine = false;
    const std::string_view text = generation == WiFiGeneration::unknown ? kEmDash : rawValue(generation);
    return {TableColumn::generation, CellAlignment::center, TextCell{std::string(text), l}};
}

// A rate of zero or below counts as unknown and shows the dash; others are rounded to whole Mbps.
std::string maxRateText(double rate) { return rate > 0 ? formatFixed(rate, 0) + " Mbps" : std::string(kEmDash); }

// Zero stations is a real reading and shows "0 sta"; the dash stands for a missing value alone.
std::string stationsText(std::optional<int> stations) {
    return stations ? formatInt(*stations) + " sta" : std::string(kEmDash);
}

SymbolCell noAnnotationSymbol() { return {Symbol{"circle.slash", 10, {NamedColor::secondary, 0.4}}}; }

TableCell symbolCell(TableColumn column, SymbolCell symbol) {
    return {column, CellAlignment::leading, std::move(symbol)};
}

// One template serves the vendor, signal, SNR and utilization badges; each type passed in must be
// one that TableCell's content can hold.
template <typename Badge>
TableCell badgeCell(TableColumn column, Badge badge) {
    return {column, CellAlignment::leading, std::move(badge)};
}

// The name cell of a group's own row, which draws on all its members: one current access point is
// enough to mark the group as current.
NameCell groupNameCell(const NetworkGroup& group) {
    NameCell cell;
    cell.hasExpanderSlot = true;
    // The slot is set for every group, but the chevron needs at least two access points, since a
    // group of one has nothing further to unfold.
    if (group.accessPoints.size() >= 2) {
        cell.expander = Symbol{group.isExpanded ? "chevron.down" : "chevron.right", 9, {NamedColor::secondary}, true};
    }
    bool current = false;
    for (const auto& ap : group.accessPoints) current = current || ap.isCurrentNetwork;
    const bool hidden = group.name == kHiddenNetwork;
    cell.text = oneLineText(group.name);
    cell.look = look(11, current ? FontWeight::bold : FontWeight::semibold);
    // Being current wins over being hidden for the colour, while italics depend on hidden alone. A
    // hidden group in use is therefore blue, bold and italic.
    cell.look.color = current ? Tint{NamedColor::blue} : hidden ? Tint{NamedColor::secondary} : Tint{NamedColor::primary};
    cell.look.italic = hidden;
    if (group.isSecure()) cell.lock = Symbol{"lock.fill", 8.5, {NamedColor::secondary}};
    return cell;
}

// Child rows, listed under a group, are indented, stay at regular weight and have a smaller,
// dimmer lock, so they read as subordinate. Any other kind takes the second branch, where the
// current network is bold and a hidden one italic.
NameCell accessPointNameCell(const WiFiAccessPoint& ap, TableRowKind kind) {
    NameCell cell;
    cell.text = oneLineText(ap.displaySSID());
    const bool secure = isSecure(ap.security);
    if (kind == TableRowKind::child) {
        cell.indent = 16;
        cell.look = look(11, FontWeight::regular, false,
                         ap.isCurrentNetwork ? Tint{NamedColor::blue} : Tint{NamedColor::secondary});
        if (secure) cell.lock = Symbol{"lock.fill", 8, {NamedColor::secondary, 0.7}};
    } else {
        cell.look = look(11, ap.isCurrentNetwork ? FontWeight::bold : FontWeight::medium, false,
                         ap.isCurrentNetwork ? Tint{NamedColor::blue} : Tint{NamedColor::primary});
        cell.look.italic = ap.isHidden;
        if (secure) cell.lock = Symbol{"lock.fill", 9, {NamedColor::secondary}};
    }
    return cell;
}
}  // namespace

// The background is set only for a selected group; otherwise it keeps RowLook's default. The
// vertical margin is 3.5, against 3 for access point rows.
RowLook groupRowLook(const NetworkGroup& group, bool selected) {
    RowLook row;
    row.barColor = Color::fromHex(group.colorHex());
    if (selected) row.background = Tint{NamedColor::accent, 0.2};
    row.verticalMargin = 3.5;
    return row;
}

RowLook accessPointRowLook(const WiFiAccessPoint& ap, TableRowKind kind, bool selected) {
    RowLook row;
    row.barColor = Color::fromHex(ap.colorHex);
    // A child row gets a background in both states, a dark tint when unselected, and its selected
    // tint is stronger than that of other rows (0.25 against 0.2).
    if (kind == TableRowKind::child) {
        row.background = selected ? Tint{NamedColor::accent, 0.25} : Tint{NamedColor::black, 0.12};
    } else if (selected) {
        row.background = Tint{NamedColor::accent, 0.2};
    }
    row.verticalMargin = 3;
    return row;
}

// Gives the cell for one column of a group row. The switch has no default, so compilers that check
// enum switches can warn when a new column lacks a case; the return after it covers values outside
// the enumeration with blank text.
TableCell groupCell(const NetworkGroup& group, TableColumn column, const TableColumnLayout& layout) {
    switch (column) {
        case TableColumn::name:
            return {column, CellAlignment::leading, groupNameCell(group)};
        case TableColumn::bssid: {
            TextLook l = look(11, FontWeight::medium, true, {NamedColor::secondary});
            // With several access points the text stands for more than one BSSID, and italics in
            // cyan set it apart from a single real address.
            if (group.accessPoints.size() > 1) {
                l.italic = true;
                l.color = {NamedColor::cyan, 0.85};
            }
            return textCell(column, group.displayBSSID(), l);
        }
        case TableColumn::vendor: return badgeCell(column, vendorBadge(group.displayVendor()));
        case TableColumn::annotations: return symbolCell(column, noAnnotationSymbol());
        // The pill's width comes from the layout, so cells must be rebuilt after the signal column
        // is resized. This case and the one in accessPointCell use the same formula, which keeps
        // the bars of both row kinds equally long.
        case TableColumn::signal: return badgeCell(column, signalPill(group.bestSignal(), signalBarWidth(layout)));
        case TableColumn::snr: return badgeCell(column, snrBadge(group.bestSNR()));
        case TableColumn::channel: return textCell(column, group.displayChannels(), monoLook());
        case TableColumn::channelWidth: return textCell(column, group.displayWidths(), look());
        case TableColumn::band: return textCell(column, group.displayBands(), look());
        case TableColumn::maxRate: return textCell(column, maxRateText(group.bestMaxRate()), monoLook());
        case TableColumn::bssLoad: return badgeCell(column, utilizationBadge(group.avgUtilization()));
        case TableColumn::stations: return textCell(column, stationsText(group.totalStations()), secondaryLook());
        case TableColumn::beacon: return textCell(column, group.displayBeacon(), secondaryLook());
        case TableColumn::countryCode: return textCell(column, group.displayCountry(), look());
        case TableColumn::mode: return textCell(column, group.displayModes(), look());
        case TableColumn::generation: return generationCell(group.generation());
        case TableColumn::security: {
            // The named string must live until textCell has copied from it, because the
            // conditional below yields only a view. Returning the view of a temporary here would
            // leave it dangling.
            const std::string text = group.securityDisplay();
            return textCell(column, text.empty() ? kEmDash : std::string_view(text), look());
        }
    }
    return textCell(column, "", look());
}

// The counterpart of groupCell for one access point. `kind` affects the name column alone; the
// other columns look the same in child rows and flat rows. A new column needs a case in both
// functions.
TableCell accessPointCell(const WiFiAccessPoint& ap, TableRowKind kind, TableColumn column,
                          const TableColumnLayout& layout) {
    switch (column) {
        case TableColumn::name:
            return {column, CellAlignment::leading, accessPointNameCell(ap, kind)};
        case TableColumn::bssid: return textCell(column, ap.bssid, monoLook());
        case TableColumn::vendor: return badgeCell(column, vendorBadge(ap.vendor));
        case TableColumn::annotations:
            return symbolCell(column, ap.annotations.empty() ? noAnnotationSymbol()
                                                             : SymbolCell{Symbol{"tag.fill", 10, {NamedColor::blue}}});
        case TableColumn::signal: return badgeCell(column, signalPill(ap.signal, signalBarWidth(layout)));
        // Both values are in dBm, so their difference is in dB: a signal of -60 over a noise of
        // -92 gives "32 dB".
        case TableColumn::snr: return badgeCell(column, snrBadge(ap.signal - ap.noise));
        case TableColumn::channel: return textCell(column, formatInt(ap.channel), monoLook());
        case TableColumn::channelWidth: return textCell(column, rawValue(ap.width), look());
        case TableColumn::band: return textCell(column, rawValue(ap.band), look());
        case TableColumn::maxRate: return textCell(column, maxRateText(ap.maxRate), monoLook());
        case TableColumn::bssLoad: return badgeCell(column, utilizationBadge(ap.utilization));
        case TableColumn::stations: return textCell(column, stationsText(ap.stations), secondaryLook());
        case TableColumn::beacon: {
            // The interval is in time units of 1.024 ms: 100 becomes 102.4 and shows as "102 ms".
            // Anything below 1 counts as missing and shows the dash.
            const std::string text = ap.beaconInterval >= 1
                                         ? formatFixed(ap.beaconInterval * 1.024, 0) + " ms"
                                         : std::string(kEmDash);
            return textCell(column, text, secondaryLook());
        }
        case TableColumn::countryCode:
            // The conversion to string_view gives both branches one type; the view points into
            // `ap`, which outlives the call.
            return textCell(column, ap.countryCode.empty() ? kEmDash : std::string_view(ap.countryCode), look());
        case TableColumn::mode:
            return textCell(column, ap.mode.empty() ? kEmDash : std::string_view(ap.mode), look());
        case TableColumn::generation: return generationCell(ap.generation);
        case TableColumn::security: return textCell(column, rawValue(ap.security), look());
    }
    return textCell(column, "", look());
}

std::vector<TableCell> groupRowCells(const NetworkGroup& group, const TableColumnLayout& layout) {
    std::vector<TableCell> cells;
    // Cells come out in the order of the placed columns, so cell i belongs to placed column i and
    // the header and the rows must use the same layout.
    for (const PlacedColumn& placed : layout.placedColumns()) cells.push_back(groupCell(group, placed.column, layout));
    return cells;
}

std::vector<TableCell> accessPointRowCells(const WiFiAccessPoint& ap, TableRowKind kind,
                                           const TableColumnLayout& layout) {
    std::vector<TableCell> cells;
    for (const PlacedColumn& placed : layout.placedColumns()) {
        cells.push_back(accessPointCell(ap, kind, placed.column, layout));
    }
    return cells;
}

// Lists the selection changes in the order they are to be applied. An empty group yields just its
// own key, which also keeps front() from being called on an empty list.
std::vector<SelectionWrite> groupRowClickWrites(const NetworkGroup& group) {
    using Target = SelectionWrite::Target;
    std::vector<SelectionWrite> writes{{Target::groupId, group.groupKey}};
    if (!group.accessPoints.empty()) {
        const WiFiAccessPoint& first = group.accessPoints.front();
        writes.push_back({Target::accessPointId, first.bssid});
        // The second groupId write comes last, so applying the list in order leaves the first
        // access point's display SSID as the group id, the same value that a click on that access
        // point's own row writes.
        writes.push_back({Target::groupId, first.displaySSID()});
    }
    return writes;
}

// Always two writes, the BSSID first and then the display SSID as group id, matching the last two
// of groupRowClickWrites.
std::vector<SelectionWrite> accessPointRowClickWrites(const WiFiAccessPoint& ap) {
    using Target = SelectionWrite::Target;
    return {{Target::accessPointId, ap.bssid}, {Target::groupId, ap.displaySSID()}};
}

}  // namespace orvanescope
