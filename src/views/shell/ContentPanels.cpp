#include "views/shell/ContentPanels.hpp"

#include "views/inspect/BottomDetailContainerView.hpp"
#include "views/inspect/RightInspectorView.hpp"

namespace orvanescope {

ContentPanels defaultContentPanels() {
    ContentPanels panels;
    panels.bottomDetail = [](OrvanescopeViewModel& vm, QWidget* parent) -> QWidget* {
        return new BottomDetailContainerView(vm, parent);
    };
    panels.inspector = [](OrvanescopeViewModel& vm, QWidget* parent) -> QWidget* {
        return new RightInspectorView(vm, parent);
    };
    return panels;
}

}  // namespace orvanescope
