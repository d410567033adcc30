/*
 * Tests the content widget of the main window on top of services supplied by the shell fixture. A
 * real ContentView is driven in three ways, by its view model's flags, by toolbar clicks and by
 * posted notifications, and then its widget pointers and geometry are read back. Most of the slide
 * tests step the animation by hand with setCurrentTime, so the expected widths do not depend on
 * the clock. Tests that need a particular inspector, detail pane or export sheet set its factory
 * in the fixture before they build the view.
 */
#include "views/shell/ContentView.hpp"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QSplitter>
#include <QEventLoop>
#include <QTimer>
#include <QVariantAnimation>

#include <array>

#include "app/OrvanescopeViewModel.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "views/shell/ShellFixture.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/browser/SidebarFilterView.hpp"
#include "views/browser/StatusBarView.hpp"
#include "views/browser/TableFilterBar.hpp"
#include "views/browser/ToolbarView.hpp"
#include "views/common/PillButton.hpp"
#include "views/shell/AboutOrvanescopeView.hpp"
#include "views/shell/OrvanescopeSettingsView.hpp"

namespace orvanescope {
namespace {

using ContentViewTest = testing::ShellTest;

// The default centre is shared by the whole process, so one post can reach several open windows at
// once; the two-window test depends on that.
void post(std::string_view name) { NotificationCenter::defaultCenter().post(std::string(name)); }

// The row's sidebar column, centre and inspector column; a panel not built gives an empty rectangle.
std::vector<QRect> rowGeometry(const ContentView& view) {
    // A default QRect is null, and that is the mark by which expectRowFills skips a panel that is
    // not there.
    const auto at = [](const QWidget* widget) { return widget != nullptr ? widget->geometry() : QRect(); };
    return {at(view.sidebarColumn()), at(view.centre()), at(view.inspectorColumn())};
}

// The row's parts sit edge to edge across the whole window, whatever is sliding.
void expectRowFills(const ContentView& view) {
    // x is the left edge the next part must have. At rest with both panels the columns are 241,
    // 1068 and 291 wide, so x goes 0, 241, 1309 and ends at 1600.
    int x = 0;
    for (const QRect& part : rowGeometry(view)) {
        if (part.isNull()) continue;
        EXPECT_EQ(part.left(), x);
        // QRect::right() is the last pixel inside the rectangle, one less than left plus width,
        // hence the extra 1.
        x = part.right() + 1;
    }
    EXPECT_EQ(x, view.width());
}

// The two panels that the toolbar slides, at a window 1600 wide.
struct SlidingPanelCase {
    const char* name;
    PillButton* (ToolbarView::*toggle)() const;
    QWidget* (ContentView::*column)() const;
    // The content inside the column, which keeps its full width while the column clips it. It is a
    // function and not a member pointer because sidebar() returns a derived class, a type this
    // field could not hold as a member pointer.
    QWidget* (*content)(const ContentView&);
    // The tests fetch the animation once and keep the pointer, so it has to outlive the panel it
    // removes.
    QVariantAnimation* (ContentView::*slide)() const;
    bool (OrvanescopeViewModel::*shown)() const;
    void (OrvanescopeViewModel::*show)(bool);
    // The width of the content without its divider. The column is one pixel wider: 241 for the
    // sidebar, 291 for the inspector.
    int width;
};

// The sidebar has to stay the first entry, because the slide test recognises it by the address of
// element 0. The widths are the ones the row gives at 1600 and change if the window size in these
// tests does.
const SlidingPanelCase kSlidingPanels[] = {
    {"sidebar", &ToolbarView::sidebarToggle, &ContentView::sidebarColumn,
     [](const ContentView& view) -> QWidget* { return view.sidebar(); }, &ContentView::sidebarSlide,
     &OrvanescopeViewModel::isSidebarVisible, &OrvanescopeViewModel::setSidebarVisible, 240},
    {"inspector", &ToolbarView::inspectorToggle, &ContentView::inspectorColumn,
     [](const ContentView& view) { return view.inspector(); },
     &ContentView::inspectorSlide, &OrvanescopeViewModel::isInspectorVisible,
     &OrvanescopeViewModel::setInspectorVisible, 290},
};

TEST_F(ContentViewTest, BuildsOneModelFromTheGivenServicesAndSharesIt) {
    ContentView view(environment({"orvanescope", "--demo"}));
    OrvanescopeViewModel& vm = view.viewModel();
    // Compared by address: the model has to work on the fixture's services, not on copies or
    // services of its own.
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
    // resize() is bounded by the minimum size, which is why the width tables below start at 1000.
    EXPECT_EQ(view.minimumSize(), QSize(1000, 680));
}

TEST_F(ContentViewTest, ClosingTheContentReleasesItsModel) {
    auto view = std::make_unique<ContentView>(environment());
    // A QPointer turns null when its object is destroyed, so it can still be asked after the view
    // is gone.
    QPointer<OrvanescopeViewModel> vm(&view->viewModel());
    view.reset();
    EXPECT_TRUE(vm.isNull());
    EXPECT_EQ(OrvanescopeViewModel::shared(), nullptr);
}

// One view goes through all the cases in turn, so each row of the table also tests the change from
// the row before it, panels appearing and disappearing included.
TEST_F(ContentViewTest, RowWidthsFollowTheWindowWidthAndTheFlags) {
    struct Case {
        int width;
        bool sidebar, inspector;
        // The expected widths of sidebar, inspector and centre before dividers are taken off. They
        // add up to the window's width: 240 + 290 + 1070 = 1600.
        int s, i, c;
    };
    // The side panels widen in steps, 220 and 260 below 1600, 240 and 290 from 1600, 260 and 320
    // from 2400, and both sides of each step are tested. A hidden panel's width goes to the
    // centre.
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
        // Each shown panel has a divider one pixel wide that is taken from the centre: at 1600
        // with both panels, 1070 becomes 1068.
        const int dividers = (c.sidebar ? 1 : 0) + (c.inspector ? 1 : 0);
        if (c.sidebar) {
            EXPECT_EQ(view.sidebar()->width(), c.s);
            EXPECT_EQ(view.sidebarColumn()->geometry().left(), 0);
        }
        EXPECT_EQ(view.centre()->width(), c.c - dividers);
        EXPECT_EQ(view.centre()->x(), c.sidebar ? c.s + 1 : 0);
        if (c.inspector) {
            // The divider counts as part of the inspector's column. At 1600 that makes 291 pixels,
            // from 1309 to 1599.
            EXPECT_EQ(view.inspectorColumn()->width(), c.i + 1);
            EXPECT_EQ(view.inspectorColumn()->geometry().right(), c.width - 1);
        }
        EXPECT_EQ(view.toolbar()->width(), c.width);
        EXPECT_EQ(view.statusBar()->width(), c.width);
    }
}

TEST_F(ContentViewTest, TheTableShowsTheOptionalColumnsForTheWidthTheWindowLeavesIt) {
    struct Case {
        int width;
        bool sidebar, inspector;
        int shownOptional;  // SNR, Max Rate, BSS Load, Clients, Beacon: how many of them, in that order
    };
    // What counts is the width left to the table, not the window's: by the row widths above, 1920
    // with panels leaves 1388 and one optional column, 2400 with panels leaves 1818 and three, and
    // 1920 without panels gives four.
    const Case cases[] = {
        {1000, true, true, 0},   {1440, true, true, 0},   {1440, false, false, 1}, {1920, true, true, 1},
        {1920, false, false, 4}, {2400, true, true, 3},   {2400, false, false, 5},
    };
    ContentView view(environment({"orvanescope", "--demo"}));
    view.show();
    OrvanescopeViewModel& vm = view.viewModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.sidebar ? " with panels" : " without panels"));
        vm.setSidebarVisible(c.sidebar);
        vm.setInspectorVisible(c.inspector);
        view.resize(c.width, 860);
        // Lets pending layout events run, so that the columns are worked out for the new width
        // before they are read.
        QCoreApplication::processEvents();
        const NetworkTableView& table = *view.table();
        const TableColumnLayout& layout = table.columnLayout();
        // The whole centre column, the vertical scroll bar's strip included.
        EXPECT_EQ(table.width(), view.centre()->width());
        EXPECT_DOUBLE_EQ(layout.availableWidth, table.width());
        const std::array<bool, 5> shown{layout.showSNR, layout.showMaxRate, layout.showBSSLoad, layout.showStations,
                                        layout.showBeacon};
        // The flags are listed in the order in which columns appear, so the first shownOptional of
        // them must be true and the rest false. With 3, SNR, Max Rate and BSS Load show while
        // Clients and Beacon do not.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], i < c.shownOptional) << i;
    }
}

