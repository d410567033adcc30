// The window with the keyboard alone: choosing networks in the table, the Tab
// chain of the main window and of every sheet, and the focus indication
// measured in the pixels drawn.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <array>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/wifi/Color.hpp"
#include "core/wifi/ViewModes.hpp"
#include "support/CoreApplication.hpp"
#include "support/Palettes.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/browser/SidebarFilterView.hpp"
#include "views/browser/TableFilterBar.hpp"
#include "views/browser/ToolbarView.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/ProminentButton.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"
#include "views/inspect/RightInspectorView.hpp"
#include "views/shell/OrvanescopeApp.hpp"
#include "views/shell/ShellFixture.hpp"
#include "views/snapshot/WiFiSnapshotCompareView.hpp"

namespace orvanescope {
namespace {

// The sheet tests read the sheet's pointer right after posting, without running events, so they
// rely on the listeners being called before post returns.
void post(std::string_view name) { NotificationCenter::defaultCenter().post(std::string(name)); }

// The demo window of the application, as a user opens it.
class KeyboardTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The application's own panels take the place of test ones, so Tab meets the real
        // inspector, lower pane and sheets. They are set before the application is built from the
        // environment.
        panels = defaultContentPanels();
        app_ = std::make_unique<OrvanescopeApp>(environment({"orvanescope", "--demo"}));
        window_ = app_->newWindow();
        window_->resize(1366, 768);
        window_->show();
        window_->activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the Tab walks would then come back empty.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        content_ = OrvanescopeApp::content(window_);
        // A fatal failure in SetUp keeps the test body from running, so the tests use content_
        // without checking it again.
        ASSERT_NE(content_, nullptr);
        ASSERT_TRUE(content_->viewModel().isDemoMode());
    }
    // Ends the application before the fixture is destroyed, while the scanner and the other
    // services it was given still exist.
    void TearDown() override { app_.reset(); }

    OrvanescopeViewModel& vm() const { return content_->viewModel(); }

    std::unique_ptr<OrvanescopeApp> app_;
    // window_ and content_ are borrowed: no code here deletes them, and they are for use between
    // SetUp and TearDown.
    QMainWindow* window_ = nullptr;
    ContentView* content_ = nullptr;
};

// What a row of the table stands for: a group's key, or an access point's BSSID.
std::string rowIdentity(const OrvanescopeViewModel& vm, const NetworkTableView& table, std::size_t index) {
    // The index must be below rows().size(). The result is text so that it can be kept across
    // scans, which rebuild the rows, and the prefix keeps a group from matching an access point of
    // the same name.
    const TableRow& row = table.rows()[index];
    if (row.kind == TableRowKind::group) return "group " + vm.groupedNetworks()[row.group].groupKey;
    // What accessPoint counts depends on the kind of row: here it is a place among the group's
    // members, in the last case a place in the filtered list.
    if (row.kind == TableRowKind::child) return "ap " + vm.groupedNetworks()[row.group].accessPoints[row.accessPoint].bssid;
    return "ap " + vm.filteredAccessPoints()[row.accessPoint].bssid;
}

// The selection that choosing the row makes, as a click would: a group row its group (and strongest
// member), an access-point row its access point.
bool rowIsChosen(const OrvanescopeViewModel& vm, const NetworkTableView& table, std::size_t index) {
    const TableRow& row = table.rows()[index];
    if (row.kind == TableRowKind::group) {
        const NetworkGroup& group = vm.groupedNetworks()[row.group];
        // front() stands for the strongest member, so the check needs a group that is not empty
        // and whose strongest access point comes first.
        return vm.selectedGroupId() == group.groupKey && vm.selectedAPId() == group.accessPoints.front().bssid;
    }
    const WiFiAccessPoint& ap = row.kind == TableRowKind::child
                                    ? vm.groupedNetworks()[row.group].accessPoints[row.accessPoint]
                                    : vm.filteredAccessPoints()[row.accessPoint];
    // Choosing an access point also selects its group, which is compared by displayed name. A
    // child row can pass only if its group's key is that same name.
    return vm.selectedAPId() == ap.bssid && vm.selectedGroupId() == ap.displaySSID();
}

// Returns null when nothing is selected or the selected BSSID is not in the current list. The
// pointer leads into the model's list, so it should be used before another scan.
const WiFiAccessPoint* selectedAccessPoint(const OrvanescopeViewModel& vm) {
    for (const WiFiAccessPoint& ap : vm.currentAccessPoints()) {
        if (vm.selectedAPId() == ap.bssid) return &ap;
    }
    return nullptr;
}

// The inspector's header names the chosen network.
void expectInspectorShowsSelection(const OrvanescopeViewModel& vm, const RightInspectorView& inspector) {
    const WiFiAccessPoint* ap = selectedAccessPoint(vm);
    // A fatal check in a helper leaves only the helper, and the test that called it goes on.
    ASSERT_NE(ap, nullptr);
    EXPECT_EQ(inspector.nameLabel()->text().toStdString(), ap->displaySSID());
    // The label may write the hexadecimal digits in another case than the model, so case is
    // ignored.
    EXPECT_TRUE(inspector.bssidLabel()->text().contains(QString::fromStdString(ap->bssid), Qt::CaseInsensitive))
        << inspector.bssidLabel()->text().toStdString() << " for " << ap->bssid;
}

