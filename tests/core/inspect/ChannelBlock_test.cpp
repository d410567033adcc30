#include "core/inspect/ChannelBlock.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(ChannelBlockTest, BlocksFollowEachBandsChannelPlan) {
    using W = ChannelWidth;
    struct Case {
        WiFiBand band;
        int channel;
        ChannelWidth width;
        int first, last;  // the block's first and last 20 MHz channel
    };
    const Case cases[] = {
        // 2.4 GHz: 20 MHz alone (clamped into the band); 40 MHz with its secondary above for 1–7, below for 8–13.
        {WiFiBand::twoPointFour, 6, W::twenty, 6, 6},
        {WiFiBand::twoPointFour, 0, W::twenty, 1, 1},

        {WiFiBand::twoPointFour, 1, W::forty, 1, 5},
        {WiFiBand::twoPointFour, 7, W::forty, 7, 11},
        {WiFiBand::twoPointFour, 8, W::forty, 4, 8},
        {WiFiBand::twoPointFour, 13, W::eighty, 9, 13},
        // 5 GHz: aligned from 36 and from 149, the primary anywhere in its block.
        {WiFiBand::five, 100, W::twenty, 100, 100},
        {WiFiBand::five, 40, W::forty, 36, 40},
        {WiFiBand::five, 36, W::eighty, 36, 48},
        {WiFiBand::five, 64, W::oneSixty, 36, 64},
        {WiFiBand::five, 100, W::oneSixty, 100, 128},
        {WiFiBand::five, 116, W::eighty, 116, 128},
        {WiFiBand::five, 140, W::forty, 140, 144},
        {WiFiBand::five, 149, W::eighty, 149, 161},
        {WiFiBand::five, 161, W::eighty, 149, 161},
        {WiFiBand::five, 173, W::oneSixty, 149, 177},
        {WiFiBand::five, 165, W::threeTwenty, 149, 177},  // nothing wider than 160 MHz in the band
        // Blocks the plan does not have are narrowed until it has one.
        {WiFiBand::five, 144, W::oneSixty, 132, 144},
        {WiFiBand::five, 68, W::forty, 68, 68},
        {WiFiBand::five, 184, W::eighty, 184, 184},  // a 4.9 GHz channel
        // 6 GHz: aligned from 1; 320 MHz by the lower plan, else the upper, else 160 MHz.
        {WiFiBand::six, 5, W::forty, 1, 5},
        {WiFiBand::six, 9, W::forty, 9, 13},
        {WiFiBand::six, 5, W::eighty, 1, 13},
        {WiFiBand::six, 37, W::oneSixty, 33, 61},
        {WiFiBand::six, 69, W::threeTwenty, 65, 125},
        {WiFiBand::six, 37, W::threeTwenty, 1, 61},
        {WiFiBand::six, 189, W::threeTwenty, 129, 189},
        {WiFiBand::six, 197, W::threeTwenty, 161, 221},
        {WiFiBand::six, 229, W::threeTwenty, 225, 229},
        {WiFiBand::six, 233, W::forty, 233, 233},
    };
    for (const Case& c : cases) {
        const ChannelBlock block = channelBlock(c.band, c.channel, c.width);
        EXPECT_EQ(block, (ChannelBlock{c.first - 2.0, c.last + 2.0}))
            << rawValue(c.band) << " " << c.channel << " " << static_cast<int>(c.width);
    }
    // 2.4 GHz 14 is 2484 MHz, 12 above 13: 2474 … 2494, 20 MHz at any width, and
    // 2 MHz clear of 11's upper edge (2472).
    for (const int channel : {14, 15}) {
        for (const ChannelWidth width : {W::twenty, W::forty, W::eighty}) {
            const ChannelBlock block = channelBlock(WiFiBand::twoPointFour, channel, width);
            EXPECT_DOUBLE_EQ(block.low, (2474.0 - 2407) / 5) << channel;
            EXPECT_DOUBLE_EQ(block.high, (2494.0 - 2407) / 5) << channel;
            EXPECT_DOUBLE_EQ(block.center(), kChannel14Place);
        }
    }
    EXPECT_LT(channelBlock(WiFiBand::twoPointFour, 11, W::twenty).high,
              channelBlock(WiFiBand::twoPointFour, 14, W::twenty).low);
}

TEST(ChannelBlockTest, TheAnnouncedCentreDecidesWhereThePlanHasAChoice) {
    using W = ChannelWidth;
    struct Case {
        WiFiBand band;
        int channel;
        ChannelWidth width;
        int announced;
        int first, last;
    };
    const Case cases[] = {
        {WiFiBand::twoPointFour, 6, W::forty, 4, 2, 6},     // secondary below
        {WiFiBand::twoPointFour, 6, W::forty, 8, 6, 10},    // above
        {WiFiBand::twoPointFour, 11, W::forty, 13, 7, 11},  // above would need 15: the plan's below
        {WiFiBand::twoPointFour, 3, W::forty, 1, 3, 7},     // below would need -1
        {WiFiBand::twoPointFour, 6, W::forty, 20, 6, 10},   // not next to the primary
        {WiFiBand::six, 69, W::threeTwenty, 63, 33, 93},    // the upper plan
        {WiFiBand::six, 69, W::threeTwenty, 95, 65, 125},
        {WiFiBand::six, 69, W::threeTwenty, 127, 65, 125},  // a block without the primary
        {WiFiBand::six, 69, W::threeTwenty, 79, 65, 125},   // no block of either plan
        {WiFiBand::six, 197, W::threeTwenty, 191, 161, 221},
        {WiFiBand::five, 36, W::eighty, 50, 36, 48},        // the plan leaves no choice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(channelBlock(c.band, c.channel, c.width, c.announced), (ChannelBlock{c.first - 2.0, c.last + 2.0}))
            << rawValue(c.band) << " " << c.channel << " announced " << c.announced;
    }
}

TEST(ChannelBlockTest, NonsenseChannelsGiveABlockWithoutOverflow) {
    for (const int channel : {-2147483647 - 1, -40, 2147483647}) {
        for (const WiFiBand band : {WiFiBand::five, WiFiBand::six}) {
            const ChannelBlock block = channelBlock(band, channel, ChannelWidth::threeTwenty, channel);
            EXPECT_LT(block.low, block.high) << channel;
            EXPECT_LE(block.low, static_cast<double>(channel)) << channel;
        }
    }
}

}  // namespace
}  // namespace orvanescope
