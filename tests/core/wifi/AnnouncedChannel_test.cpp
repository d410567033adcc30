/*
 * Checks how the centre channel is read from a beacon's raw elements when band, primary channel
 * and width alone do not settle it. Two helpers build HT and EHT Operation elements, and one table
 * runs them through announcedCenterChannel. No value is expected wherever the elements are
 * missing, damaged, or in disagreement with the width asked for.
 */
#include "core/wifi/AnnouncedChannel.hpp"

#include <gtest/gtest.h>

#include "support/ElementBytes.hpp"

namespace orvanescope {
namespace {

using testing::Bytes;
using testing::element;
using testing::join;
using testing::repeated;

// An HT Operation: primary channel, then the byte whose low bits give the secondary channel's offset.
Bytes htOperation(std::uint8_t primary, std::uint8_t offsetBits) {
    return element(61, join({{primary, offsetBits}, repeated(0, 20)}));
}

// An EHT Operation with its operation information: parameters, basic MCS and NSS set, control, CCFS0, CCFS1.
Bytes ehtOperation(std::uint8_t parameters, std::uint8_t control, std::uint8_t ccfs0, std::uint8_t ccfs1) {
    // The first body byte, 106, is the extension number, since ID 255 is shared by many elements.
    // Bit 0 of the parameters says whether control and both CCFS bytes count.
    return element(255, join({{106, parameters}, repeated(0xFF, 4), {control, ccfs0, ccfs1}}));
}

TEST(AnnouncedChannelTest, TheElementsSettleWhatThePlanLeavesOpen) {
    using W = ChannelWidth;
    // Also has ID 255 but extension 36. Placed before the EHT Operation, it proves that the search
    // goes on past a foreign extension.
    const Bytes otherExtension = element(255, join({{36}, repeated(0, 6)}));
    struct Case {
        const char* name;
        Bytes bytes;
        WiFiBand band;
        int primary;
        ChannelWidth width;
        std::optional<int> center;
    };
    // At 40 MHz the centre lies two channels from the primary: 6 gives 8 with offset 1 and 4 with
    // offset 3. Only the low two bits count, so 0xF7 reads as 3. The secondary lies four away, so
    // 11 would need 15 and 3 would need -1, and both give nothing. At 320 MHz, channel 69 fits a
    // block centred on 63 as well as one on 95, and CCFS1 tells them apart.
    const Case cases[] = {
        {"secondary above", htOperation(6, 0x01), WiFiBand::twoPointFour, 6, W::forty, 8},
        {"secondary below, other bits set", htOperation(6, 0xF7), WiFiBand::twoPointFour, 6, W::forty, 4},
        {"no secondary", htOperation(6, 0x00), WiFiBand::twoPointFour, 6, W::forty, std::nullopt},
        {"a secondary past 13", htOperation(11, 0x01), WiFiBand::twoPointFour, 11, W::forty, std::nullopt},
        {"a secondary below 1", htOperation(3, 0x03), WiFiBand::twoPointFour, 3, W::forty, std::nullopt},
        {"channel 14", htOperation(14, 0x03), WiFiBand::twoPointFour, 14, W::forty, std::nullopt},
        {"offset 2 is reserved", htOperation(6, 0x02), WiFiBand::twoPointFour, 6, W::forty, std::nullopt},
        {"20 MHz", htOperation(6, 0x01), WiFiBand::twoPointFour, 6, W::twenty, std::nullopt},
        {"5 GHz, where the plan decides", htOperation(36, 0x01), WiFiBand::five, 36, W::forty, std::nullopt},
        {"HT Operation cut short", element(61, {6}), WiFiBand::twoPointFour, 6, W::forty, std::nullopt},
        {"element running past the end", Bytes{61, 22, 6, 0x01}, WiFiBand::twoPointFour, 6, W::forty, std::nullopt},
        {"320 MHz, the upper plan", join({otherExtension, ehtOperation(0x01, 0x04, 79, 63)}), WiFiBand::six, 69,
         W::threeTwenty, 63},
        {"320 MHz, the lower plan", ehtOperation(0x01, 0x04, 79, 95), WiFiBand::six, 69, W::threeTwenty, 95},
        {"no operation information", ehtOperation(0x00, 0x04, 79, 95), WiFiBand::six, 69, W::threeTwenty,
         std::nullopt},
        {"announced 160 MHz", ehtOperation(0x01, 0x03, 79, 71), WiFiBand::six, 69, W::threeTwenty, std::nullopt},
        {"no elements", Bytes{}, WiFiBand::six, 69, W::threeTwenty, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(announcedCenterChannel(c.bytes, c.band, c.primary, c.width), c.center) << c.name;
    }
}

}  // namespace
}  // namespace orvanescope
