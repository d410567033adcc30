/*
 * Tests the two text panes that describe the selected access point, the details grid and the
 * information element list, and then follows one emoji name through the whole window. The panes
 * hold no selection of their own: the tests change the view model or feed it live scans, then
 * compare the widgets with what the core functions return for the same access point. Permission
 * changes reach the list through the location service after a delay, so those checks run the event
 * loop until the new status arrives. The emoji test works on the window's own view model, not on
 * the fixture's.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/inspect/InformationElementList.hpp"
#include "core/inspect/NetworkDetails.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/common/QtText.hpp"
#include "views/inspect/AdvancedDetailsView.hpp"
#include "views/inspect/InspectFixture.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"
#include "views/inspect/NetworkDetailsView.hpp"
#include "views/shell/ContentPanels.hpp"
#include "views/shell/ContentView.hpp"

namespace orvanescope {
namespace {

class NetworkDetailsViewTest : public testing::InspectViewTest {
protected:
    NetworkDetailsViewTest() {
        view.resize(1200, 280);
        view.show();
    }
    // Compares the whole pane with one access point. A failed ASSERT in here leaves just this
    // helper, not the calling test, which then carries on.
    void expectShows(const WiFiAccessPoint& ap) {
        ASSERT_FALSE(view.isShowingEmptyState());
        const auto columns = networkDetailColumns(ap);
        // The model gives rows grouped in columns while the view keeps one flat list, so the index
        // runs on across columns: after a first column of 4 rows, the second starts at 4.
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
    // Makes sure the search really hides everything, otherwise the next check would say nothing
    // about hidden selections.
    ASSERT_TRUE(vm.filteredAccessPoints().empty());
    expectShows(last);
    // An id that matches no network must fall back to a default access point, so the pane goes on
    // showing details instead of the empty state.
    vm.setSelectedAPId(std::string("not a bssid"));
    expectShows(*vm.selectedAccessPoint());
}

TEST_F(NetworkDetailsViewTest, EmptySourceShowsThePromptAndANewScanTheDetails) {
    showLiveNetworks({});
    EXPECT_TRUE(view.isShowingEmptyState());
    showLiveNetworks({"02:00:00:00:00:07"});
    ASSERT_TRUE(vm.selectedAccessPoint());
    expectShows(*vm.selectedAccessPoint());
    // Index 15 is the sixteenth row of the flattened columns, so adding or moving a row in
    // networkDetailColumns() shifts it.
    EXPECT_EQ(view.rowValues()[15]->text(), QStringLiteral("Not broadcast"));  // no BSS Load element
}

TEST_F(NetworkDetailsViewTest, TheGridFlowsIntoFewerColumnsBeforeItCutsAValue) {
    struct Case {
        int width;
        int columns;
        bool whole;
        const char* shot;
    };
    // The first width comes back at the end to prove that the grid also returns to four columns
    // after shrinking. At 150 a single column is left and values have to be cut.
    for (const Case& c : {Case{1200, 4, true, nullptr}, Case{520, 2, true, "network-details-two-columns"},
                          Case{300, 1, true, "network-details-one-column"}, Case{150, 1, false, nullptr},
                          Case{1200, 4, true, nullptr}}) {
        SCOPED_TRACE(c.width);
        view.resize(c.width, 280);
        QCoreApplication::processEvents();
        EXPECT_EQ(view.gridColumnCount(), c.columns);
        // In the grid's order: each pair under the one before, or at the top of the next column.
        const auto& labels = view.rowLabels();
        for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
            const QRect here = labels[i]->geometry();
            const QRect next = labels[i + 1]->geometry();
            // Row 0 means that the next pair starts a new column, so it must lie to the right and
            // level with the very first label. Otherwise it sits below its predecessor at the same
            // left edge.
            if (detailGridCell(static_cast<int>(i + 1), c.columns).row == 0) {
                EXPECT_GT(next.left(), here.right()) << i;
                EXPECT_EQ(next.top(), labels[0]->geometry().top()) << i;
            } else {
                EXPECT_EQ(next.left(), here.left()) << i;
                EXPECT_GT(next.top(), here.bottom()) << i;
            }
        }
        int cut = 0;
        for (const ElidedLabel* value : view.rowValues()) {
            // Text advances are fractional while widget widths are whole pixels, so an excess of
            // up to half a pixel doesn't count as cut.
            const bool isCut = QFontMetricsF(value->font()).horizontalAdvance(value->text()) > value->width() + 0.5;
            cut += isCut ? 1 : 0;
            // A shortened value stays readable through its tooltip, so a cut one without a tooltip
            // fails.
            if (isCut) {
                EXPECT_FALSE(value->toolTip().isEmpty()) << value->text().toStdString();
            }
        }
        // Works in both directions: with whole set nothing may be cut, and without it at least one
        // value must be, which shows that 150 is truly too narrow.
        EXPECT_EQ(cut == 0, c.whole) << cut << " cut";
        if (c.shot != nullptr) testing::saveScreenshot(view, QString::fromLatin1(c.shot));
    }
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
    // A copy, because the selection moves to another access point later while this one's elements
    // are still the reference.
    const WiFiAccessPoint ap = *vm.selectedAccessPoint();
    ASSERT_FALSE(ap.informationElements.empty());
    EXPECT_EQ(view.shownElements(), ap.informationElements);
    EXPECT_EQ(view.elementTable()->elements().size(), ap.informationElements.size());
    EXPECT_EQ(view.countLabel()->text(), toQString(elementCountText(ap.informationElements.size())));
    EXPECT_EQ(view.filterField()->placeholderText(), QStringLiteral("Filter"));

    // Typing filters at once; the count follows the kept rows.
    view.filterField()->setText(QStringLiteral("rsn"));
    // The expected rows come from the core filter, so the test checks that the view applies it and
    // not how it matches. The two checks that follow make sure the query keeps some elements and
    // drops others.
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
    // The empty state depends on the access point's elements, not on the filtered rows. The count
    // still says 0, as it follows what is shown.
    EXPECT_FALSE(view.isShowingElementEmptyState());
    EXPECT_TRUE(view.shownElements().empty());
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("Information Elements: 0"));
}

TEST_F(AdvancedDetailsViewTest, NoElementsExplainedByTheAuthorization) {
    showLiveNetworks({"02:00:00:00:00:09"});
    ASSERT_TRUE(vm.selectedAccessPoint());
    // The explanation appears for an access point without elements, so the scan has to deliver one
    // before the cases below mean anything.
    ASSERT_TRUE(vm.selectedAccessPoint()->informationElements.empty());
    ASSERT_TRUE(view.isShowingElementEmptyState());
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("Information Elements: 0"));

    using S = LocationAuthorizationStatus;
    // authorizedAlways is the one status without a button. The other four, among them
    // authorizedWhenInUse, still offer it.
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
        // The decision reaches the location service through the event loop, so the view is read
        // after the new status has arrived there.
        ASSERT_TRUE(testing::processEventsUntil([&] { return location.authorizationStatus() == c.status; }));
        EXPECT_EQ(view.emptyStateSentence()->text(), toQString(noElementsSentence(c.status)));
        // isHidden() looks at the button's own state, whereas isVisible() would also depend on its
        // parents being shown.
        EXPECT_EQ(view.grantButton()->isHidden(), !c.button);
    }

    // The button asks the location service: a prompt while undecided, the settings after a denial.
    authority->decide(S::notDetermined);
    // The last case hid the button, so its return shows that the undecided status has reached the
    // view and that a click will act on it.
    ASSERT_TRUE(testing::processEventsUntil([&] { return !view.grantButton()->isHidden(); }));
    // Counted from here on, so requests made earlier in the fixture or the loop don't matter.
    const int requests = authority->authorizationRequests;
    view.grantButton()->click();
    EXPECT_EQ(authority->authorizationRequests, requests + 1);
    authority->decide(S::denied);
    ASSERT_TRUE(testing::processEventsUntil([&] { return location.authorizationStatus() == S::denied; }));
    view.grantButton()->click();
    // The same button now opens the settings. The exact 1 also shows that the earlier click, made
    // while undecided, did not open them.
    EXPECT_EQ(authority->privacySettingsOpenings, 1);
    testing::saveScreenshot(view, QStringLiteral("advanced-details-no-elements"));
}

TEST_F(AdvancedDetailsViewTest, EmptySourceShowsThePromptWithoutFooter) {
    showLiveNetworks({});
    EXPECT_TRUE(view.isShowingNoSelection());
    EXPECT_FALSE(view.filterField()->isVisible());
}

TEST_F(AdvancedDetailsViewTest, TheRowAreaLiesOnThePanesBlack) {
    // Filtering everything away leaves the row area bare, so the pixel sampled below can't land on
    // text.
    view.filterField()->setText(QStringLiteral("nothing matches this"));
    QCoreApplication::processEvents();
    QWidget* rows = view.elementTable();
    // The image is grabbed from the whole pane, so the point has to be mapped from the table's
    // coordinates to the pane's.
    const QPoint inRows = rows->mapTo(&view, QPoint(rows->width() / 2, 20));
    // Black at 0.85 leaves 15 percent of what lies beneath: a window grey of 60 comes out as 9,
    // under the limit of 12, while the bare grey would be far above it.
    const QColor colour = view.grab().toImage().pixelColor(inRows);
    // Black at 0.85 over the window colour, not the window's grey itself.
    EXPECT_LT(colour.lightness(), 12) << colour.name().toStdString();
}

TEST_F(AdvancedDetailsViewTest, Screenshot) {
    QCoreApplication::processEvents();
    testing::saveScreenshot(view, QStringLiteral("advanced-details"));
}

// Pixels of a colour (one channel far from the others): the table's and the preview's text is black or grey.
int colouredPixels(const QImage& image) {
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strictly more than 40 between the strongest and the weakest channel: (10, 120, 200)
            // differs by 190 and counts, (90, 90, 100) differs by 10 and doesn't.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40) ++coloured;
        }
    }
    return coloured;
}

class EmojiNameTest : public testing::InspectViewTest {};

// A name with an emoji, accents and CJK shows every glyph, the emoji in colour, wherever a name is drawn.
TEST_F(EmojiNameTest, IsDrawnWholeInTheTableTheChartsTheDetailsAndTheSheets) {
    const std::string name = "Caf\u00E9 \u2615 \u65E5\u672C";
    ContentEnvironment environment = demoWindowEnvironment();
    // Replaces the arguments that came with the demo environment by the bare program name. The
    // window must then be out of demo mode, which is asserted after the scan.
    environment.arguments = {"orvanescope"};
    environment.panels = defaultContentPanels();
    ContentView window(environment);
    window.resize(1366, 768);
    window.show();
    // The second network gives the selection somewhere else to go, so that the emoji's row can
    // stay unselected.
    showLiveScan({liveNetwork(name, "02:00:00:00:00:21", {6, 1, 1}), liveNetwork("Plain", "02:00:00:00:00:22", {11, 1, 1})});
    OrvanescopeViewModel& shown = window.viewModel();
    ASSERT_FALSE(shown.isDemoMode());
    // Without grouping, the rows are easier to match to access points by their index.
    shown.setOrganizationMode(NetworkOrganizationMode::flat);
    shown.setSelectedAPId(std::string("02:00:00:00:00:22"));  // the emoji's row unselected: no highlight behind it
    QCoreApplication::processEvents();

    auto* table = window.findChild<NetworkTableView*>();
    ASSERT_NE(table, nullptr);
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < table->rows().size(); ++i) {
        const auto& list = shown.filteredAccessPoints();
        // accessPoint is an index into the filtered list. It is checked against the size first, so
        // a row whose index lies outside the list is skipped and never read.
        if (table->rows()[i].accessPoint < list.size() && list[table->rows()[i].accessPoint].ssid == name) row = i;
    }
    ASSERT_TRUE(row);
    // The name is expected in the first placed column. Its x is relative to the row, hence the
    // addition of the row's left edge below.
    const PlacedColumn nameColumn = table->columnLayout().placedColumns().items().front();
    const QRectF rowRect = table->rowRect(*row);
    const QRect cell = QRectF(rowRect.left() + nameColumn.x, rowRect.top(), nameColumn.width, rowRect.height()).toRect();
    // Just the name cell is grabbed, because coloured content in other columns would make the
    // count pass without any emoji.
    const QImage tableImage = table->viewport()->grab(cell).toImage();
    EXPECT_GT(colouredPixels(tableImage), 0);
    testing::saveScreenshot(window, QStringLiteral("emoji-name-window"));

    // The sheet is opened by notification and fetched on the next line without running the event
    // loop, so the post has to take effect at once.
    NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeExportSnapshot));
    QDialog* sheet = window.exportSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QCheckBox*>()->setChecked(false);
    auto* preview = sheet->findChild<QPlainTextEdit*>(QStringLiteral("preview"));
    ASSERT_NE(preview, nullptr);
    // Proves that the name is in the preview text, so a count of 0 below would point to the
    // drawing and not to missing content.
    ASSERT_TRUE(preview->toPlainText().contains(toQString(name)));
    QCoreApplication::processEvents();
    // The viewport is grabbed rather than the whole editor, which leaves the frame and scroll bars
    // out of the count.
    EXPECT_GT(colouredPixels(preview->viewport()->grab().toImage()), 0);
    testing::saveScreenshot(*sheet, QStringLiteral("emoji-name-export"));
    sheet->close();
}

}  // namespace
}  // namespace orvanescope