TEST_F(KeyboardTest, TheFocusedTableChoosesRowsWithTheArrowsHomeAndEnd) {
    NetworkTableView* table = content_->table();
    auto* inspector = qobject_cast<RightInspectorView*>(content_->inspector());
    ASSERT_NE(inspector, nullptr);
    // Nothing above sets the focus: the table has to own it from the moment the window opens.
    ASSERT_TRUE(table->hasFocus());
    const std::size_t count = table->rows().size();
    ASSERT_GE(count, 6u);

    std::vector<std::size_t> chosen;
    std::set<std::string> identities;
    std::set<std::optional<std::string>> accessPoints;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(table, Qt::Key_Down);
        const auto row = table->currentRow();
        ASSERT_TRUE(row.has_value());
        EXPECT_TRUE(rowIsChosen(vm(), *table, *row)) << rowIdentity(vm(), *table, *row);
        expectInspectorShowsSelection(vm(), *inspector);
        chosen.push_back(*row);
        identities.insert(rowIdentity(vm(), *table, *row));
        accessPoints.insert(vm().selectedAPId());
    }
    EXPECT_EQ(identities.size(), 4u);
    // Four different rows need not mean four access points. A group row selects its strongest
    // member, and the child row of that member selects the same one again, so two are enough here.
    EXPECT_GE(accessPoints.size(), 2u);
    // Down must move by exactly one row. The row the first press lands on is left open; the later
    // ones are measured from it.
    for (std::size_t i = 1; i < chosen.size(); ++i) EXPECT_EQ(chosen[i], chosen[i - 1] + 1);

    QTest::keyClick(table, Qt::Key_Up);
    ASSERT_TRUE(table->currentRow().has_value());
    // The current row was chosen[3], so one step up has to give chosen[2].
    EXPECT_EQ(*table->currentRow(), chosen[2]);
    EXPECT_TRUE(rowIsChosen(vm(), *table, chosen[2]));
    expectInspectorShowsSelection(vm(), *inspector);

    QTest::keyClick(table, Qt::Key_End);
    // currentRow() is optional, and comparing it directly makes an empty one fail the check where
    // dereferencing it would be undefined.
    EXPECT_EQ(table->currentRow(), count - 1);
    EXPECT_TRUE(rowIsChosen(vm(), *table, count - 1));
    expectInspectorShowsSelection(vm(), *inspector);
    // The last row is scrolled into view.
    EXPECT_LE(table->rowRect(count - 1).bottom(), table->viewport()->height() + 0.5);
    // Both edges are checked, since the bottom alone would also pass for a row scrolled out above
    // the top.
    EXPECT_GE(table->rowRect(count - 1).top(), 0);

    QTest::keyClick(table, Qt::Key_Home);
    EXPECT_EQ(table->currentRow(), 0u);
    EXPECT_TRUE(rowIsChosen(vm(), *table, 0));
    expectInspectorShowsSelection(vm(), *inspector);
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);

    QTest::keyClick(table, Qt::Key_PageDown);
    ASSERT_TRUE(table->currentRow().has_value());
    const std::size_t paged = *table->currentRow();
    // From row 0 an arrow would reach row 1, so only a step larger than that shows that the key
    // pages.
    EXPECT_GT(paged, 1u);
    EXPECT_TRUE(rowIsChosen(vm(), *table, paged));
    EXPECT_LE(table->rowRect(paged).bottom(), table->viewport()->height() + 0.5);
    QTest::keyClick(table, Qt::Key_PageUp);
    // One page up from there has to be enough to get back to the first row.
    EXPECT_EQ(table->currentRow(), 0u);
}

TEST_F(KeyboardTest, LeftAndRightCloseAndOpenAGroupAndTheCurrentRowOutlivesScans) {
    NetworkTableView* table = content_->table();
    const auto groupRow = [&]() -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < table->rows().size(); ++i) {
            const TableRow& row = table->rows()[i];
            // Two members at least, because the test later steps down to the second one, two rows
            // below the group.
            if (row.kind == TableRowKind::group && vm().groupedNetworks()[row.group].accessPoints.size() >= 2) return i;
        }
        return std::nullopt;
    };
    const auto group = groupRow();
    ASSERT_TRUE(group.has_value());
    // The loop below only moves down, so it has to start above the group; from a row under it, the
    // group would not be met.
    QTest::keyClick(table, Qt::Key_Home);
    while (table->currentRow() != group) QTest::keyClick(table, Qt::Key_Down);
    const std::string key = vm().groupedNetworks()[table->rows()[*group].group].groupKey;
    const std::size_t before = table->rows().size();
    // Counted while the group is open. Closing it must take away exactly this many rows while the
    // group's own row stays, so a group of three makes the table three rows shorter.
    const std::size_t members = vm().groupedNetworks()[table->rows()[*group].group].accessPoints.size();

    QTest::keyClick(table, Qt::Key_Left);
    EXPECT_EQ(table->rows().size(), before - members);
    // The group row stands above its members, so its index does not change when they go or come
    // back.
    EXPECT_EQ(table->currentRow(), group);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->rows().size(), before);
    // Right on an open group goes to its first member; Left from there back up to the group.
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentRow(), *group + 1);
    EXPECT_EQ(table->rows()[*group + 1].kind, TableRowKind::child);
    QTest::keyClick(table, Qt::Key_Down);
    // The first member is at group + 1 and the second at group + 2. The second is used so that
    // Left, at the end, has to pass over a row on its way to the group.
    const std::size_t second = *group + 2;
    ASSERT_EQ(table->currentRow(), second);
    const std::string identity = rowIdentity(vm(), *table, second);
    EXPECT_EQ(vm().selectedGroupId(), key);

    // Scans rebuild the rows: the current row and the selection stay on the same network.
    const auto selection = vm().selectedAPId();
    for (int scan = 0; scan < 4; ++scan) {
        // Read before the scan starts, so that a scan which completes at once is still counted as
        // new.
        const int done = scanner.scanCount();
        scanner.performScan();
        ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() > done; }));
        ASSERT_TRUE(table->currentRow().has_value());
        // Compared by identity and not by index: a scan may reorder the rows, and the current
        // index then has to move with its network.
        EXPECT_EQ(rowIdentity(vm(), *table, *table->currentRow()), identity);
        EXPECT_EQ(vm().selectedAPId(), selection);
        EXPECT_TRUE(table->hasFocus());
    }
    QTest::keyClick(table, Qt::Key_Left);
    // Left goes from the second member straight to the group, not to the member in between.
    EXPECT_EQ(rowIdentity(vm(), *table, *table->currentRow()), "group " + key);
}