TEST_F(ContentViewTest, TheCentreSplitsTableAndDetailWithinTheirMinimums) {
    QWidget* detail = nullptr;
    // The factory writes to detail by reference. The variable is declared before the view and so
    // outlives it.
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
    // 320 to 340 is about 0.941. The tolerance leaves room for heights rounded to whole pixels.
    EXPECT_NEAR(static_cast<double>(sizes[0]) / sizes[1], 320.0 / 340.0, 0.02);

    // Dragging the divider to either end stops at the pane's minimum.
    centre->setSizes({0, sizes[0] + sizes[1]});
    // setSizes stands in for the drag. It asks for a height of 0, and since the panes cannot
    // collapse the splitter gives the minimum instead.
    EXPECT_GE(centre->sizes()[0], 180);
    centre->setSizes({sizes[0] + sizes[1], 0});
    EXPECT_GE(centre->sizes()[1], 220);
}

TEST_F(ContentViewTest, PanelsComeAndGoWithTheirFlags) {
    // Counting the factory's calls tells a panel built anew from one merely hidden: one call for
    // the first showing, a second after the flag has gone off and on.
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

    // No events are processed between the flag and the check below, so the sidebar has to be
    // deleted by the time the setter returns.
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

class ContentSlideTest : public ContentViewTest {
protected:
    void SetUp() override {
        // The base goes first, so nothing it does to the panels can replace the factory set below.
        ContentViewTest::SetUp();
        panels.inspector = [](OrvanescopeViewModel&, QWidget* parent) {
            return new QLabel(QStringLiteral("inspector"), parent);
        };
    }

    // A shown window 1600 wide whose panels were switched without sliding.
    std::unique_ptr<ContentView> window(bool sidebar = true, bool inspector = true) {
        auto view = std::make_unique<ContentView>(environment());
        // Written to the model and not clicked on the toolbar: a model write switches a panel at
        // once, so the window comes back at rest and its geometry can serve as a reference.
        view->viewModel().setSidebarVisible(sidebar);
        view->viewModel().setInspectorVisible(inspector);
        view->resize(1600, 860);
        view->show();
        return view;
    }
};

// A click starts a slide, which setting the flag on the model does not; the tests choose between
// the two on purpose.
void clickToggle(ContentView& view, const SlidingPanelCase& panel) { ((*view.toolbar()).*panel.toggle)()->click(); }

TEST_F(ContentSlideTest, TheToolbarTogglesSlideTheirPanelOutAndIn) {
    for (const SlidingPanelCase& panel : kSlidingPanels) {
        SCOPED_TRACE(panel.name);
        const std::unique_ptr<ContentView> shownWindow = window();
        ContentView& view = *shownWindow;
        OrvanescopeViewModel& vm = view.viewModel();
        const std::vector<QRect> shown = rowGeometry(view);
        // This works because the loop takes its cases by reference. With a copy the address would
        // match neither element.
        const bool isSidebar = &panel == &kSlidingPanels[0];
        // The expected end state comes from a second window that has never slid, window(false,
        // true) in the sidebar's case. It is a temporary and is destroyed once its rectangles are
        // read.
        const std::vector<QRect> hidden = rowGeometry(*window(!isSidebar, isSidebar));
        QPointer<QWidget> column((view.*panel.column)());
        QVariantAnimation* slide = (view.*panel.slide)();

        clickToggle(view, panel);
        // The flag changes at the click, while the panel is still on screen: the model holds the
        // goal and the animation catches up with it.
        EXPECT_FALSE((vm.*panel.shown)());
        ASSERT_EQ(slide->state(), QAbstractAnimation::Running);
        EXPECT_EQ(slide->duration(), 200);
        ASSERT_FALSE(column.isNull());
        EXPECT_EQ(column->width(), panel.width + 1);  // no jump at the start

        // Eased: a quarter of the time moves the panel less than a quarter of the way.
        slide->setCurrentTime(50);
        // For the sidebar the column must be wider than 181 and narrower than 241 at this point.
        EXPECT_GT(column->width(), panel.width * 3 / 4 + 1);
        EXPECT_LT(column->width(), panel.width + 1);
        // Symmetric: half the time, half the way; the panel is clipped, not squeezed, and the centre takes the rest.
        slide->setCurrentTime(100);
        // The divider does not shrink with the panel: half way the sidebar's column is 120 + 1 and
        // the inspector's 145 + 1.
        EXPECT_EQ(column->width(), panel.width / 2 + 1);
        EXPECT_EQ(panel.content(view)->width(), panel.width);
        expectRowFills(view);

        // Gone only at the end, and laid out as if it had never slid.
        slide->setCurrentTime(200);
        EXPECT_NE(slide->state(), QAbstractAnimation::Running);
        // Setting the time to the end finishes the slide without an event loop, so the panel must
        // already be deleted when that call returns.
        EXPECT_TRUE(column.isNull());
        EXPECT_EQ((view.*panel.column)(), nullptr);
        EXPECT_EQ(rowGeometry(view), hidden);

        // Back in: built at once with only its divider showing, then widening to the still layout.
        clickToggle(view, panel);
        EXPECT_TRUE((vm.*panel.shown)());
        // The panel is a new widget, so it is fetched again; the QPointer from the first slide
        // stays null.
        ASSERT_NE((view.*panel.column)(), nullptr);
        EXPECT_EQ((view.*panel.column)()->width(), 1);
        slide->setCurrentTime(100);
        EXPECT_EQ((view.*panel.column)()->width(), panel.width / 2 + 1);
        expectRowFills(view);
        slide->setCurrentTime(200);
        EXPECT_EQ(rowGeometry(view), shown);
    }
}

TEST_F(ContentSlideTest, ATogglePartWayTurnsThePanelBackFromWhereItIs) {
    for (const SlidingPanelCase& panel : kSlidingPanels) {
        SCOPED_TRACE(panel.name);
        const std::unique_ptr<ContentView> shownWindow = window();
        ContentView& view = *shownWindow;
        const std::vector<QRect> shown = rowGeometry(view);
        QPointer<QWidget> column((view.*panel.column)());
        QVariantAnimation* slide = (view.*panel.slide)();

        clickToggle(view, panel);
        // 120 of 200 milliseconds is past the middle, so the sidebar's column must be below 121.
        slide->setCurrentTime(120);
        ASSERT_FALSE(column.isNull());
        const int turnedAt = column->width();
        ASSERT_LT(turnedAt, panel.width / 2 + 1);

        clickToggle(view, panel);
        EXPECT_TRUE((view.viewModel().*panel.shown)());
        ASSERT_EQ(slide->state(), QAbstractAnimation::Running);
        EXPECT_EQ(column->width(), turnedAt);
        // The rest of the way takes its share of the time.
        EXPECT_GT(slide->duration(), 100);
        // More than half the way back is left, so the new duration lies between 100 and the 200 of
        // a full slide.
        EXPECT_LT(slide->duration(), 200);
        slide->setCurrentTime(slide->duration() / 2);
        EXPECT_GT(column->width(), turnedAt);
        EXPECT_LT(column->width(), panel.width + 1);
        slide->setCurrentTime(slide->duration());
        // The same panel came back: it was never dropped.
        EXPECT_FALSE(column.isNull());
        EXPECT_EQ((view.*panel.column)(), column.data());
        EXPECT_EQ(rowGeometry(view), shown);
    }
}

TEST_F(ContentSlideTest, FlagsSetElsewhereSwitchAtOnceEvenPartWayThroughASlide) {
    for (const SlidingPanelCase& panel : kSlidingPanels) {
        SCOPED_TRACE(panel.name);
        const std::unique_ptr<ContentView> shownWindow = window();
        ContentView& view = *shownWindow;
        OrvanescopeViewModel& vm = view.viewModel();
        const std::vector<QRect> shown = rowGeometry(view);
        QVariantAnimation* slide = (view.*panel.slide)();

        // The menus and the settings write the model directly.
        (vm.*panel.show)(false);
        // The column is gone without any step of the animation or turn of the event loop.
        EXPECT_EQ((view.*panel.column)(), nullptr);
        EXPECT_NE(slide->state(), QAbstractAnimation::Running);
        (vm.*panel.show)(true);
        EXPECT_EQ(rowGeometry(view), shown);
        EXPECT_NE(slide->state(), QAbstractAnimation::Running);

        // Sliding out, then shown from the menu: back at full width at once.
        clickToggle(view, panel);
        // The click has already set the flag to false, so the write below is a real change that
        // interrupts the slide.
        slide->setCurrentTime(100);
        (vm.*panel.show)(true);
        EXPECT_NE(slide->state(), QAbstractAnimation::Running);
        EXPECT_EQ(rowGeometry(view), shown);

        // Sliding in, then hidden from the menu: gone at once.
        (vm.*panel.show)(false);
        // With the panel hidden by the model, this click starts a slide in, and the next write
        // cuts it short half way.
        clickToggle(view, panel);
        slide->setCurrentTime(100);
        (vm.*panel.show)(false);
        EXPECT_EQ((view.*panel.column)(), nullptr);
        EXPECT_NE(slide->state(), QAbstractAnimation::Running);
    }
}

TEST_F(ContentSlideTest, ASlideRunsOnTheClock) {
    const std::unique_ptr<ContentView> shownWindow = window();
    ContentView& view = *shownWindow;
    QPointer<QWidget> column(view.sidebarColumn());
    QEventLoop loop;
    // Connected before the click, so the end of the slide cannot be missed.
    QObject::connect(view.sidebarSlide(), &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);  // a guard only: the slide ends long before
    view.toolbar()->sidebarToggle()->click();
    loop.exec();
    // The loop also ends when the guard fires, so its return proves nothing; these checks tell
    // whether the slide reached its end.
    EXPECT_TRUE(column.isNull());
    EXPECT_EQ(view.centre()->x(), 0);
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
    // The dismissed dialog is deleted by a posted event. No event loop runs here, so it is sent by
    // hand, and shown must not be used afterwards.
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
    // exportModel keeps the model of the last call, so this also fixes the order: the windows
    // answer in the order they were built.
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
    // The open window shows that the post was delivered at all; without it the test would pass
    // even if nothing had been sent.
    EXPECT_NE(other.aboutSheet(), nullptr);
}

}  // namespace
}  // namespace orvanescope
