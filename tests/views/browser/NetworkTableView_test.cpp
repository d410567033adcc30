#include "views/browser/NetworkTableView.hpp"

#include <QScrollBar>

#include <array>

#include "views/browser/BrowserFixture.hpp"

namespace orvanescope {
namespace {

using testing::SignalCounter;

class NetworkTableViewTest : public testing::BrowserViewTest {
protected:
    NetworkTableViewTest() {
        table.resize(1400, 460);
        table.show();
    }

    // The first group row of a group with two or more members.
    std::size_t multiMemberGroupRow() const {
        const auto& rows = table.rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].kind == TableRowKind::group && vm.groupedNetworks()[rows[i].group].accessPoints.size() >= 2) {
                return i;
            }
        }
        ADD_FAILURE() << "the demo environment has no group of two";
        return 0;
    }
    const NetworkGroup& groupOfRow(std::size_t row) const { return vm.groupedNetworks()[table.rows()[row].group]; }

    // A point in the row's name column, past the chevron, or on the chevron itself.
    QPointF namePoint(std::size_t row, bool onChevron = false) const {
        const QRectF rect = table.rowRect(row);
        const double nameX = table.columnLayout().placedColumns().items().front().x;
        return {rect.left() + nameX + (onChevron ? 6 : 40), rect.center().y()};
    }
    QPointF columnPoint(std::size_t row, TableColumn column, double intoColumn = 4) const {
        const QRectF rect = table.rowRect(row);
        for (const PlacedColumn& placed : table.columnLayout().placedColumns()) {
            if (placed.column == column) return {rect.left() + placed.x + intoColumn, rect.center().y()};
        }
        ADD_FAILURE() << "column not shown";
        return {};
    }

    NetworkTableView table{vm, nullptr};
};

TEST_F(NetworkTableViewTest, RowsFollowTheOrganisationAndTheGroups) {
    const std::size_t groups = vm.groupedNetworks().size();
    std::size_t expected = 0;
    for (const NetworkGroup& group : vm.groupedNetworks()) {
        expected += 1 + (group.isExpanded && group.accessPoints.size() >= 2 ? group.accessPoints.size() : 0);
    }
    EXPECT_GT(groups, 0u);
    EXPECT_EQ(table.rows().size(), expected);

    // Every other organisation shows the flat list, one standalone row per access point.
    for (NetworkOrganizationMode mode : {NetworkOrganizationMode::flat, NetworkOrganizationMode::byVendor,
                                         NetworkOrganizationMode::byAccessPoint}) {
        vm.setOrganizationMode(mode);
        ASSERT_EQ(table.rows().size(), vm.filteredAccessPoints().size());
        for (const TableRow& row : table.rows()) EXPECT_EQ(row.kind, TableRowKind::standalone);
    }
    vm.setOrganizationMode(NetworkOrganizationMode::byName);

    // A filter that hides everything leaves the header alone.
    vm.setSearchText("no such network");
    EXPECT_TRUE(table.rows().empty());
    EXPECT_EQ(table.hitTest(QPoint(40, 5)).kind, NetworkTableView::Hit::Kind::header);
    EXPECT_EQ(table.hitTest(QPoint(40, 60)).kind, NetworkTableView::Hit::Kind::none);
}

TEST_F(NetworkTableViewTest, ClickingAGroupRowSelectsItsStrongestMember) {
    const std::size_t row = multiMemberGroupRow();
    const NetworkGroup group = groupOfRow(row);
    // Start from another network's access point.
    const WiFiAccessPoint other = *std::find_if(vm.filteredAccessPoints().begin(), vm.filteredAccessPoints().end(),
                                                [&](const WiFiAccessPoint& ap) { return ap.displaySSID() != group.groupKey; });
    vm.selectAccessPoint(other);

    testing::sendClick(table.viewport(), namePoint(row));
    EXPECT_EQ(vm.selectedGroupId(), group.groupKey);
    EXPECT_EQ(vm.selectedAPId(), group.accessPoints.front().bssid);

    // A child row selects its own access point; its group stays highlighted.
    const std::size_t weakerChild = row + 2;
    ASSERT_EQ(table.rows()[weakerChild].kind, TableRowKind::child);
    testing::sendClick(table.viewport(), columnPoint(weakerChild, TableColumn::channel));
    EXPECT_EQ(vm.selectedAPId(), group.accessPoints[1].bssid);
    EXPECT_EQ(vm.selectedGroupId(), group.groupKey);
    // The group row moves the selection back to the strongest member.
    testing::sendClick(table.viewport(), columnPoint(row, TableColumn::security));
    EXPECT_EQ(vm.selectedAPId(), group.accessPoints.front().bssid);
}

