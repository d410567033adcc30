#pragma once
// The rows the network table shows, in order: grouped by display name (a
// group row, then its members while it is expanded and holds two or more),
// or one standalone row per filtered access point in every other organisation.

#include <cstddef>
#include <span>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/wifi/NetworkGroup.hpp"
#include "core/wifi/ViewModes.hpp"

namespace orvanescope {

// Indices into the lists the rows were made from, so no record is copied:
// `group` into the groups (group and child rows), `accessPoint` into the
// group's members (child rows) or into the filtered list (standalone rows).
struct TableRow {
    TableRowKind kind = TableRowKind::standalone;
    std::size_t group = 0;
    std::size_t accessPoint = 0;

    friend bool operator==(const TableRow&, const TableRow&) = default;
};

std::vector<TableRow> tableRows(NetworkOrganizationMode mode, std::span<const NetworkGroup> groups,
                                std::size_t filteredCount);

// Only the organisation by name groups; by vendor and by access point show the flat list.
constexpr bool isGrouped(NetworkOrganizationMode mode) { return mode == NetworkOrganizationMode::byName; }

}  // namespace orvanescope
