#pragma once
// What the filter bar above the table offers and shows: the column preset and
// organisation menus, the band and security chips, and the count chips that
// appear as the bar gets wider.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/ViewModes.hpp"

namespace orvanescope {

struct ColumnPresetItem {
    std::string_view title;  // "Signal & RF Metrics"
    std::string_view key;    // "RF", what the item writes and the menu's label shows
};
std::span<const ColumnPresetItem> columnPresetItems();

// The three organisations the menu offers (not by access point).
struct OrganizationItem {
    std::string_view title;
    NetworkOrganizationMode mode;
};
std::span<const OrganizationItem> organizationMenuItems();

// "list.bullet.indent" while grouped by name, "list.dash" otherwise.
std::string_view organizationIcon(NetworkOrganizationMode mode);

struct FilterChip {
    std::string_view text;
    bool isSelected = false;
    friend bool operator==(const FilterChip&, const FilterChip&) = default;
};
// Semibold while selected, regular otherwise, 11 px.
TextLook chipLook(bool selected);
inline constexpr Tint kSelectedChipBackground{NamedColor::accent, 0.25};

struct BandChip {
    WiFiBand band;
    FilterChip chip;
};
// All, 2.4, 5 and 6 GHz. `highlighted` is the band filter, or none while a
// filter of several bands holds (then no single chip is selected).
std::array<BandChip, 4> bandChips(std::optional<WiFiBand> highlighted);

// "Open" and "Secure"; a chip is selected when the filter equals its text.
std::array<FilterChip, 2> securityChips(std::string_view securityFilter);
// Pressing a chip: the selected one switches the filter back to "All".
std::string securityFilterAfterPress(std::string_view securityFilter, std::string_view chipText);

// The count chips. Chip 1 counts the filtered list; the others count every
// current access point, whatever the filters.
struct ChipSegment {
    std::string text;
    TextLook look;

    friend bool operator==(const ChipSegment&, const ChipSegment&) = default;
};
struct TelemetryChip {
    enum class Kind { accessPoints, bands, modernGenerations, channels, averageSignal };
    Kind kind = Kind::accessPoints;
    std::optional<Symbol> symbol;  // 9 px, coloured; the text stays primary
    std::vector<ChipSegment> segments;
    double spacing = 4;            // between the symbol and the text, or between the segments
};

inline constexpr double kTelemetryGroupMinimumWidth = 1050;
bool showsTelemetryGroup(double barWidth);

// Empty below 1050; two chips from 1050, three from 1350, four from 1650 and
// five from 1950 (the last only with at least one current access point).
std::vector<TelemetryChip> telemetryChips(double barWidth, std::size_t filteredCount, std::size_t groupCount,
                                          std::span<const WiFiAccessPoint> currentAccessPoints);

}  // namespace orvanescope
