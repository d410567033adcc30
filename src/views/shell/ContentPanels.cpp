#include "views/shell/ContentPanels.hpp"

#include "app/OrvanescopeViewModel.hpp"
#include "views/snapshot/WiFiSnapshotCompareView.hpp"
#include "views/snapshot/WiFiSnapshotExportView.hpp"

namespace orvanescope {

ContentPanels defaultContentPanels() {
    // The inspection and snapshot views register here as they arrive.
    ContentPanels panels;
    panels.exportSheet = [](OrvanescopeViewModel& vm, QWidget* parent) -> QDialog* {
        return new WiFiSnapshotExportView(vm.createEnvironmentSnapshot(), parent);
    };
    panels.compareSheet = [](OrvanescopeViewModel& vm, QWidget* parent) -> QDialog* {
        return new WiFiSnapshotCompareView(vm.createEnvironmentSnapshot(), std::nullopt, parent);
    };
    return panels;
}

}  // namespace orvanescope
