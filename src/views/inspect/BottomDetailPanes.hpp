#pragma once
// The one place that knows which widget shows which mode of the lower pane.

#include "core/wifi/ViewModes.hpp"

class QWidget;

namespace orvanescope {

class OrvanescopeViewModel;

// A new pane for `mode`, with its own view state at its initial values.
QWidget* makeBottomDetailPane(BottomDetailViewMode mode, OrvanescopeViewModel& vm, QWidget* parent);

}  // namespace orvanescope
