// The scanner's records name vendors from the shared registry: the app tests see its built-in rows only.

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