TEST_F(NetworkTableViewTest, TheChevronCollapsesWithoutSelecting) {
    const std::size_t row = multiMemberGroupRow();
    const std::string key = groupOfRow(row).groupKey;
    const std::size_t members = groupOfRow(row).accessPoints.size();
    const std::size_t rowsBefore = table.rows().size();
    vm.setSelectedAPId("elsewhere");
    vm.setSelectedGroupId("elsewhere");
    SignalCounter ap(vm, &OrvanescopeViewModel::selectedAPIdChanged);
    SignalCounter group(vm, &OrvanescopeViewModel::selectedGroupIdChanged);

    EXPECT_EQ(table.hitTest(namePoint(row, true).toPoint()).kind, NetworkTableView::Hit::Kind::chevron);
    testing::sendClick(table.viewport(), namePoint(row, true));
    EXPECT_TRUE(vm.collapsedGroupIds().contains(key));
    EXPECT_EQ(table.rows().size(), rowsBefore - members);
    EXPECT_EQ(ap.count + group.count, 0);

    testing::sendClick(table.viewport(), namePoint(row, true));
    EXPECT_FALSE(vm.collapsedGroupIds().contains(key));
    EXPECT_EQ(table.rows().size(), rowsBefore);

    // A one-member group has no chevron: its slot is part of the row.
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        if (table.rows()[i].kind == TableRowKind::group && groupOfRow(i).accessPoints.size() == 1) {
            EXPECT_EQ(table.hitTest(namePoint(i, true).toPoint()).kind, NetworkTableView::Hit::Kind::row);
            break;
        }
    }
}

TEST_F(NetworkTableViewTest, ClickingTheSelectedRowChangesNothing) {
    vm.setOrganizationMode(NetworkOrganizationMode::flat);
    testing::sendClick(table.viewport(), namePoint(1));
    ASSERT_EQ(vm.selectedAPId(), vm.filteredAccessPoints()[1].bssid);
    SignalCounter ap(vm, &OrvanescopeViewModel::selectedAPIdChanged);
    SignalCounter group(vm, &OrvanescopeViewModel::selectedGroupIdChanged);
    testing::sendClick(table.viewport(), namePoint(1));
    testing::sendClick(table.viewport(), columnPoint(1, TableColumn::signal));
    EXPECT_EQ(ap.count + group.count, 0);
    EXPECT_EQ(vm.selectedAPId(), vm.filteredAccessPoints()[1].bssid);

    // A press on one row released on another is no click.
    const QPointF from = namePoint(2);
    const QPointF to = namePoint(3);
    QMouseEvent press(QEvent::MouseButtonPress, from, table.viewport()->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, to, table.viewport()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &release);
    EXPECT_EQ(ap.count, 0);
}

TEST_F(NetworkTableViewTest, NarrowTablesScrollSidewaysAndTheHeaderScrollsAway) {
    table.resize(700, 160);
    QCoreApplication::processEvents();  // the scroll bars are laid out on a posted event
    QScrollBar* horizontal = table.horizontalScrollBar();
    // The content is as wide as the cells with their margins, never narrower than the view.
    EXPECT_DOUBLE_EQ(table.contentWidth(), table.columnLayout().paddedWidth());
    EXPECT_EQ(horizontal->maximum(), static_cast<int>(std::ceil(table.contentWidth() - 1e-6)) - table.viewport()->width());
    EXPECT_TRUE(horizontal->isVisible());

    // Shift turns the wheel sideways: most mice have no horizontal wheel.
    testing::sendWheel(table.viewport(), QPointF(100, 80), -2, Qt::ShiftModifier);
    EXPECT_GT(horizontal->value(), 0);
    EXPECT_EQ(table.verticalScrollBar()->value(), 0);
    const int sideways = horizontal->value();
    // Header and rows move together.
    EXPECT_DOUBLE_EQ(table.rowRect(0).left(), -sideways);
    EXPECT_EQ(table.hitTest(QPoint(10, 5)).kind, NetworkTableView::Hit::Kind::header);

    // A plain wheel scrolls down and the header leaves the view.
    testing::sendWheel(table.viewport(), QPointF(100, 80), -3);
    EXPECT_GT(table.verticalScrollBar()->value(), 0);
    EXPECT_EQ(horizontal->value(), sideways);
    EXPECT_NE(table.hitTest(QPoint(10, 5)).kind, NetworkTableView::Hit::Kind::header);

    // Wide enough for the minimum: the columns with their cells' margins fill the viewport (beside the
    // vertical scroll bar, when it shows), so nothing scrolls sideways and the last cell ends at the
    // viewport's edge. The optional columns still follow the whole offered width.
    for (const int width : {1229, 1300, 1440, 1600, 1920, 2600}) {
        SCOPED_TRACE(width);
        for (const int height : {160, 2000}) {
            table.resize(width, height);
            QCoreApplication::processEvents();
            const TableColumnLayout& layout = table.columnLayout();
            EXPECT_EQ(layout.showSNR, width >= 1350);
            EXPECT_EQ(table.verticalScrollBar()->isVisible(), height == 160);
            EXPECT_FALSE(horizontal->isVisible());
            EXPECT_EQ(horizontal->maximum(), 0);
            EXPECT_NEAR(layout.paddedWidth(), table.viewport()->width(), 1e-6);
            EXPECT_NEAR(table.rowRect(0).right(), table.viewport()->width(), 1e-6);
        }
    }
}

