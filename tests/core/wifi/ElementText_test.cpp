#include "core/wifi/ElementText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanescope {
namespace {

// One text of each kind: referred to, kept inline (up to the capacity exactly) and on the heap.
std::vector<std::pair<const char*, ElementText>> samples() {
    static const std::string atCapacity(ElementText::inlineCapacity, 'i');
    static const std::string pastCapacity(ElementText::inlineCapacity + 1, 'h');
    return {{"fixed", ElementText::fixed("HT Capabilities")},
            {"empty", ElementText()},
            {"empty view", ElementText(std::string_view())},
            {"inline", ElementText(std::string("Country Code: US"))},
            {"inline at capacity", ElementText(atCapacity)},
            {"heap", ElementText(pastCapacity)}};
}

TEST(ElementTextTest, CopiesAndMovesKeepTheTextOfEveryKind) {
    for (const auto& [label, original] : samples()) {
        const std::string expected(original.view());
        ElementText copy = original;
        EXPECT_EQ(copy, expected) << label;
        EXPECT_EQ(original, expected) << label;
        ElementText moved = std::move(copy);
        EXPECT_EQ(moved, expected) << label;
        EXPECT_TRUE(copy.empty()) << label;  // NOLINT: a moved-from text reads empty

        // Assignments over every other kind, each freeing what it replaces.
        for (const auto& [otherLabel, other] : samples()) {
            ElementText target = other;
            target = original;
            EXPECT_EQ(target, expected) << label << " over " << otherLabel;
            ElementText source = original;
            target = other;
            target = std::move(source);
            EXPECT_EQ(target, expected) << label << " moved over " << otherLabel;
        }
        // Text assigned over every other kind, the text itself among them.
        for (const auto& [otherLabel, other] : samples()) {
            ElementText target = other;
            target = original.view();
            EXPECT_EQ(target, expected) << label << " assigned over " << otherLabel;
            const std::size_t cut = target.empty() ? 0 : 1;
            target = std::string_view(target).substr(cut);
            EXPECT_EQ(target, expected.substr(cut)) << label;
        }
        ElementText self = original;
        const ElementText& alias = self;
        self = alias;
        EXPECT_EQ(self, expected) << label;
    }
}

TEST(ElementTextTest, ReadsLikeAString) {
    const ElementText text("HE Capabilities (Wi-Fi 6)");
    EXPECT_TRUE(text.starts_with("HE "));
    EXPECT_FALSE(text.starts_with("EHT "));
    EXPECT_EQ(text.size(), 25u);
    EXPECT_EQ(std::string_view(text).find("Wi-Fi"), 17u);
    EXPECT_EQ(text, std::string("HE Capabilities (Wi-Fi 6)"));
    EXPECT_NE(text, "HE Capabilities");
    // Embedded NUL bytes are part of the text.
    const ElementText withNul(std::string_view("a\0b", 3));
    EXPECT_EQ(withNul.size(), 3u);
    EXPECT_EQ(withNul.str(), std::string("a\0b", 3));
}

}  // namespace
}  // namespace orvanescope
