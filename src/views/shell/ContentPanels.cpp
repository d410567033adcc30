/*
 * Supplies the standard factories through which ContentView gets its panes and sheets. The pane
 * factories pass on the live view model, while the sheet factories pass a snapshot made from it.
 */
#include "views/shell/ContentPanels.hpp"

#include "app/OrvanescopeViewModel.hpp"
#include "views/inspect/BottomDetailContainerView.hpp"
#include "views/inspect/RightInspectorView.hpp"
#include "views/snapshot/WiFiSnapshotCompareView.hpp"
#include "views/snapshot/WiFiSnapshotExportView.hpp"

namespace orvanescope {

ContentPanels defaultContentPanels() {
    ContentPanels panels;
    // No lambda captures anything, so the struct can be copied freely. Each widget belongs to the
    // parent it is given, and ContentView deletes its child widgets before the model.
    panels.bottomDetail = [](OrvanescopeViewModel& vm, QWidget* parent) -> QWidget* {
        return new BottomDetailContainerView(vm, parent);
    };
    panels.inspector = [](OrvanescopeViewModel& vm, QWidget* parent) -> QWidget* {
        return new RightInspectorView(vm, parent);
    };
    // A sheet shows the environment of the moment it is presented.
    panels.exportSheet = [](OrvanescopeViewModel& vm, QWidget* parent) -> QDialog* {
        return new WiFiSnapshotExportView(vm.createEnvironmentSnapshot(), parent);
    };
    panels.compareSheet = [](OrvanescopeViewModel& vm, QWidget* parent) -> QDialog* {
        return new WiFiSnapshotCompareView(vm.createEnvironmentSnapshot(), std::nullopt, parent);
    };
    return panels;
}

}  // namespace orvanescope