// Declared here because tests further up than its definition use it. It returns 0 for a control
// without a focus ring.
double ringContrast(QWidget* control, const QString& picture);

// A name for a control, for the list the Tab walk prints.
std::string describe(QWidget* widget) {
    // Starts with the class name and adds the first label that is not empty. The sources are tried
    // in order, from the text shown through accessible name, tool tip and object name to a field's
    // placeholder.
    std::string name = widget->metaObject()->className();
    QString label;
    if (auto* pill = qobject_cast<PillButton*>(widget)) label = pill->plainText();
    if (label.isEmpty()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) label = button->text();
    }
    if (label.isEmpty()) label = widget->accessibleName();
    if (label.isEmpty()) label = widget->toolTip();
    if (label.isEmpty()) label = widget->objectName();
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && label.isEmpty()) label = field->placeholderText();
    if (!label.isEmpty()) name += " \"" + label.toStdString() + "\"";
    // Where it sits: the nearest ancestor of one of the window's own classes.
    for (QWidget* up = widget->parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        // className() includes the namespace, and rfind with position 0 tests for the prefix
        // alone. The loop stops before the window, so a control without such an ancestor gets no
        // place added.
        const std::string cls = up->metaObject()->className();
        if (cls.rfind("orvanescope::", 0) == 0 && cls.find("View") != std::string::npos) return name + " in " + cls;
    }
    return name;
}

// Presses Tab from the focused control until the focus comes back to it (or 200 presses) and lists
// every control reached, in order.
std::vector<QWidget*> walkTabChain(const std::string& scene) {
    std::vector<QWidget*> reached;
    // The caller has to set the focus first. With none the list comes back empty, and with it
    // every later check for a control in the chain fails.
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr) return reached;
    reached.push_back(start);
    for (int i = 0; i < 200; ++i) {
        // The key is sent to whichever widget has the focus now, because QTest delivers it to the
        // widget it is given and does not look up the focus itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr) break;
        // This test has to come before the one for the start. On the first press the last control
        // is the start itself, and a Tab that moves inside it would otherwise be taken for a full
        // round and end the walk.
        if (now == reached.back()) continue;  // Tab moved within the control (a label's links)
        if (now == start) break;
        reached.push_back(now);
    }
    std::cout << scene << ": Tab reaches " << reached.size() << " controls\n";
    for (QWidget* widget : reached) std::cout << "  " << describe(widget) << "\n";
    return reached;
}

bool holds(const std::vector<QWidget*>& chain, const QWidget* widget) {
    return std::find(chain.begin(), chain.end(), widget) != chain.end();
}

// A widget that is not in the chain gets chain.size(), so it counts as standing behind all others.
// An order check can therefore pass for a missing widget on its right-hand side, unless its
// presence is checked as well.
std::size_t position(const std::vector<QWidget*>& chain, const QWidget* widget) {
    return static_cast<std::size_t>(std::find(chain.begin(), chain.end(), widget) - chain.begin());
}

TEST_F(KeyboardTest, TabReachesEveryControlOfTheMainWindowInReadingOrder) {
    ToolbarView* toolbar = content_->toolbar();
    // From the first control of the window, so the list reads as the window does.
    toolbar->sidebarToggle()->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> chain = walkTabChain("main window");
    TableFilterBar* bar = content_->filterBar();
    SidebarFilterView* sidebar = content_->sidebar();
    auto* inspector = qobject_cast<RightInspectorView*>(content_->inspector());
    ASSERT_NE(sidebar, nullptr);
    ASSERT_NE(inspector, nullptr);

    std::vector<std::pair<std::string, QWidget*>> expected{
        {"sidebar toggle", toolbar->sidebarToggle()},   {"play/pause", toolbar->playPauseButton()},
        {"scan now", toolbar->scanNowButton()},         {"demo badge", toolbar->demoBadge()},
        {"coloring rules", toolbar->coloringRulesButton()}, {"export", toolbar->exportButton()},
        {"compare", toolbar->compareButton()},          {"inspector toggle", toolbar->inspectorToggle()},
        {"sidebar sections", sidebar->sections()},      {"automatic filters", sidebar->automaticFiltersButton()},
        {"column preset", bar->columnPresetButton()},   {"organization", bar->organizationButton()},
        {"search field", bar->searchField()},           {"table", content_->table()},
    };
    // The chips and tabs come from the widgets' own lists, so one that is added there is covered
    // here without a change to the table above.
    for (PillButton* chip : bar->bandChips()) expected.emplace_back("band chip " + chip->plainText().toStdString(), chip);
    for (PillButton* chip : bar->securityChips()) {
        expected.emplace_back("security chip " + chip->plainText().toStdString(), chip);
    }
    for (PillButton* tab : inspector->tabButtons()) expected.emplace_back("inspector tab " + tab->plainText().toStdString(), tab);
    for (const auto& [name, widget] : expected) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(holds(chain, widget)) << name << " is not reached by Tab";
    }
    // Reading order: the toolbar, the sidebar, the filter bar, the table, the inspector.
    EXPECT_LT(position(chain, toolbar->inspectorToggle()), position(chain, sidebar->sections()));
    // These comparisons join the last control of one area to the first of the next. The loop above
    // has already checked that the widgets are present, so no missing one can pass as the later of
    // the two.
    EXPECT_LT(position(chain, sidebar->automaticFiltersButton()), position(chain, bar->columnPresetButton()));
    EXPECT_LT(position(chain, bar->searchField()), position(chain, content_->table()));
    EXPECT_LT(position(chain, content_->table()), position(chain, inspector->tabButtons().front()));
    // No scroll area takes a stop of its own unless its content scrolls, and nothing informative does.
    for (QWidget* widget : chain) {
        if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
            // The scroll bar's maximum is 0 when the content fits the area.
            EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << describe(widget);
        }
        if (auto* pill = qobject_cast<PillButton*>(widget)) {
            // A pill that lets the mouse through is there to inform and cannot be clicked, so the
            // keyboard must not stop on it either.
            EXPECT_FALSE(pill->testAttribute(Qt::WA_TransparentForMouseEvents)) << describe(widget);
        }
    }
}

