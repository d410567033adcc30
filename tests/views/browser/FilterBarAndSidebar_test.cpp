/*
 * Drives the filter bar and the sidebar over a demo view model and checks that widgets and model
 * agree in both directions. Clicks, key events and automatic filters go in through the widgets;
 * the tests then read the model's selections and its filtered list, or write to the model and read
 * the widgets. Each fixture adds its own widget to the shared browser test bed, whose model is
 * built before the widget and destroyed after it. Many steps build on the filters that earlier
 * steps of the same test left set, so their order matters.
 */
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "views/browser/BrowserFixture.hpp"
#include "views/browser/SidebarFilterView.hpp"
#include "views/browser/TableFilterBar.hpp"
#include "views/common/PillButton.hpp"

namespace orvanescope {
namespace {

using testing::SignalCounter;
using Section = SidebarSectionsView::Section;

// Reads the selection from what is painted: a selected chip has its first text segment in
// semibold. The chip must have at least one segment.
bool selectedChip(const PillButton* chip) { return chip->content().segments.front().look.weight == FontWeight::semibold; }

// Keeps the order of the chips, so one comparison checks both which chip is selected and that the
// others are not.
std::vector<bool> selection(const std::vector<PillButton*>& chips) {
    std::vector<bool> selected;
    for (const PillButton* chip : chips) selected.push_back(selectedChip(chip));
    return selected;
}

class TableFilterBarTest : public testing::BrowserViewTest {
protected:
    TableFilterBarTest() {
        bar.resize(1200, 34);
        bar.show();
    }
    // Events are processed so that pending layout work is done before the width is read back. A
    // failed assertion here leaves only this helper; the calling test goes on.
    void resizeBar(int width) {
        bar.resize(width, 34);
        QCoreApplication::processEvents();
        ASSERT_EQ(bar.barWidth(), width);
    }
    TableFilterBar bar{vm, nullptr};
};

TEST_F(TableFilterBarTest, ChipsAndMenusWriteTheViewModel) {
    const auto& bands = bar.bandChips();
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(selection(bands), (std::vector<bool>{true, false, false, false}));
    bands[2]->click();
    // Chip 2 is the 5 GHz band; chip 0 stands for all bands and was selected at the start.
    EXPECT_EQ(vm.selectedBandFilter(), WiFiBand::five);
    EXPECT_EQ(selection(bands), (std::vector<bool>{false, false, true, false}));
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) EXPECT_EQ(ap.band, WiFiBand::five);
    // The selected chip never switches itself off.
    SignalCounter band(vm, &OrvanescopeViewModel::selectedBandFilterChanged);
    bands[2]->click();
    EXPECT_EQ(band.count, 0);

    const auto& security = bar.securityChips();
    security[0]->click();
    EXPECT_EQ(vm.selectedSecurityFilter(), "Open");
    security[1]->click();
    EXPECT_EQ(vm.selectedSecurityFilter(), "Secure");
    // Unlike a band chip, a selected security chip does switch off when pressed again. No chip
    // stands for "All", so both then show as unselected.
    security[1]->click();
    EXPECT_EQ(vm.selectedSecurityFilter(), "All");
    EXPECT_EQ(selection(security), (std::vector<bool>{false, false}));

