#pragma once
// The lower detail pane: a strip with the mode picker over the pane of the
// view model's current mode. The picker and any other writer of the mode
// switch the pane alike; each switch builds the new pane afresh, so a pane's
// own view state starts over whenever its mode is chosen again.

#include <QWidget>

#include "core/wifi/ViewModes.hpp"

namespace orvanescope {

class OrvanescopeViewModel;
class SegmentedPicker;

class BottomDetailContainerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPickerMaximumWidth = 720;

    explicit BottomDetailContainerView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    SegmentedPicker* modePicker() const { return picker_; }
    QWidget* modeStrip() const { return strip_; }
    QWidget* pane() const { return pane_; }
    BottomDetailViewMode shownMode() const { return shownMode_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showCurrentMode();

    OrvanescopeViewModel& vm_;
    QWidget* strip_ = nullptr;
    SegmentedPicker* picker_ = nullptr;
    QWidget* pane_ = nullptr;
    BottomDetailViewMode shownMode_;
};

}  // namespace orvanescope