// Every lower pane and inspector tab: Tab reaches the controls it shows and no scroll area of its own,
// and the order holds after the panels are hidden and shown again.
TEST_F(KeyboardTest, TabReachesTheControlsOfEveryPaneAndTab) {
    for (BottomDetailViewMode mode : allCases<BottomDetailViewMode>()) {
        vm().setBottomDetailMode(mode);
        for (InspectorTab tab : allCases<InspectorTab>()) {
            vm().setInspectorTab(tab);
            // Gives the new pane and tab time to be laid out, so that the walk and the scroll
            // ranges are those of this scene.
            QCoreApplication::processEvents();
            // All walks start at the same control, the first of the window, so that positions in
            // the chain can be compared as reading order.
            content_->toolbar()->sidebarToggle()->setFocus(Qt::TabFocusReason);
            const std::string scene = std::string(rawValue(mode)) + " / " + std::string(rawValue(tab));
            const std::vector<QWidget*> chain = walkTabChain(scene);
            for (QWidget* widget : chain) {
                if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
                    // Only an area whose content scrolls takes keys of its own, and the keys scroll it.
                    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << scene << ": " << describe(widget);
                    // The walk is over and the focus is elsewhere, so the area gets it back before
                    // the key is tried.
                    scroll->setFocus(Qt::TabFocusReason);
                    const int before = scroll->verticalScrollBar()->value();
                    QTest::keyClick(scroll, Qt::Key_PageDown);
                    EXPECT_GT(scroll->verticalScrollBar()->value(), before) << scene << ": " << describe(widget);
                    QTest::keyClick(scroll, Qt::Key_Home);
                    // Puts the area back where it stood, so the rest of the scene is checked
                    // unscrolled by this test.
                    scroll->verticalScrollBar()->setValue(before);
                }
                EXPECT_TRUE(widget->isVisible()) << scene << ": " << describe(widget);
            }
            auto* inspector = qobject_cast<RightInspectorView*>(content_->inspector());
            ASSERT_NE(inspector, nullptr);
            // The lower pane's controls, made with the pane, come between the table and the inspector.
            for (QWidget* widget : chain) {
                // Controls outside the lower pane are passed over. For those inside it, both
                // neighbours in the order are checked: behind the table and ahead of the
                // inspector's first tab.
                if (!content_->bottomDetail()->isAncestorOf(widget)) continue;
                EXPECT_GT(position(chain, widget), position(chain, content_->table())) << scene << ": " << describe(widget);
                EXPECT_LT(position(chain, widget), position(chain, inspector->tabButtons().front()))
                    << scene << ": " << describe(widget);
            }
            // The annotation field and the quick tags are demanded in the notes tab alone; the
            // other tabs are covered by the general checks above.
            if (tab == InspectorTab::notes) {
                EXPECT_TRUE(holds(chain, inspector->annotationField())) << scene;
                for (PillButton* tag : inspector->quickTagButtons()) EXPECT_TRUE(holds(chain, tag)) << scene;
            }
        }
    }
    // Hidden and shown again, the panels come back in their places in the Tab order.
    vm().setSidebarVisible(false);
    // Hiding a panel destroys it and showing it builds a new one. New widgets would join the end
    // of the Tab chain by default, so their places have to be restored.
    vm().setInspectorVisible(false);
    vm().setSidebarVisible(true);
    vm().setInspectorVisible(true);
    content_->toolbar()->sidebarToggle()->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> chain = walkTabChain("panels shown again");
    // Fetched again, because the inspector used in the loop was deleted when its flag went off.
    auto* inspector = qobject_cast<RightInspectorView*>(content_->inspector());
    ASSERT_NE(content_->sidebar(), nullptr);
    ASSERT_NE(inspector, nullptr);
    EXPECT_LT(position(chain, content_->toolbar()->inspectorToggle()), position(chain, content_->sidebar()->sections()));
    EXPECT_LT(position(chain, content_->sidebar()->automaticFiltersButton()),
              position(chain, content_->filterBar()->columnPresetButton()));
    EXPECT_LT(position(chain, content_->table()), position(chain, inspector->tabButtons().front()));
    // A tab missing from the chain would have position chain.size() and pass the check above, so
    // this one makes sure that it was reached.
    EXPECT_LT(position(chain, inspector->tabButtons().front()), chain.size());
}

