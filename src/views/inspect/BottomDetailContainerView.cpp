/*
 * Keeps a mode picker and the pane below it in step with the view model's mode. A click on the
 * picker only writes the mode; the model's change signal then leads to showCurrentMode(), which
 * moves the picker and swaps the pane, so writes from elsewhere take the same path.
 */
#include "views/inspect/BottomDetailContainerView.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstddef>

#include "app/OrvanescopeViewModel.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/SegmentedPicker.hpp"
#include "views/inspect/BottomDetailPanes.hpp"
#include "views/inspect/DetailPaneWidgets.hpp"

namespace orvanescope {

namespace {

QStringList modeTitles() {
    QStringList titles;
    for (BottomDetailViewMode mode : allCases<BottomDetailViewMode>()) titles << toQString(rawValue(mode));
    return titles;
}

// The picker's segments are built in allCases order, so a position there is also the segment
// index. A mode not in the list falls back to the first segment.
int indexOf(BottomDetailViewMode mode) {
    const auto& modes = allCases<BottomDetailViewMode>();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (modes[i] == mode) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

BottomDetailContainerView::BottomDetailContainerView(OrvanescopeViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), shownMode_(vm.bottomDetailMode()) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    strip_ = new RoundedPanel(Tint{NamedColor::windowBackground}, 0, this);
    auto* stripRow = new QHBoxLayout(strip_);
    stripRow->setContentsMargins(0, 8, 0, 6);
    picker_ = new SegmentedPicker(modeTitles(), strip_);
    picker_->setMaximumWidth(kPickerMaximumWidth);
    // Once the picker has reached its 720 maximum, the two spacers share the rest and keep it
    // centred: a strip 1000 wide leaves 280 to split.
    stripRow->addStretch(0);
    stripRow->addWidget(picker_, 1);
    stripRow->addStretch(0);
    column->addWidget(strip_);
    column->addWidget(makeHorizontalDivider(this));

    picker_->setCurrentIndex(indexOf(shownMode_));
    connect(picker_, &SegmentedPicker::activated, this, [this](int index) {
        const auto& modes = allCases<BottomDetailViewMode>();
        if (index >= 0 && static_cast<std::size_t>(index) < modes.size()) {
            vm_.setBottomDetailMode(modes[static_cast<std::size_t>(index)]);
        }
    });
    connect(&vm_, &OrvanescopeViewModel::bottomDetailModeChanged, this, &BottomDetailContainerView::showCurrentMode);

    pane_ = makeBottomDetailPane(shownMode_, vm_, this);
    column->addWidget(pane_, 1);
}

void BottomDetailContainerView::showCurrentMode() {
    const BottomDetailViewMode mode = vm_.bottomDetailMode();
    // Set before the early return, so the picker follows the model even when the pane is already
    // right.
    picker_->setCurrentIndex(indexOf(mode));
    if (mode == shownMode_ && pane_ != nullptr) return;
    shownMode_ = mode;
    // Relies on the constructor having installed a QVBoxLayout; another layout type there would
    // break this cast.
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (pane_ != nullptr) {
        // Deletion is deferred, so the old pane must leave the layout and be hidden now, or it
        // would linger beside the new one.
        column->removeWidget(pane_);
        pane_->hide();
        // The write may come from inside the old pane's own event handling.
        pane_->deleteLater();
    }
    pane_ = makeBottomDetailPane(mode, vm_, this);
    column->addWidget(pane_, 1);
    pane_->show();
}

void BottomDetailContainerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(kPaneBackground, palette()));
}

}  // namespace orvanescope
