#pragma once
// Test programs that include this see the 14 built-in vendor rows only, whatever registry file the
// machine has and whichever test happens to touch the shared registry first.

#include <gtest/gtest.h>

#include "core/wifi/OUIRegistry.hpp"

namespace orvanescope::testing {

class SharedRegistryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { OUIRegistry::configureShared({}); }
};

// An inline variable: registered once per program, however many files include this.
[[maybe_unused]] inline ::testing::Environment* const sharedRegistryEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedRegistryEnvironment);

}  // namespace orvanescope::testing
