#include "views/shell/ContentPanels.hpp"

#include "views/inspect/BottomDetailContainerView.hpp"

namespace orvanescope {

ContentPanels defaultContentPanels() {
    // The inspection and snapshot views register here as they arrive.
    ContentPanels panels;
    panels.bottomDetail = [](OrvanescopeViewModel& vm, QWidget* parent) -> QWidget* {
        return new BottomDetailContainerView(vm, parent);
    };
    return panels;
}

}  // namespace orvanescope
