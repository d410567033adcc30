#include "core/browser/TableRows.hpp"

namespace orvanescope {

std::vector<TableRow> tableRows(NetworkOrganizationMode mode, std::span<const NetworkGroup> groups,
                                std::size_t filteredCount) {
    std::vector<TableRow> rows;
    if (!isGrouped(mode)) {
        rows.reserve(filteredCount);
        for (std::size_t i = 0; i < filteredCount; ++i) rows.push_back({TableRowKind::standalone, 0, i});
        return rows;
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        rows.push_back({TableRowKind::group, g, 0});
        const NetworkGroup& group = groups[g];
        // A group of one never shows a child row: its group row stands for it.
        if (!group.isExpanded || group.accessPoints.size() < 2) continue;
        for (std::size_t m = 0; m < group.accessPoints.size(); ++m) rows.push_back({TableRowKind::child, g, m});
    }
    return rows;
}

}  // namespace orvanescope
