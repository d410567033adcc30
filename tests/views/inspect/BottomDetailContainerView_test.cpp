/*
 * Drives the lower pane container from both sides, by writing the mode to the view model and by
 * clicking segments of the picker, and checks that model, picker and shown pane agree after
 * either. A mode change replaces the pane with a new widget and drops the old one through deferred
 * deletion, which the tests flush themselves. Further tests cover the picker's geometry at several
 * widths and the container's place in the default panels.
 */
#include "views/inspect/BottomDetailContainerView.hpp"

#include <QLayout>
#include <QLineEdit>
#include <QPointer>

#include <memory>

#include "core/base/EnumText.hpp"
#include "views/inspect/InspectFixture.hpp"
#include "views/common/SegmentedPicker.hpp"
#include "views/inspect/AdvancedDetailsView.hpp"
#include "views/inspect/NetworkDetailsView.hpp"
#include "views/shell/ContentPanels.hpp"

namespace orvanescope {
namespace {

class BottomDetailContainerTest : public testing::InspectViewTest {
protected:
    // The container is already built when this body runs, because members are initialised first.
    // It is shown so that visibility and layout behave as in a window.
    BottomDetailContainerTest() {
        container.resize(1200, 320);
        container.show();
    }
    // deleteLater() posts a DeferredDelete event that an ordinary sendPostedEvents() leaves
    // pending outside an event loop. Naming the event type delivers it now.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Holds on to the fixture's view model. The base class is destroyed after this member, so the
    // model outlives the view.
    BottomDetailContainerView container{vm, nullptr};
};

TEST_F(BottomDetailContainerTest, SegmentsAreTheModesInOrderAndStartAtTheModelsMode) {
    SegmentedPicker* picker = container.modePicker();
    // A hard stop, since the loop below indexes the five titles with the picker's count.
    ASSERT_EQ(picker->count(), 5);
    const QStringList titles{"Network Details", "Signal Strength", "Spectrum 2.4 / 5 GHz", "Spectrum 6 GHz",
                             "Advanced Details"};
    for (int i = 0; i < picker->count(); ++i) EXPECT_EQ(picker->title(i), titles[i]);
    EXPECT_EQ(vm.bottomDetailMode(), BottomDetailViewMode::spectrum245);
    // The titles follow the modes' order, so spectrum245, the third mode, sits at index 2.
    EXPECT_EQ(picker->currentIndex(), 2);
    EXPECT_EQ(container.shownMode(), BottomDetailViewMode::spectrum245);
}

TEST_F(BottomDetailContainerTest, OutsideWritesAndClicksSwapThePaneAfresh) {
    SegmentedPicker* picker = container.modePicker();
    // A write from elsewhere (the View menu) moves the picker and the pane.
    vm.setBottomDetailMode(BottomDetailViewMode::advancedDetails);
    EXPECT_EQ(picker->currentIndex(), 4);
    auto* list = qobject_cast<AdvancedDetailsView*>(container.pane());
    ASSERT_NE(list, nullptr);
    // Leaves a mark in this pane, so that the empty field found after coming back proves a new
    // widget and not a reused one.
    list->filterField()->setText(QStringLiteral("rsn"));

    // A click writes the model at once.
    testing::sendClick(picker, picker->segmentRect(0).center());
    EXPECT_EQ(vm.bottomDetailMode(), BottomDetailViewMode::networkDetails);
    EXPECT_NE(qobject_cast<NetworkDetailsView*>(container.pane()), nullptr);
    // Made before settle(), as a QPointer has to be set while the widget still exists. It turns
    // null once the deferred deletion runs.
    QPointer<QWidget> oldList = list;
    settle();
    EXPECT_TRUE(oldList.isNull());

    // Coming back starts the list over with an empty filter.
    vm.setBottomDetailMode(BottomDetailViewMode::advancedDetails);
    auto* again = qobject_cast<AdvancedDetailsView*>(container.pane());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->filterQuery().empty());
    EXPECT_TRUE(again->filterField()->text().isEmpty());

    // While the mode stays, the pane does too.
    QPointer<QWidget> kept = container.pane();
    vm.selectAccessPoint(vm.currentAccessPoints().back());
    vm.refreshDemoData(Clock::now());
    EXPECT_EQ(container.pane(), kept.data());

    for (int i = 0; i < picker->count(); ++i) {
        testing::sendClick(picker, picker->segmentRect(i).center());
        // Ties the position of a segment to the position of its mode in the enum, so reordering
        // one without the other fails here.
        EXPECT_EQ(vm.bottomDetailMode(), allCases<BottomDetailViewMode>()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(container.shownMode(), vm.bottomDetailMode());
        ASSERT_NE(container.pane(), nullptr);
        EXPECT_TRUE(container.pane()->isVisible());
    }
}

TEST_F(BottomDetailContainerTest, PickerNeverWiderThan720AndCentred) {
    for (int width : {400, 700, 900, 1600, 2600}) {
        container.resize(width, 300);
        QCoreApplication::sendPostedEvents();
        // Layouts are applied lazily, so both are activated by hand, outer before inner, because
        // the strip needs its new width before it can place the picker.
        container.layout()->activate();
        container.modeStrip()->layout()->activate();
        const QRect picker = container.modePicker()->geometry();
        EXPECT_LE(picker.width(), BottomDetailContainerView::kPickerMaximumWidth) << width;
        if (width >= 720) {
            EXPECT_EQ(picker.width(), 720) << width;
            // Integer centres can be off by one: in a strip 900 wide, a picker from 90 to 809 has
            // its centre at 449, against 450 for half the strip.
            EXPECT_NEAR(picker.center().x(), container.modeStrip()->width() / 2, 1) << width;
        }
        EXPECT_EQ(picker.top(), 8) << width;
        // With 8 pixels above the picker, the 14 extra pixels leave 6 below it.
        EXPECT_EQ(container.modeStrip()->height(), picker.height() + 14) << width;
    }
}

TEST_F(BottomDetailContainerTest, RegisteredAsTheWindowsLowerPane) {
    const ContentPanels panels = defaultContentPanels();
    ASSERT_TRUE(panels.bottomDetail);
    // Created without a parent, so the unique_ptr is the sole owner and deletes the pane before
    // the fixture's view model goes.
    std::unique_ptr<QWidget> pane(panels.bottomDetail(vm, nullptr));
    EXPECT_NE(qobject_cast<BottomDetailContainerView*>(pane.get()), nullptr);
}

TEST_F(BottomDetailContainerTest, Screenshots) {
    vm.setBottomDetailMode(BottomDetailViewMode::networkDetails);
    testing::saveScreenshot(container, QStringLiteral("bottom-detail-network-details"));
    vm.setBottomDetailMode(BottomDetailViewMode::advancedDetails);
    testing::saveScreenshot(container, QStringLiteral("bottom-detail-advanced-details"));
}

}  // namespace
}  // namespace orvanescope
