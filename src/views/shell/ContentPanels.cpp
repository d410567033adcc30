#include "views/shell/ContentPanels.hpp"

#include "views/inspect/RightInspectorView.hpp"

namespace orvanescope {

ContentPanels defaultContentPanels() {
    // The inspection and snapshot views register here as they arrive.
    ContentPanels panels;
    panels.inspector = [](OrvanescopeViewModel& vm, QWidget* parent) -> QWidget* {
        return new RightInspectorView(vm, parent);
    };
    return panels;
}

}  // namespace orvanescope