// At the smallest and a laptop's window, every control Tab reaches shows its ring at 3 : 1 on all four
// sides: no edge cuts it off and no neighbour covers it.
TEST_F(KeyboardTest, EveryControlTabReachesShowsItsRing) {
    for (const QSize size : {QSize(1000, 680), QSize(1366, 768)}) {
        window_->resize(size);
        const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
        for (BottomDetailViewMode mode : {BottomDetailViewMode::signalStrength, BottomDetailViewMode::advancedDetails}) {
            vm().setBottomDetailMode(mode);
            // Two scenes per size and not all combinations: signal strength with the summary tab,
            // and advanced details with the notes tab.
            vm().setInspectorTab(mode == BottomDetailViewMode::signalStrength ? InspectorTab::summary : InspectorTab::notes);
            QCoreApplication::processEvents();
            content_->toolbar()->sidebarToggle()->setFocus(Qt::TabFocusReason);
            const std::string scene = tag + " " + std::string(rawValue(mode));
            int stop = 0;
            // The walk is complete before the loop's body runs, so the focus changes made by
            // ringContrast cannot disturb the order.
            for (QWidget* widget : walkTabChain(scene)) {
                // Counted before the skip, so that the number in a picture's name matches the
                // control's place in the printed list.
                ++stop;
                if (focusRingTarget(widget) == nullptr) continue;  // draws its own
                // The stop is padded to two digits, so the seventh ends in 07 and the pictures
                // sort in Tab order.
                const QString picture = QStringLiteral("chain-%1-%2-%3")
                                            .arg(QString::fromStdString(tag), QString::number(static_cast<int>(mode)))
                                            .arg(stop, 2, 10, QLatin1Char('0'));
                EXPECT_GE(ringContrast(widget, picture), kFocusRingContrast) << scene << ": " << describe(widget);
            }
        }
    }
}

// What Tab reaches, the keys operate as a click does.
TEST_F(KeyboardTest, SpaceAndReturnOperateWhatTabReaches) {
    // The chip is taken by its place, and its text is checked next, so a changed order of bands
    // fails there and not at the filter.
    PillButton* five = content_->filterBar()->bandChips()[2];
    ASSERT_EQ(five->plainText(), QStringLiteral("5 GHz"));
    five->setFocus(Qt::TabFocusReason);
    QTest::keyClick(five, Qt::Key_Space);
    EXPECT_EQ(vm().selectedBandFilter(), WiFiBand::five);
    // The first chip stands for all bands. It is pressed with Return where the other took Space,
    // so both keys are covered.
    content_->filterBar()->bandChips()[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(content_->filterBar()->bandChips()[0], Qt::Key_Return);
    EXPECT_EQ(vm().selectedBandFilter(), WiFiBand::all);

    auto* inspector = qobject_cast<RightInspectorView*>(content_->inspector());
    ASSERT_NE(inspector, nullptr);
    PillButton* notes = inspector->tabButtons()[2];
    notes->setFocus(Qt::TabFocusReason);
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(vm().inspectorTab(), InspectorTab::notes);
    // Switching tabs must not rebuild the tab buttons or take the focus off the one pressed.
    EXPECT_TRUE(notes->hasFocus());

    // Scans refresh the window around the focused control: the focus and its ring stay.
    for (int scan = 0; scan < 3; ++scan) {
        const int done = scanner.scanCount();
        scanner.performScan();
        ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() > done; }));
        EXPECT_TRUE(notes->hasFocus());
        // A pill carries the ring itself, so the target must be the button and not a widget around
        // it.
        EXPECT_EQ(focusRingTarget(QApplication::focusWidget()), notes);
    }
}

TEST_F(KeyboardTest, TheSidebarSectionsTakeTheArrowsAndSpace) {
    SidebarSectionsView* sections = content_->sidebar()->sections();
    sections->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(sections->hasFocus());
    // Looks up the current item afresh at every call and returns a copy. An item must be current,
    // because the optional is dereferenced unchecked.
    const auto current = [&] { return sections->items()[*sections->currentItem()]; };
    // Tab in lands on the first header; Down goes to the first name.
    ASSERT_TRUE(sections->currentItem().has_value());
    EXPECT_EQ(current().kind, SidebarSectionsView::Item::Kind::header);
    QTest::keyClick(sections, Qt::Key_Down);
    ASSERT_EQ(current().kind, SidebarSectionsView::Item::Kind::row);
    // A row's index points into the model's list of names. The name is copied, since a scan may
    // move it to another index.
    const std::string name = vm().sidebarNetworkNamesWithCounts()[current().index].name;
    QTest::keyClick(sections, Qt::Key_Space);
    EXPECT_EQ(vm().selectedSidebarNetworkName(), name);

    // Scans keep the current row on its name.
    for (int scan = 0; scan < 3; ++scan) {
        const int done = scanner.scanCount();
        scanner.performScan();
        ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() > done; }));
        ASSERT_TRUE(sections->currentItem().has_value());
        // Looked up through the new index: the current row has to follow the name and not keep its
        // old number.
        EXPECT_EQ(vm().sidebarNetworkNamesWithCounts()[current().index].name, name);
    }
    QTest::keyClick(sections, Qt::Key_Return);
    // The name was selected already, so operating its row again clears the filter.
    EXPECT_EQ(vm().selectedSidebarNetworkName(), std::nullopt);

    // Left goes up to the header, then closes the section; Right opens it.
    QTest::keyClick(sections, Qt::Key_Left);
    EXPECT_EQ(current().kind, SidebarSectionsView::Item::Kind::header);
    // On a header, Left closes the section; the press before it was used up by going from the row
    // to the header.
    QTest::keyClick(sections, Qt::Key_Left);
    EXPECT_FALSE(sections->isExpanded(SidebarSectionsView::Section::networkName));
    QTest::keyClick(sections, Qt::Key_Down);
    // A closed section has no rows to step on, so one Down goes from its header straight to the
    // next section.
    EXPECT_EQ(current().section, SidebarSectionsView::Section::mode);
    QTest::keyClick(sections, Qt::Key_Up);
    // Up has returned to the closed header, which is where Right opens the section.
    QTest::keyClick(sections, Qt::Key_Right);
    EXPECT_TRUE(sections->isExpanded(SidebarSectionsView::Section::networkName));
    QTest::keyClick(sections, Qt::Key_End);
    EXPECT_EQ(current().section, SidebarSectionsView::Section::channel);
    // The last channel is scrolled into view.
    QScrollArea* scroll = content_->sidebar()->scrollArea();
    // Item positions are relative to the sections widget, which is taller than the visible part,
    // so they are mapped to the viewport, where 0 to its height is what can be seen.
    const QPoint bottom = sections->mapTo(scroll->viewport(), QPoint(0, static_cast<int>(current().top + current().height)));
    EXPECT_LE(bottom.y(), scroll->viewport()->height());
}

