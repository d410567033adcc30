// Every core test sees the 14 built-in vendor rows only, whatever registry file the machine has and
// whichever test happens to touch the shared registry first.

#include <gtest/gtest.h>

#include "core/wifi/OUIRegistry.hpp"

namespace orvanescope {
namespace {

class SharedRegistryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { OUIRegistry::configureShared({}); }
};

[[maybe_unused]] ::testing::Environment* const sharedRegistryEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedRegistryEnvironment);

}  // namespace
}  // namespace orvanescope
