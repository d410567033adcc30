/*
 * Checks the two stages that turn a desktop file into an argument list. DesktopEntry::parse reads
 * the main group and undoes the string escapes, then splitExecCommand applies the quoting and
 * field code rules to the resulting Exec text. Both return an object that tests as true on success
 * and carries either a value or an error message. The messages are compared word for word, so
 * rewording one means changing its table row here.
 */
#include "platform/linux/DesktopEntry.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(DesktopEntryTest, ReadsTheMainGroupAndUndoesStringEscapes) {
    // The Exec line holds four backslashes in the file. The parser halves them to two, and
    // splitExecCommand would later halve those to one. The localized Name[de] must not replace
    // Name, and blanks around the equals sign do not count.
    const auto entry = DesktopEntry::parse(
        "# a comment before the group\n"
        "\n"
        "[Desktop Entry]\n"
        "Type = Application\n"
        "Name=Keelpath\n"
        "Name[de]=Kielpfad\n"
        "Exec=keelpath\\s--x \"a\\\\\\\\b\"\n"
        "TryExec=keelpath\n"
        "Path=/opt/keel path\n"
        "   # an indented comment\n"
        "Hidden=false\n"
        "\n"
        "[Desktop Action new]\n"
        "Name=New\n"
        "Exec=other\n");
    ASSERT_TRUE(entry) << entry.error;
    EXPECT_EQ(entry.value->type, "Application");
    EXPECT_EQ(entry.value->name, "Keelpath");
    EXPECT_EQ(entry.value->exec, "keelpath --x \"a\\\\b\"");  // the other group's Exec is not taken
    EXPECT_EQ(entry.value->tryExec, "keelpath");
    EXPECT_EQ(entry.value->workingDirectory, "/opt/keel path");
    EXPECT_FALSE(entry.value->hidden);

    const auto hidden = DesktopEntry::parse("[Desktop Entry]\nType=Application\nName=K\nHidden=true\n");
    ASSERT_TRUE(hidden) << hidden.error;
    EXPECT_TRUE(hidden.value->hidden);
    // A missing Exec leaves the field empty and is no parse error, unlike a missing Type or Name.
    EXPECT_FALSE(hidden.value->exec);
}

TEST(DesktopEntryTest, RefusesMalformedFilesWithAReason) {
    // Lines are counted from 1, and faults found in the entry as a whole, such as a missing key,
    // carry no line number. A carriage return after the closing bracket spoils the group header.
    // In the UTF-8 row, 0xC3 opens a two-byte sequence that 0x28 cannot continue.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no [Desktop Entry] group"},
        {"# only a comment\n", "no [Desktop Entry] group"},
        {"Type=Application\n[Desktop Entry]\n", "line 1: a key before the first group"},
        {"[Other]\n[Desktop Entry]\nType=Application\nName=K\n", "line 1: the first group must be [Desktop Entry]"},
        {"[Desktop Entry]\nType=Application\nName=K\n[Desktop Entry]\n", "line 4: the group appears twice"},
        {"[Desktop Entry\nType=Application\n", "line 1: malformed group header"},
        {"[Desktop Entry]\r\nType=Application\r\n", "line 1: malformed group header"},
        {"[Desktop Entry]\nType=Application\nName=K\nName=L\n", "line 4: the key appears twice in its group"},
        {"[Desktop Entry]\nType=Application\njust words\n", "line 3: neither a group header, a key nor a comment"},
        {"[Desktop Entry]\nTy pe=Application\n", "line 2: malformed key"},
        {"[Desktop Entry]\nName[=K\n", "line 2: malformed key"},
        {"[Desktop Entry]\nName=K\n", "the Type key is missing"},
        {"[Desktop Entry]\nType=Application\n", "the Name key is missing"},
        {"[Desktop Entry]\nType=Application\nName=K\nHidden=yes\n", "Hidden must be true or false"},
        {"[Desktop Entry]\nType=Application\nName=K\nExec=a\\qb\n", "Exec holds the unknown escape \\q"},
        {"[Desktop Entry]\nType=Application\nName=K\nExec=a\\\n", "Exec ends with a lone backslash"},
        {"[Desktop Entry]\nType=Application\nName=\xC3\x28\n", "the file is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        const auto entry = DesktopEntry::parse(c.text);
        EXPECT_FALSE(entry) << c.text;
        EXPECT_EQ(entry.error, c.error) << c.text;
    }
}