TEST_F(NetworkTableViewTest, TooltipsForMaxRateAndAMissingBSSLoad) {
    vm.setColumnPreset("RF");
    vm.setOrganizationMode(NetworkOrganizationMode::flat);
    const auto headerTip = [&](TableColumn column) {
        for (const PlacedColumn& placed : table.columnLayout().placedColumns()) {
            if (placed.column == column) return table.toolTipAt(QPoint(static_cast<int>(placed.x) + 5, 10));
        }
        return std::optional<QString>();
    };
    EXPECT_EQ(headerTip(TableColumn::maxRate),
              QStringLiteral("Theoretical maximum PHY rate for the access point's generation and channel width"));
    EXPECT_FALSE(headerTip(TableColumn::name));
    EXPECT_FALSE(headerTip(TableColumn::bssLoad));

    std::optional<std::size_t> withLoad;
    std::optional<std::size_t> withoutLoad;
    for (std::size_t i = 0; i < vm.filteredAccessPoints().size(); ++i) {
        (vm.filteredAccessPoints()[i].utilization ? withLoad : withoutLoad) = i;
    }
    ASSERT_TRUE(withLoad && withoutLoad);
    EXPECT_EQ(table.toolTipAt(columnPoint(*withoutLoad, TableColumn::bssLoad, 3).toPoint()),
              QStringLiteral("This access point doesn't broadcast a BSS Load element"));
    EXPECT_FALSE(table.toolTipAt(columnPoint(*withLoad, TableColumn::bssLoad, 3).toPoint()));
    EXPECT_FALSE(table.toolTipAt(columnPoint(*withoutLoad, TableColumn::vendor).toPoint()));
}

TEST_F(NetworkTableViewTest, PresetAndWidthChooseTheColumns) {
    EXPECT_FALSE(table.columnLayout().showMaxRate);
    vm.setColumnPreset("Capabilities");
    EXPECT_TRUE(table.columnLayout().showMaxRate);
    EXPECT_TRUE(table.columnLayout().showBeacon);
    table.resize(2200, 460);
    EXPECT_TRUE(table.columnLayout().showStations);
    vm.setColumnPreset("Default");

    // The columns are offered the table's whole width, scroll bar and cell margins included, so
    // each optional column appears exactly at its threshold.
    const struct {
        int width;
        bool snr, maxRate, bssLoad, stations, beacon;
    } cases[] = {
        {1349, false, false, false, false, false}, {1350, true, false, false, false, false},
        {1500, true, true, false, false, false},   {1680, true, true, true, false, false},
        {1880, true, true, true, true, false},     {2100, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        table.resize(c.width, 200);
        QCoreApplication::processEvents();
        const TableColumnLayout& layout = table.columnLayout();
        ASSERT_TRUE(table.verticalScrollBar()->isVisible());
        EXPECT_DOUBLE_EQ(layout.availableWidth, c.width);
        EXPECT_EQ((std::array{layout.showSNR, layout.showMaxRate, layout.showBSSLoad, layout.showStations,
                              layout.showBeacon}),
                  (std::array{c.snr, c.maxRate, c.bssLoad, c.stations, c.beacon}));
    }
}

TEST_F(NetworkTableViewTest, Screenshot) {
    vm.setColumnPreset("RF");
    vm.setSelectedAPId(vm.filteredAccessPoints().front().bssid);
    table.resize(1500, 420);
    testing::saveScreenshot(table, QStringLiteral("network-table"));
    vm.setOrganizationMode(NetworkOrganizationMode::flat);
    testing::saveScreenshot(table, QStringLiteral("network-table-flat"));
}

}  // namespace
}  // namespace orvanescope
