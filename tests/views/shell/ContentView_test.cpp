#include "views/shell/ContentView.hpp"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QSplitter>

#include "app/OrvanescopeViewModel.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "views/shell/ShellFixture.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/browser/SidebarFilterView.hpp"
#include "views/browser/StatusBarView.hpp"
#include "views/browser/TableFilterBar.hpp"
#include "views/browser/ToolbarView.hpp"
#include "views/shell/AboutOrvanescopeView.hpp"
#include "views/shell/OrvanescopeSettingsView.hpp"

namespace orvanescope {
namespace {

using ContentViewTest = testing::ShellTest;

void post(std::string_view name) { NotificationCenter::defaultCenter().post(std::string(name)); }

TEST_F(ContentViewTest, BuildsOneModelFromTheGivenServicesAndSharesIt) {
    ContentView view(environment({"orvanescope", "--demo"}));
    OrvanescopeViewModel& vm = view.viewModel();
    EXPECT_EQ(&vm.scanner(), &scanner);
    EXPECT_EQ(&vm.location(), &location);
    EXPECT_EQ(OrvanescopeViewModel::shared(), &vm);
    // The launch argument reached the model: the demo environment fills the table.
    EXPECT_TRUE(vm.isDemoMode());
    EXPECT_EQ(vm.filteredAccessPoints().size(), 14u);
    EXPECT_NE(view.toolbar(), nullptr);
    EXPECT_NE(view.filterBar(), nullptr);
    EXPECT_NE(view.table(), nullptr);
    EXPECT_NE(view.statusBar(), nullptr);
    EXPECT_EQ(view.minimumSize(), QSize(1000, 680));
}

TEST_F(ContentViewTest, ClosingTheContentReleasesItsModel) {
    auto view = std::make_unique<ContentView>(environment());
    QPointer<OrvanescopeViewModel> vm(&view->viewModel());
    view.reset();
    EXPECT_TRUE(vm.isNull());
    EXPECT_EQ(OrvanescopeViewModel::shared(), nullptr);
}

TEST_F(ContentViewTest, RowWidthsFollowTheWindowWidthAndTheFlags) {
    struct Case {
        int width;
        bool sidebar, inspector;
        int s, i, c;
    };
    const Case cases[] = {
        {1000, true, true, 220, 260, 520},  {1599, true, true, 220, 260, 1119}, {1600, true, true, 240, 290, 1070},
        {2399, true, true, 240, 290, 1869}, {2400, true, true, 260, 320, 1820}, {1599, false, true, 0, 260, 1339},
        {1600, true, false, 240, 0, 1360},  {2400, false, false, 0, 0, 2400},
    };
    ContentView view(environment());
    view.show();  // layouts place their children only once shown
    OrvanescopeViewModel& vm = view.viewModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        vm.setSidebarVisible(c.sidebar);
        vm.setInspectorVisible(c.inspector);
        view.resize(c.width, 860);
        ASSERT_EQ(view.width(), c.width);
        const MainRowWidths widths = view.rowWidths();
        EXPECT_EQ(widths.sidebar, c.s);
        EXPECT_EQ(widths.inspector, c.i);
        EXPECT_EQ(widths.centre, c.c);

        // Hidden panels are not built; shown ones have exactly their width, dividers beside them.
        ASSERT_EQ(view.sidebar() != nullptr, c.sidebar);
        ASSERT_EQ(view.inspectorColumn() != nullptr, c.inspector);
        const int dividers = (c.sidebar ? 1 : 0) + (c.inspector ? 1 : 0);
        if (c.sidebar) {
            EXPECT_EQ(view.sidebar()->width(), c.s);
            EXPECT_EQ(view.sidebarColumn()->geometry().left(), 0);
        }
        EXPECT_EQ(view.centre()->width(), c.c - dividers);
        EXPECT_EQ(view.centre()->x(), c.sidebar ? c.s + 1 : 0);
        if (c.inspector) {
            EXPECT_EQ(view.inspectorColumn()->width(), c.i + 1);
            EXPECT_EQ(view.inspectorColumn()->geometry().right(), c.width - 1);
        }
        EXPECT_EQ(view.toolbar()->width(), c.width);
        EXPECT_EQ(view.statusBar()->width(), c.width);
    }
}

TEST_F(ContentViewTest, TheCentreSplitsTableAndDetailWithinTheirMinimums) {
    QWidget* detail = nullptr;
    panels.bottomDetail = [&detail](OrvanescopeViewModel&, QWidget* parent) {
        detail = new QLabel(QStringLiteral("detail"), parent);
        return detail;
    };
    ContentView view(environment());
    view.resize(1440, 860);
    view.show();
    QSplitter* centre = view.centre();
    ASSERT_EQ(centre->orientation(), Qt::Vertical);
    ASSERT_EQ(centre->count(), 2);
    EXPECT_FALSE(centre->childrenCollapsible());
    EXPECT_EQ(centre->widget(0)->minimumHeight(), 180);
    EXPECT_EQ(centre->widget(1)->minimumHeight(), 220);
    EXPECT_TRUE(centre->widget(0)->isAncestorOf(view.filterBar()));
    EXPECT_TRUE(centre->widget(0)->isAncestorOf(view.table()));
    EXPECT_EQ(view.bottomDetail(), detail);
    EXPECT_TRUE(centre->widget(1)->isAncestorOf(detail));
    // The ideal heights share the space in their proportion.
    const QList<int> sizes = centre->sizes();
    EXPECT_NEAR(static_cast<double>(sizes[0]) / sizes[1], 320.0 / 340.0, 0.02);

    // Dragging the divider to either end stops at the pane's minimum.
    centre->setSizes({0, sizes[0] + sizes[1]});
    EXPECT_GE(centre->sizes()[0], 180);
    centre->setSizes({sizes[0] + sizes[1], 0});
    EXPECT_GE(centre->sizes()[1], 220);
}

TEST_F(ContentViewTest, PanelsComeAndGoWithTheirFlags) {
    int inspectorsBuilt = 0;
    panels.inspector = [&inspectorsBuilt](OrvanescopeViewModel&, QWidget* parent) {
        ++inspectorsBuilt;
        return new QLabel(QStringLiteral("inspector"), parent);
    };
    ContentView view(environment());
    view.resize(1600, 860);
    view.show();
    EXPECT_EQ(inspectorsBuilt, 1);
    ASSERT_NE(view.inspector(), nullptr);
    EXPECT_EQ(view.inspector()->width(), 290);

    QPointer<SidebarFilterView> sidebar(view.sidebar());
    view.viewModel().setSidebarVisible(false);
    EXPECT_TRUE(sidebar.isNull());
    EXPECT_EQ(view.centre()->x(), 0);
    view.viewModel().setSidebarVisible(true);
    ASSERT_NE(view.sidebar(), nullptr);
    EXPECT_EQ(view.sidebar()->width(), 240);

    view.viewModel().setInspectorVisible(false);
    EXPECT_EQ(view.inspector(), nullptr);
    EXPECT_EQ(view.centre()->geometry().right(), 1599);
    view.viewModel().setInspectorVisible(true);
    EXPECT_EQ(inspectorsBuilt, 2);
}

TEST_F(ContentViewTest, EveryWindowOpensItsSheetOnceAndWindowModally) {
    int exportsBuilt = 0;
    OrvanescopeViewModel* exportModel = nullptr;
    panels.exportSheet = [&](OrvanescopeViewModel& vm, QWidget* parent) {
        ++exportsBuilt;
        exportModel = &vm;
        return new QDialog(parent);
    };
    ContentView first(environment());
    ContentView second(environment());
    first.show();
    second.show();

    post(NotificationName::orvanescopeShowAbout);
    for (ContentView* view : {&first, &second}) {
        ASSERT_NE(view->aboutSheet(), nullptr);
        EXPECT_NE(qobject_cast<AboutOrvanescopeView*>(view->aboutSheet()), nullptr);
        EXPECT_EQ(view->aboutSheet()->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(view->aboutSheet()->isVisible());
    }
    // Shown already: a second posting changes nothing.
    QDialog* shown = first.aboutSheet();
    post(NotificationName::orvanescopeShowAbout);
    EXPECT_EQ(first.aboutSheet(), shown);
    EXPECT_EQ(first.findChildren<AboutOrvanescopeView*>().size(), 1);
    // Done dismisses it; the next posting opens a new one.
    shown->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first.aboutSheet(), nullptr);
    post(NotificationName::orvanescopeShowAbout);
    EXPECT_NE(first.aboutSheet(), nullptr);

    post(NotificationName::orvanescopeShowSettings);
    for (ContentView* view : {&first, &second}) {
        auto* settings = qobject_cast<OrvanescopeSettingsView*>(view->settingsSheet());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->target(), &view->viewModel());
    }

    // The snapshot sheets are built by their providers, from the window's model, at presentation.
    post(NotificationName::orvanescopeExportSnapshot);
    EXPECT_EQ(exportsBuilt, 2);
    EXPECT_EQ(exportModel, &second.viewModel());
    EXPECT_NE(first.exportSheet(), nullptr);
    // Without a compare sheet provided the command does nothing.
    post(NotificationName::orvanescopeCompareSnapshots);
    EXPECT_EQ(first.compareSheet(), nullptr);
    EXPECT_EQ(second.compareSheet(), nullptr);
}

TEST_F(ContentViewTest, AClosedWindowNoLongerReceives) {
    auto view = std::make_unique<ContentView>(environment());
    view.reset();
    ContentView other(environment());
    post(NotificationName::orvanescopeShowAbout);  // must not reach the destroyed content
    EXPECT_NE(other.aboutSheet(), nullptr);
}

}  // namespace
}  // namespace orvanescope