    // The preset menu's label shows the key, not the item's title.
    bar.choosePreset(2);
    EXPECT_EQ(vm.columnPreset(), "Capabilities");
    EXPECT_EQ(bar.columnPresetButton()->plainText(), QStringLiteral("Capabilities"));
    bar.chooseOrganization(1);
    EXPECT_EQ(vm.organizationMode(), NetworkOrganizationMode::flat);
    EXPECT_EQ(bar.organizationButton()->toolTip(), QStringLiteral("Flat List (BSSID)"));
    EXPECT_EQ(bar.organizationButton()->content().symbol->name, "list.dash");
    // Nothing the bar writes is saved.
    EXPECT_FALSE(store->text("orvanescope.pref.band"));
    // Both settings were changed above, so a bar or model that saved them would have left a text
    // under these keys.
    EXPECT_FALSE(store->text("orvanescope.pref.orgMode"));
}

TEST_F(TableFilterBarTest, SearchFieldIsBoundBothWays) {
    QLineEdit* field = bar.searchField();
    EXPECT_TRUE(bar.clearSearchButton()->isHidden());
    for (const char* key : {"S", "t"}) {
        // The key code is 0 because the line edit inserts the event's text. Sending the event
        // straight to the field also spares the test from needing keyboard focus.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(field, &press);
        // The clear button follows from the first character.
        EXPECT_FALSE(bar.clearSearchButton()->isHidden());
    }
    EXPECT_EQ(vm.searchText(), "St");
    bar.clearSearchButton()->click();
    EXPECT_EQ(vm.searchText(), "");
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(bar.clearSearchButton()->isHidden());
    // A write from elsewhere shows in the field.
    vm.setSearchText("Tarnwell");
    // Typing is covered above; this is the other direction, from the model to the field and its
    // clear button.
    EXPECT_EQ(field->text(), QStringLiteral("Tarnwell"));
    EXPECT_FALSE(bar.clearSearchButton()->isHidden());
}

TEST_F(TableFilterBarTest, CountChipsFollowTheBarWidth) {
    // Most steps are tested from both sides: 1049 px shows no chip and 1050 px shows two, 1349 px
    // still two and 1350 px three. The group itself must be hidden when it has no chips.
    const struct {
        int width;
        std::size_t chips;
    } cases[] = {{1049, 0}, {1050, 2}, {1349, 2}, {1350, 3}, {1650, 4}, {1949, 4}, {1950, 5}};
    for (const auto& c : cases) {
        resizeBar(c.width);
        EXPECT_EQ(bar.telemetryChips().size(), c.chips) << c.width;
        EXPECT_EQ(bar.telemetryGroup()->isHidden(), c.chips == 0) << c.width;
    }
    // Chip 1 counts the filtered list, chip 2 every current access point.
    vm.setSelectedBandFilter(WiFiBand::six);
    // The last case left the bar at 1950 px with five chips, so indexes 0 and 1 exist here.
    const QString first = bar.telemetryChips()[0]->plainText();
    EXPECT_EQ(first, QStringLiteral("%1 APs (%2 SSIDs)")
                         .arg(vm.filteredAccessPoints().size())
                         .arg(vm.groupedNetworks().size()));
    EXPECT_TRUE(bar.telemetryChips()[1]->plainText().contains(QStringLiteral("6G: ")));
}

TEST_F(TableFilterBarTest, Screenshot) {
    // Above the 1950 px step, so the picture has all five count chips.
    resizeBar(1960);
    vm.setSearchText("Tarn");
    testing::saveScreenshot(bar, QStringLiteral("filter-bar"));
}

class SidebarTest : public testing::BrowserViewTest {
protected:
    SidebarTest() {
        sidebar.resize(240, 900);
        sidebar.show();
        QCoreApplication::processEvents();
    }
    // Gives null when the view has no such item, as for the rows of a collapsed section. `index`
    // counts within one section, and headers are found with the default 0.
    const SidebarSectionsView::Item* find(SidebarSectionsView::Item::Kind kind, Section section, std::size_t index = 0) {
        for (const auto& item : sidebar.sections()->items()) {
            if (item.kind == kind && item.section == section && item.index == index) return &item;
        }
        return nullptr;
    }
    // Clicks a row or a header where the user would.
    void click(SidebarSectionsView::Item::Kind kind, Section section, std::size_t index = 0) {
        const auto* item = find(kind, section, index);
        ASSERT_TRUE(item);
        const QPointF at(40, item->top + item->height / 2);
        // The view's own hit test must find the same item at this point, so a wrong layout fails
        // here instead of clicking a neighbouring row.
        ASSERT_EQ(sidebar.sections()->itemAt(at), item);
        testing::sendClick(sidebar.sections(), at);
    }
    SidebarFilterView sidebar{vm, nullptr};
};

TEST_F(SidebarTest, RowsFilterAndUnfilter) {
    using Kind = SidebarSectionsView::Item::Kind;
    // Row 1 of the section stands for entry 1 of this list. The name is copied, so it stays
    // comparable whatever the click does to the list.
    const std::string name = vm.sidebarNetworkNamesWithCounts()[1].name;
    const std::size_t everything = vm.filteredAccessPoints().size();
    click(Kind::row, Section::networkName, 1);
    EXPECT_EQ(vm.selectedSidebarNetworkName(), name);
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) EXPECT_EQ(ap.displaySSID(), name);