// Tab into the sections, which are taller than the sidebar, shows the current item there: the sidebar
// scrolls to it rather than to the middle of the sections, wherever it stood before.
TEST_F(KeyboardTest, TabIntoTheSidebarScrollsItsCurrentItemIntoView) {
    window_->resize(1000, 680);
    QCoreApplication::processEvents();
    SidebarSectionsView* sections = content_->sidebar()->sections();
    QScrollArea* scroll = content_->sidebar()->scrollArea();
    // With nothing to scroll, the checks below would pass without proving anything, so an overflow
    // is demanded first.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    const auto currentInView = [&] {
        const auto& item = sections->items()[*sections->currentItem()];
        const QPoint top = sections->mapTo(scroll->viewport(), QPoint(0, static_cast<int>(item.top)));
        const QPoint bottom = sections->mapTo(scroll->viewport(), QPoint(0, static_cast<int>(item.top + item.height)));
        // The whole item has to be visible; a header cut off at either edge does not count.
        return top.y() >= 0 && bottom.y() <= scroll->viewport()->height();
    };
    // Each pass starts the sidebar from one end and, for the way back, from the other. An item at
    // one end may be in view there already, but from the opposite end it has to be scrolled to.
    for (const int from : {0, 1}) {
        SCOPED_TRACE(from == 0 ? "sidebar at its top" : "sidebar scrolled to its end");
        scroll->verticalScrollBar()->setValue(from == 0 ? 0 : scroll->verticalScrollBar()->maximum());
        QWidget* before = content_->toolbar()->inspectorToggle();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(sections->hasFocus());
        ASSERT_TRUE(sections->currentItem().has_value());
        EXPECT_TRUE(currentInView()) << "scrolled to " << scroll->verticalScrollBar()->value();
        // Back in with Shift+Tab from the control after the sections, too.
        QTest::keyClick(sections, Qt::Key_Tab);
        // Makes sure the focus has really left, since otherwise the step back would not be a new
        // entry into the sections.
        ASSERT_FALSE(sections->hasFocus());
        scroll->verticalScrollBar()->setValue(from == 0 ? scroll->verticalScrollBar()->maximum() : 0);
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(sections->hasFocus());
        EXPECT_TRUE(currentInView()) << "scrolled to " << scroll->verticalScrollBar()->value();
    }
}

// A focused scroll area wears its ring around its content: when the window is resized, the ring follows
// the content's new edges, on every side.
TEST_F(KeyboardTest, AFocusedScrollAreaKeepsItsRingAroundItsContentWhenTheWindowIsResized) {
    vm().setBottomDetailMode(BottomDetailViewMode::advancedDetails);
    window_->resize(1000, 680);
    QCoreApplication::processEvents();
    QScrollArea* scroll = nullptr;
    for (auto* area : content_->bottomDetail()->findChildren<QScrollArea*>()) {
        // An area takes a Tab stop only if its focus policy says so, and hidden areas are passed
        // over. If several qualify, the last one found is used.
        if (area->isVisible() && (area->focusPolicy() & Qt::TabFocus)) scroll = area;
    }
    ASSERT_NE(scroll, nullptr);
    scroll->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_GE(ringContrast(scroll, {}), kFocusRingContrast);
    // The window first grows and then returns to its smallest size, so the ring has to follow its
    // content both outward and inward.
    for (const QSize size : {QSize(1366, 768), QSize(1440, 900), QSize(1000, 680)}) {
        window_->resize(size);
        QCoreApplication::processEvents();
        // ringContrast clears the focus for its second picture and then gives it back, so the area
        // must still hold it on each turn.
        ASSERT_TRUE(scroll->hasFocus());
        EXPECT_GE(ringContrast(scroll, {}), kFocusRingContrast) << size.width() << " x " << size.height();
    }
}

