// The umbrella header is what a project embedding the core includes: it must
// compile on its own, with nothing included before it.
#include "core/orvanescope.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(UmbrellaHeaderTest, NamesTheCoreTypes) {
    EXPECT_EQ(rawValue(WiFiBand::six), "6 GHz");
    EXPECT_EQ(VendorDatabaseService::vendor("zz"), "Unknown");
}

}  // namespace
}  // namespace orvanescope