    // A row of another section adds an independent filter.
    const int channel = vm.filteredAccessPoints().front().channel;
    const auto& channels = vm.sidebarChannelsWithCounts();
    // The position in the list serves as the row index. If the channel were not listed, the index
    // would be one past the last row and click() would fail on a missing item. The channel comes
    // from an access point that passes the name filter, so the two filters together still have a
    // match.
    const auto row = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.channel == channel; });
    click(Kind::row, Section::channel, static_cast<std::size_t>(row - channels.begin()));
    EXPECT_EQ(vm.selectedSidebarChannel(), channel);
    EXPECT_EQ(vm.selectedSidebarNetworkName(), name);

    // Pressing the selected row again clears its section only.
    click(Kind::row, Section::networkName, 1);
    EXPECT_FALSE(vm.selectedSidebarNetworkName());
    EXPECT_EQ(vm.selectedSidebarChannel(), channel);
    // Reuses the index found while the name filter was on, so the channel rows must keep their
    // order when that filter goes. With both selections cleared, the full starting count has to
    // return.
    click(Kind::row, Section::channel, static_cast<std::size_t>(row - channels.begin()));
    EXPECT_EQ(vm.filteredAccessPoints().size(), everything);

    // Collapsing a section hides its rows and keeps its selection in force.
    click(Kind::row, Section::mode, 0);
    const auto mode = vm.selectedSidebarMode();
    click(Kind::header, Section::mode);
    EXPECT_FALSE(sidebar.sections()->isExpanded(Section::mode));
    EXPECT_FALSE(find(Kind::row, Section::mode, 0));
    EXPECT_EQ(vm.selectedSidebarMode(), mode);
    click(Kind::header, Section::mode);
    EXPECT_TRUE(find(Kind::row, Section::mode, 0));
}

TEST_F(SidebarTest, ACutRowTitleShowsWholeInItsTip) {
    using Kind = SidebarSectionsView::Item::Kind;
    const auto& names = vm.sidebarNetworkNamesWithCounts();
    // Length is measured in bytes of the name, not in pixels; it picks the row likeliest to be
    // cut.
    const auto longest = std::max_element(names.begin(), names.end(),
                                          [](const auto& a, const auto& b) { return a.name.size() < b.name.size(); });
    const auto index = static_cast<std::size_t>(longest - names.begin());
    // Looks the row up again at each call, since the change of width between the two calls can lay
    // the items out anew.
    const auto tipAt = [&] {
        const auto* item = find(Kind::row, Section::networkName, index);
        return sidebar.sections()->toolTipAt(QPointF(60, item->top + item->height / 2));
    };
    EXPECT_FALSE(tipAt()) << "whole at 240 px";
    // Narrower than the sidebar ever gets, for a demo name to be cut.
    sidebar.sections()->setFixedWidth(110);
    QCoreApplication::processEvents();
    const auto tip = tipAt();
    ASSERT_TRUE(tip) << sidebar.sections()->width();
    // The tip is rich text, so the name is searched for in its escaped form; a name with an
    // ampersand would not match otherwise.
    EXPECT_TRUE(tip->contains(QString::fromStdString(longest->name).toHtmlEscaped()));
    // Headers never carry a name tip.
    const auto* header = find(Kind::header, Section::networkName);
    // Checked at the narrow width, where the row above does get a tip.
    EXPECT_FALSE(sidebar.sections()->toolTipAt(QPointF(60, header->top + header->height / 2)));
}

