/*
 * Covers finding a vendor name by the leading hex digits of an address, from parsing single lines
 * and whole texts to merging a file over the built-in rows and choosing among candidate files.
 * Most tests walk a table of cases and print the failing input. File tests write their registries
 * into a folder that the fixture makes and removes, while the last test reads the list shipped in
 * the resources folder and checks the parser against its line count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/wifi/OUIRegistry.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test for registry files.
class OUIRegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the name of the running test, so tests of this fixture do not share
        // files. Whatever a run that never reached TearDown left behind is removed before the
        // folder is made again.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / (std::string("orvanescope-registry-") + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& bytes) const {
        const auto path = folder_ / name;
        // Binary mode keeps line ends and odd bytes as given. The temporary stream closes at the
        // end of the statement, so the content is written out before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
};

// An expected nullopt means that the lookup gives no vendor, whether the key is unknown or the
// input too short.
struct LookupCase {
    const char* bssid;
    std::optional<std::string> vendor;
};

TEST(OUIRegistryTest, BuiltInRowsAndNormalisation) {
    const OUIRegistry registry;
    EXPECT_EQ(registry.size(), 14u);
    // Case and the separators colon, dash and dot do not matter: the four spellings for eero all
    // reduce to a key starting with AC393D. At least six digits are needed, and "00:00:0" has
    // five.
    const LookupCase cases[] = {
        {"00:00:0C:12:34:56", "Cisco"},
        {"00:00:0c", "Cisco"},
        {"ac:39:3d:00:00:01", "eero"},
        {"AC-39-3D-00-00-01", "eero"},
        {"ac39.3d00.0001", "eero"},
        {"AC393D000001", "eero"},
        {"f4:f2:6d:aa:bb:cc", "TP-Link"},
        {"aa:bb:cc", std::nullopt},  // six digits: looked up, not found
        {"ab:cd", std::nullopt},      // too short to look up
        {"00:00:0", std::nullopt},
        {"", std::nullopt},
        {"LOC-REDACTED-06-01", std::nullopt},
        {"0 0:00:0C", std::nullopt},  // blanks are not separators
    };
    for (const auto& c : cases) EXPECT_EQ(registry.vendor(c.bssid), c.vendor) << c.bssid;
}

TEST(OUIRegistryTest, SharedRegistryHoldsTheBuiltInsInTests) {
    EXPECT_EQ(OUIRegistry::shared().size(), 14u);
    EXPECT_EQ(&OUIRegistry::shared(), &OUIRegistry::shared());
    EXPECT_EQ(VendorDatabaseService::vendor("00:25:00:11:22:33"), "Apple");
    // The service returns a plain string, so an unknown key and a too short one both become
    // "Unknown", where the registry itself gives nullopt.
    EXPECT_EQ(VendorDatabaseService::vendor("12:34:56:78:9A:BC"), "Unknown");
    EXPECT_EQ(VendorDatabaseService::vendor("ab:cd"), "Unknown");
}

struct LineCase {
    const char* line;
    std::optional<std::pair<std::string, std::string>> entry;
};

TEST(OUIRegistryTest, ParseLine) {
    using Entry = std::pair<std::string, std::string>;
    // Blanks around key and name are trimmed, TABs before the key included, and the key is put in
    // upper case. It must have 6, 7 or 9 hex digits. TABs inside the name stay. A '#' marks a
    // comment only in the first column.
    const LineCase cases[] = {
        {"00000C\tCisco Systems", Entry{"00000C", "Cisco Systems"}},
        {"  ac393d \t  eero  ", Entry{"AC393D", "eero"}},
        {"\t\t70B3D5123\tSome Maker", Entry{"70B3D5123", "Some Maker"}},
        {"AABBCCD\tSeven", Entry{"AABBCCD", "Seven"}},
        {"AABBCC\t\tName\twith\ttabs", Entry{"AABBCC", "Name\twith\ttabs"}},
        {"#00000C\tComment", std::nullopt},
        {" #00000C\tNot a comment but no hex key", std::nullopt},
        {"", std::nullopt},
        {" \t  \t", std::nullopt},
        {"00000C", std::nullopt},          // no TAB
        {"00000C Cisco", std::nullopt},    // blank instead of TAB
        {"00000C\t", std::nullopt},        // nothing after the TAB
        {"00000C\t  \t ", std::nullopt},   // name only blanks
        {"  \tCisco", std::nullopt},       // key only blanks
        {"00:00:0C\tCisco", std::nullopt}, // separators are not allowed in keys
        {"00000\tShort", std::nullopt},
        {"00000C0D\tEight", std::nullopt},
        {"00000C0D0E\tTen", std::nullopt},
        {"00000G\tNot hex", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(OUIRegistry::parseLine(c.line), c.entry) << c.line;
}

TEST(OUIRegistryTest, ParseTextLineEndsBomAndDuplicates) {
    // The literals are split after the escapes because a hex escape takes in every hex digit that
    // follows: "\xBF111111" would be read as one escape. Without removal of the leading mark, the
    // first key would begin with bytes that are not hex digits.
    const std::string text =
        "\xEF\xBB\xBF"
        "111111\tBom\r\n"
        "222222\tCrLf\r\n"
        "333333\tCr\r"
        "444444\tLineSeparator\xE2\x80\xA8"
        "555555\tNextLine\xC2\x85"
        "666666\tFirst\n"
        "\n  \n# comment\n"
        "666666\tSecond\n"
        "777777\tNo final newline";
    // Eight entry lines give seven entries, since the later 666666 replaces the earlier one.
    const auto table = OUIRegistry::parseText(text);
    const OUIRegistry::Table expected{
        {"111111", "Bom"},      {"222222", "CrLf"},     {"333333", "Cr"},
        {"444444", "LineSeparator"}, {"555555", "NextLine"}, {"666666", "Second"},
        {"777777", "No final newline"},
    };
    EXPECT_EQ(table, expected);
    EXPECT_TRUE(OUIRegistry::parseText("").empty());
    EXPECT_TRUE(OUIRegistry::parseText("\xEF\xBB\xBF").empty());
}

TEST_F(OUIRegistryFileTest, FileEntriesMergeOverBuiltInsWithLongestPrefixFirst) {
    const auto file = write("oui-registry.tsv",
                            "# test registry\n"
                            "00000C\tReplaced Cisco\n"
                            "AABBCC\tSix\n"
                            "AABBCCD\tSeven\n"
                            "AABBCCDDE\tNine\n"
                            "123456D\tSeven alone\n"
                            "abcdef123\tNine alone\n");
    const OUIRegistry registry({file});
    // Six rows are read, but 00000C replaces a built-in row, so only five are added.
    EXPECT_EQ(registry.size(), 14u + 5u);
    // The lookup tries nine digits, then seven, then six. For aa-bb-cc-d0-00-00 there is no
    // AABBCCD00, so AABBCCD answers. A longer key does not vouch for its first six digits:
    // 12:34:56:00:00:00 finds nothing although 123456D exists.
    const LookupCase cases[] = {
        {"00:00:0C:00:00:01", "Replaced Cisco"},
        {"AA:BB:CC:DD:EE:FF", "Nine"},
        {"aa-bb-cc-d0-00-00", "Seven"},
        {"AA:BB:CC:00:00:00", "Six"},
        {"aabbccdde", "Nine"},  // exactly 9
        {"aabbccdd", "Seven"},  // 8: tried with 7, then 6
        {"aabbccd", "Seven"},   // exactly 7
        {"aabbcc", "Six"},      // exactly 6
        {"ac:39:6f:00:00:00", "eero"},
        // Longer keys whose six-digit prefix has no entry of its own.
        {"12:34:56:D0:00:00", "Seven alone"},
        {"12:34:56:00:00:00", std::nullopt},
        {"AB:CD:EF:12:3F:FF", "Nine alone"},
        {"ab:cd:ef:12:40:00", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(registry.vendor(c.bssid), c.vendor) << c.bssid;
}

TEST_F(OUIRegistryFileTest, UnusableLocationsAreSkippedSilently) {
    const auto good = write("good.tsv", "123456\tGood\n");
    const auto oversized = folder_ / "big.tsv";
    // The row is valid and uses the same key as the good file, so reading this file by mistake
    // would show up as "Big".
    std::ofstream(oversized, std::ios::binary) << "123456\tBig\n";
    fs::resize_file(oversized, OUIRegistry::maximumFileSize + 1);
    fs::create_directories(folder_ / "dir.tsv");

    // The good file comes last, so its row is found only if all four locations before it were
    // passed over.
    const OUIRegistry registry({folder_ / "missing.tsv", "relative/good.tsv", folder_ / "dir.tsv", oversized, good});
    EXPECT_EQ(registry.size(), 15u);
    EXPECT_EQ(registry.vendor("12:34:56:00:00:00"), "Good");
}

TEST_F(OUIRegistryFileTest, FailuresLeaveExactlyTheBuiltIns) {
    // In UTF-8 the byte E9 starts a sequence of three bytes; a line break follows instead, so the
    // text cannot be decoded.
    const auto notUtf8 = write("latin1.tsv", "123456\tCaf\xE9\n");
    const auto good = write("good.tsv", "123456\tGood\n");
    const std::vector<std::vector<fs::path>> candidateLists = {
        {},
        {folder_ / "missing.tsv"},
        {notUtf8, good},  // the first usable file is the registry, even when it fails to decode
        {fs::path("oui-registry.tsv")},
    };
    for (const auto& candidates : candidateLists) {
        const OUIRegistry registry(candidates);
        EXPECT_EQ(registry.size(), 14u);
        // Comparing the tables also catches a built-in row that was replaced, which leaves the
        // size at 14.
        EXPECT_EQ(registry.entries(), OUIRegistry().entries());
    }
}

TEST(OUIRegistryTest, DefaultCandidatesAreAbsoluteAndBesideTheProgram) {
    const auto candidates = OUIRegistry::defaultCandidates();
    ASSERT_GE(candidates.size(), 2u);
    for (const auto& path : candidates) {
        EXPECT_TRUE(path.is_absolute()) << path;
        EXPECT_EQ(path.filename(), "oui-registry.tsv");
    }
    // On Linux this link names the running binary, here the test program. For a binary in
    // /opt/x/bin the first candidate lies in /opt/x/share/orvanescope and the second in
    // /opt/x/bin.
    const auto folder = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(candidates[0], (folder.parent_path() / "share" / "orvanescope" / "oui-registry.tsv").lexically_normal());
    EXPECT_EQ(candidates[1], folder / "oui-registry.tsv");
}

TEST(OUIRegistryShippedFileTest, LoadsEveryLineOfTheIEEEList) {
    const fs::path file = fs::path(ORVANESCOPE_RESOURCES_DIR) / "oui-registry.tsv";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // Every line but the header comment is one entry the line parser accepts, with a key of its own.
    std::size_t entryLines = 0;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find('\n', start);
        // The assertion also guards the loop: npos + 1 wraps to 0 and would start the count again
        // from the beginning.
        ASSERT_NE(end, std::string::npos) << "the file ends with a line break";
        if (text[start] != '#') ++entryLines;
        start = end + 1;
    }
    // The numbers agree only if every line was accepted and no key occurs twice, as a repeated key
    // would overwrite its entry.
    EXPECT_EQ(OUIRegistry::parseText(text).size(), entryLines);

    const OUIRegistry registry({file});
    EXPECT_GT(registry.size(), 40000u);
    // The last three rows need the longer keys: MA-M blocks are fixed by 28 bits, seven digits
    // (741AE09), MA-S and IAB blocks by 36 bits, nine digits (70B3D5F2F and 0050C27D5).
    const LookupCase cases[] = {
        {"00:00:0C:01:02:03", "Cisco"},
        {"00:25:00:01:02:03", "Apple"},
        {"f4:f2:6d:01:02:03", "TP-Link"},
        {"2C-30-33-01-02-03", "Netgear"},
        {"18:E8:29:01:02:03", "Ubiquiti"},
        {"AC:39:3D:01:02:03", "eero"},  // a built-in row the file does not list
        {"74:1A:E0:90:00:00", "Private"},   // MA-M
        {"70:B3:D5:F2:F0:00", "Teleplatforms"},  // MA-S
        {"00:50:C2:7D:50:00", "Deuta-Werke"},    // IAB
    };
    for (const auto& c : cases) EXPECT_EQ(registry.vendor(c.bssid), c.vendor) << c.bssid;
}

}  // namespace
}  // namespace orvanescope
