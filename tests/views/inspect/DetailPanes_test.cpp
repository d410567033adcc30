#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/inspect/InformationElementList.hpp"
#include "core/inspect/NetworkDetails.hpp"
#include "views/common/QtText.hpp"
#include "views/inspect/AdvancedDetailsView.hpp"
#include "views/inspect/InspectFixture.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"
#include "views/inspect/NetworkDetailsView.hpp"

namespace orvanescope {
namespace {

class NetworkDetailsViewTest : public testing::InspectViewTest {
protected:
    NetworkDetailsViewTest() {
        view.resize(1200, 280);
        view.show();
    }
    void expectShows(const WiFiAccessPoint& ap) {
        ASSERT_FALSE(view.isShowingEmptyState());
        const auto columns = networkDetailColumns(ap);
        std::size_t index = 0;
        for (const DetailColumn& column : columns) {
            for (const DetailRow& row : column) {
                EXPECT_EQ(view.rowLabels()[index]->text(), toQString(row.label + ":"));
                EXPECT_EQ(view.rowValues()[index]->text(), toQString(row.value)) << row.label;
                ++index;
            }
        }
        EXPECT_EQ(view.chartTitle()->text(), toQString(ap.displaySSID()));
        EXPECT_EQ(view.sparkline()->history().size(), ap.history.size());
        EXPECT_EQ(view.channelChart()->channel(), ap.channel);
    }

    NetworkDetailsView view{vm, nullptr};
};

TEST_F(NetworkDetailsViewTest, ShowsTheSelectionOrTheDefaultEvenWhenFiltersHideIt) {
    expectShows(*vm.selectedAccessPoint());
    const WiFiAccessPoint& last = vm.currentAccessPoints().back();
    vm.selectAccessPoint(last);
    expectShows(last);
    vm.setSearchText("no network is called this");
    ASSERT_TRUE(vm.filteredAccessPoints().empty());
    expectShows(last);
    vm.setSelectedAPId(std::string("not a bssid"));
    expectShows(*vm.selectedAccessPoint());
}

TEST_F(NetworkDetailsViewTest, EmptySourceShowsThePromptAndANewScanTheDetails) {
    showLiveNetworks({});
    EXPECT_TRUE(view.isShowingEmptyState());
    showLiveNetworks({"02:00:00:00:00:07"});
    ASSERT_TRUE(vm.selectedAccessPoint());
    expectShows(*vm.selectedAccessPoint());
    EXPECT_EQ(view.rowValues()[15]->text(), QStringLiteral("Not broadcast"));  // no BSS Load element
}

TEST_F(NetworkDetailsViewTest, Screenshot) {
    QCoreApplication::processEvents();
    testing::saveScreenshot(view, QStringLiteral("network-details"));
    showLiveNetworks({});
    testing::saveScreenshot(view, QStringLiteral("network-details-empty"));
}

class AdvancedDetailsViewTest : public testing::InspectViewTest {
protected:
    AdvancedDetailsViewTest() {
        view.resize(1200, 320);
        view.show();
    }
    AdvancedDetailsView view{vm, nullptr};
};

TEST_F(AdvancedDetailsViewTest, ListsTheSelectionsElementsAndFiltersThem) {
    const WiFiAccessPoint ap = *vm.selectedAccessPoint();
    ASSERT_FALSE(ap.informationElements.empty());
    EXPECT_EQ(view.shownElements(), ap.informationElements);
    EXPECT_EQ(view.elementTable()->elements().size(), ap.informationElements.size());
    EXPECT_EQ(view.countLabel()->text(), toQString(elementCountText(ap.informationElements.size())));
    EXPECT_EQ(view.filterField()->placeholderText(), QStringLiteral("Filter"));

    // Typing filters at once; the count follows the kept rows.
    view.filterField()->setText(QStringLiteral("rsn"));
    const auto kept = filteredElements(ap.informationElements, "rsn");
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), ap.informationElements.size());
    EXPECT_EQ(view.shownElements(), kept);
    EXPECT_GT(view.elementTable()->height(), 0);
    EXPECT_EQ(view.countLabel()->text(), toQString(elementCountText(kept.size())));

    // The filter stays with the pane and applies to a newly selected access point.
    const WiFiAccessPoint& other = vm.currentAccessPoints().back();
    vm.selectAccessPoint(other);
    EXPECT_EQ(view.filterQuery(), "rsn");
    EXPECT_EQ(view.shownElements(), filteredElements(other.informationElements, "rsn"));

    // Keeping nothing of a list that has elements shows an empty list, not the permission story.
    view.filterField()->setText(QStringLiteral("nothing matches this"));
    EXPECT_FALSE(view.isShowingElementEmptyState());
    EXPECT_TRUE(view.shownElements().empty());
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("Information Elements: 0"));
}

TEST_F(AdvancedDetailsViewTest, NoElementsExplainedByTheAuthorization) {
    showLiveNetworks({"02:00:00:00:00:09"});
    ASSERT_TRUE(vm.selectedAccessPoint());
    ASSERT_TRUE(vm.selectedAccessPoint()->informationElements.empty());
    ASSERT_TRUE(view.isShowingElementEmptyState());
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("Information Elements: 0"));

    using S = LocationAuthorizationStatus;
    const struct {
        S status;
        bool button;
    } cases[] = {{S::authorizedWhenInUse, true},
                 {S::notDetermined, true},
                 {S::denied, true},
                 {S::restricted, true},
                 {S::authorizedAlways, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        authority->decide(c.status);
        ASSERT_TRUE(testing::processEventsUntil([&] { return location.authorizationStatus() == c.status; }));
        EXPECT_EQ(view.emptyStateSentence()->text(), toQString(noElementsSentence(c.status)));
        EXPECT_EQ(view.grantButton()->isHidden(), !c.button);
    }

    // The button asks the location service: a prompt while undecided, the settings after a denial.
    authority->decide(S::notDetermined);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !view.grantButton()->isHidden(); }));
    const int requests = authority->authorizationRequests;
    view.grantButton()->click();
    EXPECT_EQ(authority->authorizationRequests, requests + 1);
    authority->decide(S::denied);
    ASSERT_TRUE(testing::processEventsUntil([&] { return location.authorizationStatus() == S::denied; }));
    view.grantButton()->click();
    EXPECT_EQ(authority->privacySettingsOpenings, 1);
    testing::saveScreenshot(view, QStringLiteral("advanced-details-no-elements"));
}

TEST_F(AdvancedDetailsViewTest, EmptySourceShowsThePromptWithoutFooter) {
    showLiveNetworks({});
    EXPECT_TRUE(view.isShowingNoSelection());
    EXPECT_FALSE(view.filterField()->isVisible());
}

TEST_F(AdvancedDetailsViewTest, TheRowAreaLiesOnThePanesBlack) {
    view.filterField()->setText(QStringLiteral("nothing matches this"));
    QCoreApplication::processEvents();
    QWidget* rows = view.elementTable();
    const QPoint inRows = rows->mapTo(&view, QPoint(rows->width() / 2, 20));
    const QColor colour = view.grab().toImage().pixelColor(inRows);
    // Black at 0.85 over the window colour, not the window's grey itself.
    EXPECT_LT(colour.lightness(), 12) << colour.name().toStdString();
}

TEST_F(AdvancedDetailsViewTest, Screenshot) {
    QCoreApplication::processEvents();
    testing::saveScreenshot(view, QStringLiteral("advanced-details"));
}

}  // namespace
}  // namespace orvanescope
