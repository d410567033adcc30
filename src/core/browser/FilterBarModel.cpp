/*
 * Turns the bar's width, the active filters and the current access points into plain descriptions
 * of menus and chips. telemetryChips does the most work: it returns at once on a narrow bar, makes
 * one pass over the access points, then appends chips in a fixed order as width thresholds are
 * met. The menu tables are constants with static storage, so the spans handed out stay valid for
 * the whole run. No function keeps state between calls.
 */
#include "core/browser/FilterBarModel.hpp"

#include <set>

#include "core/base/NumberText.hpp"

namespace orvanescope {

namespace {
constexpr std::array<ColumnPresetItem, 4> kColumnPresets{{
    {"Default", "Default"},
    {"Signal & RF Metrics", "RF"},
    {"802.11 Capabilities", "Capabilities"},
    {"Wi-Fi 6 & 7 (HE/EHT)", "NextGen"},
}};

constexpr std::array<OrganizationItem, 3> kOrganizations{{
    {"Organize Networks By Name", NetworkOrganizationMode::byName},
    {"Flat List (BSSID)", NetworkOrganizationMode::flat},
    {"Organize Networks By Vendor", NetworkOrganizationMode::byVendor},
}};

TextLook chipTextLook(FontWeight weight, Tint color) {
    TextLook look;
    look.size = 11;
    look.weight = weight;
    look.color = color;
    return look;
}

TelemetryChip symbolChip(TelemetryChip::Kind kind, std::string_view symbol, NamedColor color, std::string text) {
    TelemetryChip chip;
    chip.kind = kind;
    chip.symbol = Symbol{std::string(symbol), 9, {color}};
    chip.segments.push_back({std::move(text), chipTextLook(FontWeight::medium, {NamedColor::primary})});
    return chip;
}
}  // namespace

std::span<const ColumnPresetItem> columnPresetItems() { return kColumnPresets; }
std::span<const OrganizationItem> organizationMenuItems() { return kOrganizations; }

std::string_view organizationIcon(NetworkOrganizationMode mode) {
    return mode == NetworkOrganizationMode::byName ? "list.bullet.indent" : "list.dash";
}

TextLook chipLook(bool selected) {
    return chipTextLook(selected ? FontWeight::semibold : FontWeight::regular, {NamedColor::primary});
}

// An empty `highlighted` compares unequal to each band, which leaves all four chips unselected.
// The array has exactly four places and the index is not checked, so a band added to allCases
// needs a larger array here and in the header.
std::array<BandChip, 4> bandChips(std::optional<WiFiBand> highlighted) {
    std::array<BandChip, 4> chips{};
    std::size_t i = 0;
    for (WiFiBand band : allCases<WiFiBand>()) {
        chips[i++] = {band, {title(band), highlighted == band}};
    }
    return chips;
}

std::array<FilterChip, 2> securityChips(std::string_view securityFilter) {
    return {{{"Open", securityFilter == "Open"}, {"Secure", securityFilter == "Secure"}}};
}

// With the filter at "Open", pressing "Open" gives "All" and pressing "Secure" gives "Secure". The
// result is an owned string, so it does not depend on the lifetime of either view.
std::string securityFilterAfterPress(std::string_view securityFilter, std::string_view chipText) {
    return securityFilter == chipText ? std::string("All") : std::string(chipText);
}

bool showsTelemetryGroup(double barWidth) { return barWidth >= kTelemetryGroupMinimumWidth; }

std::vector<TelemetryChip> telemetryChips(double barWidth, std::size_t filteredCount, std::size_t groupCount,
                                          std::span<const WiFiAccessPoint> current) {
    std::vector<TelemetryChip> chips;
    if (!showsTelemetryGroup(barWidth)) return chips;
    using Kind = TelemetryChip::Kind;

    // This chip uses the two counts from the caller, while the chips further down are worked out
    // from `current`; the two can differ whenever a filter hides access points.
    chips.push_back(symbolChip(Kind::accessPoints, "antenna.radiowaves.left.and.right", NamedColor::cyan,
                               formatInt(static_cast<long long>(filteredCount)) + " APs (" +
                                   formatInt(static_cast<long long>(groupCount)) + " SSIDs)"));

    long long twoFour = 0, five = 0, six = 0, modern = 0, signalSum = 0;
    // A set keeps each channel number once: three access points on channels 36, 36 and 149 count
    // as two channels.
    std::set<int> channels;
    for (const WiFiAccessPoint& ap : current) {
        twoFour += ap.band == WiFiBand::twoPointFour ? 1 : 0;
        five += ap.band == WiFiBand::five ? 1 : 0;
        six += ap.band == WiFiBand::six ? 1 : 0;
        modern += (ap.generation == WiFiGeneration::wifi6 || ap.generation == WiFiGeneration::wifi6e ||
                   ap.generation == WiFiGeneration::wifi7)
                      ? 1
                      : 0;
        signalSum += ap.signal;
        channels.insert(ap.channel);
    }

    TelemetryChip bands;
    bands.kind = Kind::bands;
    bands.spacing = 5;
    const TextLook bullet = chipTextLook(FontWeight::semibold, {NamedColor::secondary, 0.4});
    bands.segments.push_back({"2.4G: " + formatInt(twoFour), chipTextLook(FontWeight::semibold, {NamedColor::orange})});
    bands.segments.push_back({"\xE2\x80\xA2", bullet});
    bands.segments.push_back({"5G: " + formatInt(five), chipTextLook(FontWeight::semibold, {NamedColor::blue})});
    // The 2.4G and 5G counts appear even at zero, but the 6G count and the bullet before it are
    // left out until a 6 GHz access point is present.
    if (six >= 1) {
        bands.segments.push_back({"\xE2\x80\xA2", bullet});
        bands.segments.push_back({"6G: " + formatInt(six), chipTextLook(FontWeight::semibold, {NamedColor::purple})});
    }
    chips.push_back(std::move(bands));

    // The thresholds are tested one after another, not as alternatives, so a wider bar keeps the
    // chips of the narrower ones: at 1700 the first four are there.
    if (barWidth >= 1350) {
        chips.push_back(symbolChip(Kind::modernGenerations, "bolt.fill", NamedColor::yellow,
                                   "Wi-Fi 6/7: " + formatInt(modern)));
    }
    if (barWidth >= 1650) {
        chips.push_back(symbolChip(Kind::channels, "waveform.path", NamedColor::teal,
                                   formatInt(static_cast<long long>(channels.size())) + " Channels Active"));
    }
    // The emptiness test also keeps the division below from dividing by zero.
    if (barWidth >= 1950 && !current.empty()) {
        // Integer division truncates toward zero: -135 / 2 is -67.
        const long long average = signalSum / static_cast<long long>(current.size());
        // The colour follows the truncated average, so it matches the number shown: -68 and -69
        // sum to -137, which gives -68 and green, though the exact mean is -68.5.
        chips.push_back(symbolChip(Kind::averageSignal, "cellularbars",
                                   average >= -68 ? NamedColor::green : NamedColor::orange,
                                   "Avg RSSI: " + formatInt(average) + " dBm"));
    }
    return chips;
}

}  // namespace orvanescope
