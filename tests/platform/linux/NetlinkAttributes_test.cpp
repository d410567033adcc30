#include <gtest/gtest.h>

#include "platform/linux/NetlinkAttributes.hpp"
#include "platform/support/AttributeBuilder.hpp"

namespace orvanescope {
namespace {

using netlink::AttributeTable;
using testing::AttributeBuilder;
using testing::ByteVector;

TEST(NetlinkAttributesTest, ReadsTypedValuesAndNesting) {
    AttributeBuilder inner;
    inner.u8(1, 0xAB).string(2, "wlan0");
    AttributeBuilder outer;
    outer.u16(1, 0x1234).u32(2, 0xDEADBEEF).s32(3, -4550).nest(4, inner).flag(5);

    const auto table = AttributeTable::parse(outer.bytes(), 10);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->u16(1), 0x1234);
    EXPECT_EQ(table->u32(2), 0xDEADBEEFu);
    EXPECT_EQ(table->s32(3), -4550);
    EXPECT_TRUE(table->has(5));
    EXPECT_FALSE(table->has(6));
    EXPECT_FALSE(table->has(11));  // beyond the table
    const auto nested = table->nested(4, 5);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->u8(1), 0xAB);
    EXPECT_EQ(nested->string(2), "wlan0");
}

TEST(NetlinkAttributesTest, SizeMismatchReadsAsAbsent) {
    AttributeBuilder builder;
    builder.put(1, {1, 2, 3, 4, 5, 6, 7, 8})  // an oversized u32
        .put(2, {1})                          // a truncated u16
        .put(3, {'a', 'b'})                   // a string without terminator
        .put(4, {'a', 0, 'b', 0});            // a string with an embedded NUL
    const auto table = AttributeTable::parse(builder.bytes(), 4);
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->u32(1));
    EXPECT_FALSE(table->u16(2));
    EXPECT_FALSE(table->string(3));
    EXPECT_FALSE(table->string(4));
    EXPECT_EQ(table->bytes(1)->size(), 8u);
}

TEST(NetlinkAttributesTest, BrokenFramingIsRejected) {
    const ByteVector valid = AttributeBuilder().u32(1, 7).bytes();
    const ByteVector rejected[] = {
        AttributeBuilder().u32(1, 7).raw({12, 0, 2, 0, 1, 2, 3, 4}).bytes(),  // length beyond the stream
        AttributeBuilder().u32(1, 7).raw({2, 0, 2, 0}).bytes(),               // length below the header
    };
    for (const auto& stream : rejected) EXPECT_FALSE(AttributeTable::parse(stream, 4));

    // A nested attribute whose own stream is broken: the outer level parses,
    // the nested one does not.
    const ByteVector stream = AttributeBuilder().put(0x8002, {8, 0, 1, 0, 1}).bytes();
    const auto outer = AttributeTable::parse(stream, 4);
    ASSERT_TRUE(outer);
    EXPECT_FALSE(outer->nested(2, 4));

    // Alignment slack after the last attribute is no error.
    ByteVector slack = valid;
    slack.insert(slack.end(), {0, 0, 0});
    EXPECT_TRUE(AttributeTable::parse(slack, 4));
    EXPECT_TRUE(AttributeTable::parse({}, 4));
}

TEST(NetlinkAttributesTest, LastOccurrenceWinsAndFlagsAreMasked) {
    AttributeBuilder builder;
    builder.u32(1, 1).u32(1, 2).u32(0x4003, 3);  // byte-order flag on type 3
    const auto table = AttributeTable::parse(builder.bytes(), 3);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->u32(1), 2u);
    EXPECT_EQ(table->u32(3), 3u);
}

}  // namespace
}  // namespace orvanescope