// Each sheet opens with its default button focused; Tab walks all of its controls.
TEST_F(KeyboardTest, TabReachesEveryControlOfEachSheet) {
    struct Sheet {
        const char* name;
        // Opens the sheet and returns it without waiting for it to close. A null result fails the
        // test right after the call.
        std::function<QDialog*()> open;
        std::vector<const char*> controls;  // object names Tab must reach
        bool opensOnDone = true;
    };
    // The lambdas capture by reference and are called while this test runs, one sheet at a time.
    const std::vector<Sheet> sheets{
        {"export", [&] { post(NotificationName::orvanescopeExportSnapshot); return content_->exportSheet(); },
         {"doneButton", "copyButton", "saveButton"}},
        {"compare", [&] { post(NotificationName::orvanescopeCompareSnapshots); return content_->compareSheet(); },
         {"doneButton", "useLiveScanButton", "openFileButton", "loadBaselineButton", "sampleScenarioButton"}},
        {"settings", [&] { post(NotificationName::orvanescopeShowSettings); return content_->settingsSheet(); },
         {"doneButton", "demoModeToggle", "hideBadgesToggle", "organizationPicker", "bandPicker", "coloringToggle"},
         false},
        {"settings window", [&]() -> QDialog* { app_->showSettingsWindow(); return app_->settingsWindow(); },
         {"doneButton", "demoModeToggle", "organizationPicker", "bandPicker", "coloringToggle"}, false},
        {"about", [&] { post(NotificationName::orvanescopeShowAbout); return content_->aboutSheet(); },
         {"doneButton", "makerLink"}},
        {"compare results",
         [&]() -> QDialog* {
             // The baseline is today's snapshot changed by hand: one access point removed and
             // another 12 lower in signal, so the comparison has both a new and a changed entry to
             // work with.
             WiFiEnvironmentSnapshot base = vm().createEnvironmentSnapshot();
             base.accessPoints.pop_back();
             base.accessPoints.front().signal -= 12;
             auto* results = new WiFiSnapshotCompareView(vm().createEnvironmentSnapshot(), base, content_);
             // No provider keeps this dialog, and its parent outlives it, so it deletes itself on
             // closing.
             results->setAttribute(Qt::WA_DeleteOnClose);
             // open() shows the dialog window-modally and returns at once, where exec() would
             // block the test in its own event loop.
             results->open();
             return results;
         },
         {"doneButton", "filterPicker", "copyReportButton", "saveReportButton"}},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        QDialog* dialog = sheet.open();
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        // Keys and focus go to the active window, so the walk has to wait until the sheet is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* done = dialog->findChild<QPushButton*>(QStringLiteral("doneButton"));
        ASSERT_NE(done, nullptr);
        // The sheets open on "Done"; the settings on their first control.
        EXPECT_TRUE(testing::processEventsUntil([&] {
            QWidget* focus = QApplication::focusWidget();
            return sheet.opensOnDone ? focus == done : focus != nullptr && dialog->isAncestorOf(focus);
        })) << (QApplication::focusWidget() ? describe(QApplication::focusWidget()) : "no focus");
        const std::vector<QWidget*> chain = walkTabChain(sheet.name);
        for (const char* control : sheet.controls) {
            auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(control));
            ASSERT_NE(widget, nullptr) << control;
            // A hidden control cannot take the focus. It still has to exist, which the line above
            // has checked.
            if (!widget->isVisible()) continue;
            EXPECT_TRUE(holds(chain, widget)) << control << " is not reached by Tab";
        }
        for (QWidget* widget : chain) {
            // Tab has to stay inside the sheet and wrap around there, without escaping to the
            // window behind it.
            EXPECT_TRUE(dialog->isAncestorOf(widget)) << describe(widget);
            if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
                EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << describe(widget);
            }
            // Each shows its ring.
            EXPECT_GE(ringContrast(widget, {}), kFocusRingContrast) << describe(widget);
        }
        // Space on the focused "Done" closes the sheet.
        done->setFocus(Qt::TabFocusReason);
        QTest::keyClick(done, Qt::Key_Space);
        EXPECT_TRUE(testing::processEventsUntil([&] { return !dialog->isVisible(); }));
        // Carries out the posted deletion now, so the old sheet is gone before the next one opens.
        // dialog and done are invalid from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// How far the focus changes the pixels of its indication: on each of the four sides (at the middle),
// the largest contrast between the focused and the unfocused picture over the three pixels just inside
// `ring` (the 2-pixel ring and the line inside it); the least of the four sides.
Color pixel(const QImage& image, QPoint at) {
    // The point must lie inside the image. focusChange checks this against the focused picture, so
    // both pictures need the same size.
    const QColor c = image.pixelColor(at);
    return {c.redF(), c.greenF(), c.blueF()};
}

double focusChange(const QImage& focused, const QImage& unfocused, const QRect& ring) {
    // The start for a minimum: 21 is the top of the usual contrast scale, so the first side
    // measured replaces it or equals it.
    double least = 21;
    const QPoint centre = ring.center();
    const std::array<std::pair<QPoint, QPoint>, 4> sides{{
        {QPoint(centre.x(), ring.top()), QPoint(0, 1)},
        {QPoint(centre.x(), ring.bottom()), QPoint(0, -1)},
        {QPoint(ring.left(), centre.y()), QPoint(1, 0)},
        {QPoint(ring.right(), centre.y()), QPoint(-1, 0)},
    }};
    for (const auto& [edge, inward] : sides) {
        // A ratio of 1 means no difference. A side that lies wholly outside the picture keeps it,
        // so a ring cut off by the window's edge fails.
        double most = 1;
        for (int step = 0; step < 3; ++step) {
            // Step 0 is the edge pixel itself. For a ring whose top is at 10 the rows read are 10,
            // 11 and 12; for a bottom at 29 they are 29, 28 and 27.
            const QPoint at = edge + inward * step;
            if (!focused.rect().contains(at)) continue;
            most = std::max(most, contrastRatio(pixel(focused, at), pixel(unfocused, at)));
        }
        // One weak side decides: ratios of 5, 4, 3.5 and 1 give 1, so a ring covered by a
        // neighbour on one side cannot pass on the strength of the others.
        least = std::min(least, most);
    }
    return least;
}

