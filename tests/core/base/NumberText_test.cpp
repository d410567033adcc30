/*
 * Checks that numbers are formatted with a decimal point and printf's rounding while a
 * decimal-comma locale is in force. The fixture's locale_ member is built before SetUp runs, and
 * SetUp skips the test body when the locale is not active.
 */
#include "core/base/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/CommaLocale.hpp"

namespace orvanescope {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

class NumberTextTest : public ::testing::Test {
protected:
    // Every case runs under a decimal-comma locale, where printf would fail.
    void SetUp() override {
        if (!locale_.active()) GTEST_SKIP() << "no decimal-comma locale could be installed or compiled";
    }
    testing::CommaLocale locale_;
};

TEST_F(NumberTextTest, FixedMatchesPrintfWithADecimalPoint) {
    // 102.5, 103.5, 0.125 and -3.25 are exact in binary, so they are true ties and go to the even
    // digit: 102, 104, 0.12 and -3.2. A value that rounds to zero keeps its sign, as in -0.
    const FixedCase cases[] = {
        {0.0, 1, "0.0"},     {54.5, 1, "54.5"},   {102.4, 0, "102"},  {102.5, 0, "102"},
        {103.5, 0, "104"},   {-0.4, 0, "-0"},     {-3.25, 1, "-3.2"}, {1200.0, 0, "1200"},
        {0.125, 2, "0.12"},  {2401.9999, 1, "2402.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value;
    }
}

TEST_F(NumberTextTest, IntegersAndTrimmedDecimals) {
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(-91), "-91");
    EXPECT_EQ(formatInt(1234567), "1234567");  // no grouping separators
    EXPECT_EQ(formatTrimmed(54.0, 1), "54");
    EXPECT_EQ(formatTrimmed(54.5, 1), "54.5");
    EXPECT_EQ(formatTrimmed(-12.0, 1), "-12");
    EXPECT_EQ(formatFixed(std::nan(""), 1), "nan");
    EXPECT_EQ(formatFixed(-INFINITY, 1), "-inf");
    // 1e300 has 301 digits before the point, so the result must not be cut to a small fixed
    // buffer.
    EXPECT_EQ(formatFixed(1e300, 0).size(), 301u);
}

}  // namespace
}  // namespace orvanescope