TEST_F(SidebarTest, AutomaticFilters) {
    vm.setSelectedSidebarChannel(36);
    vm.setSearchText("Tarn");
    vm.setSelectedBandFilter(WiFiBand::twoPointFour);

    // "Strong Signals" clears the search and keeps only what its title promises.
    sidebar.apply(AutomaticFilter::strongSignals);
    EXPECT_EQ(vm.searchText(), "");
    EXPECT_EQ(vm.minimumSignalFilter(), -67);
    // The channel and band set at the start are cleared by hand, so the signal limit alone cuts
    // the list checked next. That list must be neither empty nor complete, which shows that the
    // limit lets some access points through and drops others.
    vm.setSelectedSidebarChannel(std::nullopt);
    vm.setSelectedBandFilter(WiFiBand::all);
    ASSERT_FALSE(vm.filteredAccessPoints().empty());
    EXPECT_LT(vm.filteredAccessPoints().size(), vm.currentAccessPoints().size());
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) EXPECT_GE(ap.signal, -67) << ap.bssid;

    // "5 GHz & 6 GHz Only" shows both bands, and no single band chip claims it.
    TableFilterBar bar(vm, nullptr);
    sidebar.apply(AutomaticFilter::fiveAndSixGHzOnly);
    std::set<WiFiBand> shown;
    for (const WiFiAccessPoint& ap : vm.filteredAccessPoints()) shown.insert(ap.band);
    // Equality needs both bands to be present, not just 2.4 GHz to be absent.
    EXPECT_EQ(shown, (std::set{WiFiBand::five, WiFiBand::six}));
    EXPECT_EQ(selection(bar.bandChips()), (std::vector<bool>{false, false, false, false}));
    // Any band chip replaces the set.
    bar.bandChips()[0]->click();
    EXPECT_FALSE(vm.selectedBandSet());
    EXPECT_EQ(selection(bar.bandChips()), (std::vector<bool>{true, false, false, false}));
    // Applied again so that the next filter has a band set to leave alone.
    sidebar.apply(AutomaticFilter::fiveAndSixGHzOnly);

    vm.setSelectedSidebarMode("802.11ax");
    sidebar.apply(AutomaticFilter::allVisibleNetworks);
    EXPECT_FALSE(vm.selectedSidebarMode());
    EXPECT_FALSE(vm.minimumSignalFilter());
    EXPECT_TRUE(vm.selectedBandSet());  // band, security and search stay

    // Together with the band set still in force, this gives the last filter a security, a signal
    // and a band choice to clear.
    vm.setSelectedSecurityFilter("Open");
    vm.setMinimumSignalFilter(-67);
    sidebar.apply(AutomaticFilter::clearAllFilters);
    EXPECT_FALSE(vm.selectedBandSet());
    EXPECT_FALSE(vm.minimumSignalFilter());
    EXPECT_EQ(vm.selectedSecurityFilter(), "All");
    EXPECT_EQ(vm.filteredAccessPoints().size(), vm.currentAccessPoints().size());
    EXPECT_FALSE(store->text("orvanescope.pref.band"));
}

TEST_F(SidebarTest, DemoBadgeIgnoresTheHidingFlagAndTurnsDemoModeOff) {
    vm.setHideDemoBadges(true);
    // Must be visible although hiding was just asked for; the click below then goes to a badge the
    // user can see.
    ASSERT_FALSE(sidebar.demoBadge()->isHidden());
    EXPECT_EQ(sidebar.demoBadge()->toolTip(), QStringLiteral("Demo Mode is active (Ctrl+D). Click to turn off."));
    sidebar.demoBadge()->click();
    EXPECT_FALSE(vm.isDemoMode());
    EXPECT_TRUE(sidebar.demoBadge()->isHidden());
    // Live, before any scan: empty sections.
    for (Section section : {Section::networkName, Section::mode, Section::channel}) {
        // Row indexes start at 0, so a section without row 0 has no rows at all.
        EXPECT_FALSE(find(SidebarSectionsView::Item::Kind::row, section, 0));
    }
}

TEST_F(SidebarTest, Screenshot) {
    // Selects the first network so that the picture also shows a highlighted row.
    vm.setSelectedSidebarNetworkName(vm.sidebarNetworkNamesWithCounts()[0].name);
    testing::saveScreenshot(sidebar, QStringLiteral("sidebar"));
}

}  // namespace
}  // namespace orvanescope
