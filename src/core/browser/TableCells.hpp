#pragma once
// What every cell of the network table shows, for a group row, a child row
// (a member under its expanded group) and a standalone row (flat lists): the
// text with its font, weight, slant and colour, or the symbol, or the badge.
// The table widget only draws what these functions return.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/browser/TableBadges.hpp"
#include "core/browser/TableColumnLayout.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"
#include "core/wifi/NetworkGroup.hpp"

namespace orvanescope {

enum class FontWeight { regular, medium, semibold, bold };

// A run of text in the system font; sizes are logical pixels.
struct TextLook {
    double size = 11;
    FontWeight weight = FontWeight::regular;
    bool monospaced = false;
    bool italic = false;
    Tint color{NamedColor::primary};
    bool oneLine = true;  // truncated at the end when too long

    friend bool operator==(const TextLook&, const TextLook&) = default;
};

inline TextLook makeLook(double size, FontWeight weight, Tint color, bool monospaced = false) {
    TextLook look;
    look.size = size;
    look.weight = weight;
    look.color = color;
    look.monospaced = monospaced;
    return look;
}

struct Symbol {
    std::string name;  // system symbol name, e.g. "lock.fill"
    double size = 11;
    Tint color{NamedColor::primary};
    bool bold = false;

    friend bool operator==(const Symbol&, const Symbol&) = default;
};

struct TextCell {
    std::string text;
    TextLook look;
};

struct SymbolCell {
    Symbol symbol;
};

// The "Network Name" cell: [indent] [expander slot] name [lock], spacing 4.
struct NameCell {
    static constexpr double kSpacing = 4;
    static constexpr double kExpanderWidth = 12;
    double indent = 0;              // 16 in child rows
    bool hasExpanderSlot = false;   // group rows keep the slot so names align
    std::optional<Symbol> expander; // the chevron, only for groups of two or more
    std::string text;
    TextLook look;
    std::optional<Symbol> lock;
};

enum class CellAlignment { leading, center };

struct TableCell {
    using Content = std::variant<TextCell, NameCell, SymbolCell, VendorBadge, SignalPill, SNRBadge, UtilizationBadge>;
    TableColumn column = TableColumn::name;
    CellAlignment alignment = CellAlignment::leading;
    Content content;
};

enum class TableRowKind { group, child, standalone };

// The frame of a row: its colour bar, its background and its vertical margins.
struct RowLook {
    Color barColor;
    std::optional<Tint> background;
    double verticalMargin = 3;
};

RowLook groupRowLook(const NetworkGroup& group, bool selected);
RowLook accessPointRowLook(const WiFiAccessPoint& ap, TableRowKind kind, bool selected);

TableCell groupCell(const NetworkGroup& group, TableColumn column, const TableColumnLayout& layout);
// `kind` is child or standalone.
TableCell accessPointCell(const WiFiAccessPoint& ap, TableRowKind kind, TableColumn column,
                          const TableColumnLayout& layout);

// The cells of the shown columns, in header order.
std::vector<TableCell> groupRowCells(const NetworkGroup& group, const TableColumnLayout& layout);
std::vector<TableCell> accessPointRowCells(const WiFiAccessPoint& ap, TableRowKind kind,
                                           const TableColumnLayout& layout);

// Row selection: one write to the view model's selection.
struct SelectionWrite {
    enum class Target { groupId, accessPointId };
    Target target = Target::groupId;
    std::string value;

    friend bool operator==(const SelectionWrite&, const SelectionWrite&) = default;
};

// The writes of a click, in order. A group row selects its key, then its
// first (strongest) member; an access-point row selects its BSSID, then its
// display name as the group.
std::vector<SelectionWrite> groupRowClickWrites(const NetworkGroup& group);
std::vector<SelectionWrite> accessPointRowClickWrites(const WiFiAccessPoint& ap);

}  // namespace orvanescope