// The ring of `control`, focused, measured against the same pixels unfocused in pictures of its
// window; the focused picture is kept when named.
double ringContrast(QWidget* control, const QString& picture) {
    QWidget* target = focusRingTarget(control);
    // Real ratios start at 1, so 0 fails any comparison with the required contrast and marks a
    // control without a ring.
    if (target == nullptr) return 0;
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* window = target->window();
    // The whole window is taken and not the control alone, so that clipping by a parent or cover
    // by a neighbour shows in the picture.
    const QImage focused = window->grab().toImage();
    // The ring's rectangle is given in the coordinates of the canvas it is drawn on, while the
    // pictures use the window's, so its corner is mapped and its size kept.
    const QRect ring(focusRingCanvas(target)->mapTo(window, focusRingRect(target).topLeft()), focusRingRect(target).size());
    // The focus is dropped and not moved to another control, whose own ring would then appear in
    // the second picture.
    control->clearFocus();
    QCoreApplication::processEvents();
    const QImage unfocused = window->grab().toImage();
    // Callers go on with the control focused, as the scroll area test checks after each resize.
    control->setFocus(Qt::TabFocusReason);
    if (!picture.isEmpty()) {
        const QDir dir(QStringLiteral(ORVANESCOPE_SCREENSHOT_DIR "/focus"));
        dir.mkpath(QStringLiteral("."));
        // Kept with a margin around the ring, so that the picture also shows what surrounds the
        // control.
        focused.copy(ring.adjusted(-40, -30, 40, 30)).save(dir.filePath(picture + QStringLiteral(".png")));
    }
    return focusChange(focused, unfocused, ring);
}

TEST_F(KeyboardTest, TheFocusShowsAtThreeToOneInLightAndDarkPalettes) {
    for (const auto& [name, palette] : {std::pair{"light", testing::lightPalette()},
                                        std::pair{"dark", testing::darkPalette()}}) {
        SCOPED_TRACE(name);
        const QString tag = QString::fromLatin1(name);
        window_->setPalette(palette);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));

        // The table outlines its current row while it has the focus, and not otherwise.
        NetworkTableView* table = content_->table();
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Home);
        // Home and then Down put the current row at index 1 in both palettes, whatever was chosen
        // before.
        QTest::keyClick(table, Qt::Key_Down);
        QCoreApplication::processEvents();
        // Cut to the visible part: an outline reaching past the viewport would have its side edges
        // outside the picture, and those sides would count as unchanged.
        const QRect row = table->focusOutline().toRect() & table->viewport()->rect();
        const QImage focused = table->viewport()->grab().toImage();
        focused.save(QDir(QStringLiteral(ORVANESCOPE_SCREENSHOT_DIR "/focus")).filePath(QStringLiteral("table-%1.png").arg(tag)));
        // Moving the focus to the toolbar is harmless here, since only the table's viewport is
        // grabbed and the other ring is not in it. The current row stays, so the outline is all
        // that should change.
        content_->toolbar()->exportButton()->setFocus(Qt::TabFocusReason);
        const QImage unfocused = table->viewport()->grab().toImage();
        EXPECT_GE(focusChange(focused, unfocused, row), kFocusRingContrast);

        // A toolbar button and a chip of the filter bar.
        EXPECT_GE(ringContrast(content_->toolbar()->exportButton(), QStringLiteral("toolbar-export-%1").arg(tag)),
                  kFocusRingContrast);
        PillButton* chip = content_->filterBar()->bandChips().front();
        EXPECT_GE(ringContrast(chip, QStringLiteral("band-chip-%1").arg(tag)), kFocusRingContrast);

        // Each sheet's default button as the sheet opens, and the prominent buttons.
        struct Sheet {
            const char* name;
            std::function<QDialog*()> open;
            // The object name of the sheet's prominent button, or null for a sheet where none is
            // measured.
            const char* prominent;
        };
        const std::vector<Sheet> sheets{
            {"export", [&] { post(NotificationName::orvanescopeExportSnapshot); return content_->exportSheet(); }, "saveButton"},
            {"compare", [&] { post(NotificationName::orvanescopeCompareSnapshots); return content_->compareSheet(); },
             "loadBaselineButton"},
            {"settings", [&] { post(NotificationName::orvanescopeShowSettings); return content_->settingsSheet(); }, nullptr},
            {"about", [&] { post(NotificationName::orvanescopeShowAbout); return content_->aboutSheet(); }, nullptr},
        };
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(sheet.name);
            QDialog* dialog = sheet.open();
            ASSERT_NE(dialog, nullptr);
            // A dialog is a window of its own, and by default Qt does not pass a parent's palette
            // on to other windows, so it is set again here.
            dialog->setPalette(palette);
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            auto* done = dialog->findChild<QPushButton*>(QStringLiteral("doneButton"));
            ASSERT_NE(done, nullptr);
            // Lets the sheet place its opening focus first, so that this cannot happen later and
            // take the focus from the button being measured.
            ASSERT_TRUE(testing::processEventsUntil([&] { return QApplication::focusWidget() != nullptr; }));
            done->setFocus(Qt::TabFocusReason);
            EXPECT_GE(ringContrast(done, QStringLiteral("%1-done-%2").arg(QLatin1String(sheet.name), tag)), kFocusRingContrast);
            if (sheet.prominent != nullptr) {
                // Searched by class as well as by name, so a plain button under that name fails
                // the check below.
                auto* button = dialog->findChild<ProminentButton*>(QString::fromLatin1(sheet.prominent));
                ASSERT_NE(button, nullptr);
                EXPECT_GE(ringContrast(button, QStringLiteral("%1-prominent-%2").arg(QLatin1String(sheet.name), tag)),
                          kFocusRingContrast);
            }
            dialog->close();
            // The closed sheet has to be deleted before the dark pass posts the same command, or
            // that pass could meet the old sheet in place of a new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}  // namespace
}  // namespace orvanescope
