#include "views/shell/ContentPanels.hpp"

namespace orvanescope {

ContentPanels defaultContentPanels() {
    // The inspection and snapshot views register here as they arrive.
    return {};
}

}  // namespace orvanescope
