#pragma once
// The panels and sheets of the main window that come from the inspection and
// snapshot views: the lower detail pane, the inspector column, and the export
// and compare sheets. Each is a factory given the window's view model; an
// empty factory leaves an empty pane, or makes its command do nothing.

#include <functional>

class QDialog;
class QWidget;

namespace orvanescope {

class OrvanescopeViewModel;

struct ContentPanels {
    using PanelFactory = std::function<QWidget*(OrvanescopeViewModel& vm, QWidget* parent)>;
    // A sheet takes what it shows from the model when it is built, at presentation.
    using SheetFactory = std::function<QDialog*(OrvanescopeViewModel& vm, QWidget* parent)>;

    PanelFactory bottomDetail;
    PanelFactory inspector;
    SheetFactory exportSheet;
    SheetFactory compareSheet;
};

// What every main window of the application is built with.
ContentPanels defaultContentPanels();

}  // namespace orvanescope