TEST(DesktopEntryTest, SplitsExecByTheQuotingRulesAndDropsFieldCodes) {
    using Args = std::vector<std::string>;
    // These strings are in the form parse leaves them, with the string escapes already undone. An
    // argument that is only a field code disappears, whereas a quoted empty string stays as an
    // empty argument, so positions after it do not shift.
    const struct {
        const char* exec;
        Args arguments;
    } cases[] = {
        {"keelpath", {"keelpath"}},
        {"  /opt/k/bin/keelpath   --new-window  ", {"/opt/k/bin/keelpath", "--new-window"}},
        {"keelpath %U", {"keelpath"}},
        {"keelpath %f %F %u %i %c %k --file=%f", {"keelpath", "--file="}},
        {"keelpath 100%% \"50%%\"", {"keelpath", "100%", "50%"}},
        {"keelpath \"two words\" \"\" \"a\\\"b\" \"\\$HOME\" \"\\`x\\`\" \"back\\\\slash\"",
         {"keelpath", "two words", "", "a\"b", "$HOME", "`x`", "back\\slash"}},
        {"keelpath \"; rm -rf * | x > y\"", {"keelpath", "; rm -rf * | x > y"}},
        {"keelpath é=ü", {"keelpath", "é=ü"}},
    };
    for (const auto& c : cases) {
        const auto split = splitExecCommand(c.exec);
        ASSERT_TRUE(split) << c.exec << ": " << split.error;
        EXPECT_EQ(*split.value, c.arguments) << c.exec;
    }
}

TEST(DesktopEntryTest, RefusesExecThatAShellWouldReadDifferently) {
    // Only the space separates arguments, so a tab is refused like any other reserved character.
    // The two misplaced quotes differ: in a"b" the quote opens inside an argument and counts as
    // reserved, while in "a"b the text goes on after the closing quote. A command of nothing but
    // %U is empty once the code is dropped and names no program.
    const struct {
        const char* exec;
        const char* error;
    } cases[] = {
        {"", "Exec names no program"},
        {"   ", "Exec names no program"},
        {"%U", "Exec names no program"},
        {"keelpath $HOME", "the reserved character $ outside quotes"},
        {"keelpath a;b", "the reserved character ; outside quotes"},
        {"keelpath 'x'", "the reserved character ' outside quotes"},
        {"keelpath a\tb", "the reserved character \t outside quotes"},
        {"keelpath a\"b\"", "the reserved character \" outside quotes"},
        {"keelpath \"a\"b", "a quote must enclose a whole argument"},
        {"keelpath \"open", "a quote is not closed"},
        {"keelpath \"a$b\"", "an unescaped $ inside quotes"},
        {"keelpath \"a`b\"", "an unescaped ` inside quotes"},
        {"keelpath \"a\\nb\"", "a backslash inside quotes must escape \", `, $ or \\"},
        {"keelpath \"%f\"", "a field code inside quotes"},
        {"keelpath %z", "the unknown field code %z"},
        {"keelpath 100%", "a lone % at the end"},
    };
    for (const auto& c : cases) {
        const auto split = splitExecCommand(c.exec);
        EXPECT_FALSE(split) << c.exec;
        // A refusal for the wrong reason fails too, which keeps the order of the checks from
        // changing unnoticed.
        EXPECT_EQ(split.error, c.error) << c.exec;
    }
}

}  // namespace
}  // namespace orvanescope
