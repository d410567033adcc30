/*
 * Runs AppBridgeService::openKeelpath and XdgWorkspace against a temporary directory tree, with
 * small shell scripts standing in for the programs to be started. A test writes desktop entries
 * and scripts first, then builds a workspace over the tree and opens it, and finally compares the
 * reported result with the files the scripts left in out. The scripts run as detached processes,
 * so a test that expects a start waits for the script's marker file before it reads anything. The
 * last two groups need no tree: they check the constants and the rules for the directory list.
 */
#include "platform/AppBridgeService.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/linux/XdgWorkspace.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    // Opening it truncates, which lets a test replace an entry by writing the same path again.
    std::ofstream(path, std::ios::binary) << text;
}

// A temporary XDG tree: a data home, two data dirs and a bin folder of
// programs that record the arguments they were started with.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvanescope-bridge-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a mutable buffer, and root_ may
        // be taken from pattern only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char* name : {"home/applications", "share1/applications", "share2/applications", "bin", "out"})
            fs::create_directories(root_ / name);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw on a filesystem error, so a removal that fails
        // cannot turn into an exception in TearDown.
        fs::remove_all(root_, ignored);
    }

    XdgWorkspace workspace() const {
        // share1 is listed before share2 and so ranks higher. The bin folder passed below is where
        // bare program names such as "keelpath" are looked up.
        const std::string dataDirs = (root_ / "share1").string() + ":" + (root_ / "share2").string();
        return XdgWorkspace(xdgApplicationDirectories((root_ / "home").c_str(), dataDirs.c_str(), nullptr),
                            (root_ / "bin").string());
    }

    // A program `name` in bin that writes its arguments, one a line, to out/<name>.args.
    void addRecorder(const std::string& name) {
        const auto out = root_ / "out" / name;
        const auto script = root_ / "bin" / name;
        // The .args file is written before .done, so once .done exists the arguments are complete.
        // Each argument takes one line, which means an empty argument shows up as an empty line.
        writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() +
                              ".args'\n: > '" + out.string() + ".done'\n");
        ::chmod(script.c_str(), 0755);
    }

    // The body follows a fixed header that sets the type, so it holds the remaining keys only. A
    // second call with the same folder and identifier replaces the entry.
    void addEntry(const std::string& folder, const std::string& identifier, const std::string& body) {
        writeFile(root_ / folder / "applications" / (identifier + ".desktop"), "[Desktop Entry]\nType=Application\n" + body);
    }

    // The recorded arguments of `name`, once it has run (the start is detached).
    std::optional<std::vector<std::string>> recordedArguments(const std::string& name) const {
        const auto done = root_ / "out" / (name + ".done");
        // Polls up to 1000 times at 10 ms, roughly ten seconds, before the program counts as not
        // started and the result is nullopt.
        for (int i = 0; i < 1000 && !fs::exists(done); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!fs::exists(done)) return std::nullopt;
        std::ifstream in(root_ / "out" / (name + ".args"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Looks once and does not wait. The tests call it after a refused start, or after waiting for
    // the rival program that was expected to run.
    bool ran(const std::string& name) const { return fs::exists(root_ / "out" / (name + ".done")); }

    struct Outcome {
        // Stays empty until the callback runs. An empty optional equals neither true nor false, so
        // comparing it with false also proves that an answer came.
        std::optional<bool> started;
    };
    Outcome open(XdgWorkspace ws) {
        Outcome outcome;
        // The callback writes to a local by reference and the outcome is returned straight away,
        // so the answer has to arrive before openKeelpath returns.
        AppBridgeService::openKeelpath(ws, [&](bool started) { outcome.started = started; });
        return outcome;
    }

    fs::path root_;
};

TEST_F(BridgeTest, NeitherIdentifierInstalledAnswersFalseBeforeReturning) {
    addEntry("share1", "org.example.other", "Name=Other\nExec=other\n");
    const auto outcome = open(workspace());
    EXPECT_EQ(outcome.started, false);
}

TEST_F(BridgeTest, OnlyTheLegacyIdentifierStartsThatApplication) {
    addRecorder("keelpath-legacy");
    addEntry("share2", "com.keelpath.app", "Name=Keelpath\nExec=keelpath-legacy --from-orvanescope\n");
    EXPECT_EQ(open(workspace()).started, true);
    EXPECT_EQ(recordedArguments("keelpath-legacy"), (std::vector<std::string>{"--from-orvanescope"}));
}

TEST_F(BridgeTest, TheCurrentIdentifierWinsWhenBothAreInstalled) {
    addRecorder("keelpath-current");
    addRecorder("keelpath-legacy");
    // The legacy entry sits in the highest ranking folder and the current one in the lowest, so
    // the test shows that identifier order decides before folder order.
    addEntry("home", "com.keelpath.app", "Name=Keelpath\nExec=keelpath-legacy\n");
    addEntry("share2", "app.keelpath.console", "Name=Keelpath\nExec=keelpath-current\n");
    EXPECT_EQ(open(workspace()).started, true);
    EXPECT_TRUE(recordedArguments("keelpath-current"));
    EXPECT_FALSE(ran("keelpath-legacy"));
}

TEST_F(BridgeTest, TheDataHomeEntryOutranksTheDataDirsAndCanMaskThem) {
    addRecorder("keelpath-user");
    addRecorder("keelpath-system");
    addEntry("share1", "app.keelpath.console", "Name=Keelpath\nExec=keelpath-system\n");
    addEntry("home", "app.keelpath.console", "Name=Keelpath\nExec=keelpath-user\n");
    EXPECT_EQ(open(workspace()).started, true);
    EXPECT_TRUE(recordedArguments("keelpath-user"));
    EXPECT_FALSE(ran("keelpath-system"));

    // A hidden user entry stands for a deleted application.
    addEntry("home", "app.keelpath.console", "Name=Keelpath\nExec=keelpath-user\nHidden=true\n");
    // The share1 entry is still present and usable, yet the lookup finds nothing: the hidden entry
    // ends the search instead of passing it on to the next folder.
    EXPECT_FALSE(workspace().applicationLocation(AppBridgeService::keelpathBundleID));
}

TEST_F(BridgeTest, UnusableEntriesAreNotFound) {
    addRecorder("keelpath");
    const char* bodies[] = {
        "Name=Keelpath\nExec=keelpath\nHidden=true\n",
        "Name=Keelpath\nExec=keelpath\nTryExec=keelpath-not-installed\n",
        "Name=Keelpath\nExec=keelpath\nTryExec=/nonexistent/keelpath\n",
        "Name=Keelpath\nExec=keelpath-not-installed\n",
        "Name=Keelpath\nExec=bin/keelpath\n",  // relative paths are not looked up
        "Name=Keelpath\n",
        "Name=Keelpath\nExec=keelpath $HOME\n",
        "Name=Keelpath\nExec=keelpath\nHidden=maybe\n",
    };
    // Each body overwrites the same file. The legacy identifier is not installed, so openKeelpath
    // has nothing to fall back on and must report false.
    for (const char* body : bodies) {
        addEntry("share1", "app.keelpath.console", body);
        EXPECT_FALSE(workspace().applicationLocation(AppBridgeService::keelpathBundleID)) << body;
        EXPECT_EQ(open(workspace()).started, false) << body;
    }
    // Written directly because addEntry would put Type=Application into the header.
    writeFile(root_ / "share1/applications/app.keelpath.console.desktop", "[Desktop Entry]\nType=Link\nName=K\nExec=keelpath\n");
    EXPECT_FALSE(workspace().applicationLocation(AppBridgeService::keelpathBundleID));
    EXPECT_FALSE(ran("keelpath"));

    // A working TryExec, by name and by absolute path.
    addEntry("share1", "app.keelpath.console", "Name=Keelpath\nExec=keelpath\nTryExec=keelpath\n");
    EXPECT_TRUE(workspace().applicationLocation(AppBridgeService::keelpathBundleID));
    addEntry("share1", "app.keelpath.console",
             "Name=Keelpath\nExec=keelpath\nTryExec=" + (root_ / "bin/keelpath").string() + "\n");
    EXPECT_TRUE(workspace().applicationLocation(AppBridgeService::keelpathBundleID));
    EXPECT_FALSE(workspace().applicationLocation("../share1/applications/app.keelpath.console"));
}

TEST_F(BridgeTest, ExecArgumentsArriveExactlyAsWrittenWithoutAShell) {
    addRecorder("keelpath");
    // The file holds "\\$HOME" in quotes. Undoing the string escapes leaves \$HOME, and undoing
    // the quoting leaves the literal $HOME. Lone field codes vanish, while --file=%f keeps its
    // prefix.
    addEntry("share1", "app.keelpath.console",
             "Name=Keelpath\n"
             "Exec=keelpath %U --title \"Signal * Survey\" \"\\\\$HOME\" \"a;b|c\" \"\" --file=%f 100%% %i\n");
    EXPECT_EQ(open(workspace()).started, true);
    EXPECT_EQ(recordedArguments("keelpath"), (std::vector<std::string>{"--title", "Signal * Survey", "$HOME", "a;b|c",
                                                                       "", "--file=", "100%"}));
}

TEST_F(BridgeTest, AStartThatFailsInTheNewProcessReportsFalse) {
    addRecorder("keelpath");
    // The entry is well formed and its program exists, so the lookup succeeds and only the missing
    // working folder can make the start fail.
    addEntry("share1", "app.keelpath.console",
             "Name=Keelpath\nExec=keelpath\nPath=" + (root_ / "no-such-folder").string() + "\n");
    EXPECT_EQ(open(workspace()).started, false);
    EXPECT_FALSE(ran("keelpath"));

    addEntry("share1", "app.keelpath.console", "Name=Keelpath\nExec=keelpath\nPath=" + (root_ / "out").string() + "\n");
    EXPECT_EQ(open(workspace()).started, true);
    EXPECT_TRUE(recordedArguments("keelpath"));
}

TEST_F(BridgeTest, OpensURLsThroughXdgOpen) {
    addRecorder("xdg-open");
    auto ws = workspace();
    EXPECT_FALSE(ws.openURL("-n"));
    EXPECT_FALSE(ws.openURL("no scheme"));
    EXPECT_FALSE(ran("xdg-open"));
    EXPECT_TRUE(ws.openURL(AppBridgeService::downloadURL()));
    EXPECT_EQ(recordedArguments("xdg-open"), (std::vector<std::string>{AppBridgeService::downloadURL()}));
}

TEST(AppBridgeServiceTest, IdentifiersAndDownloadAddress) {
    EXPECT_EQ(AppBridgeService::keelpathBundleID, "app.keelpath.console");
    EXPECT_EQ(AppBridgeService::legacyKeelpathBundleID, "com.keelpath.app");
    EXPECT_TRUE(std::regex_match(AppBridgeService::downloadURL(), std::regex("https://[A-Za-z0-9.-]+(:[0-9]+)?(/.*)?")))
        << AppBridgeService::downloadURL();
    // Compares addresses, not text: both calls must hand out the same object.
    EXPECT_EQ(&AppBridgeService::downloadURL(), &AppBridgeService::downloadURL());
}

TEST(XdgApplicationDirectoriesTest, FollowsTheBaseDirectoryDefaults) {
    using Paths = std::vector<fs::path>;
    EXPECT_EQ(xdgApplicationDirectories(nullptr, nullptr, "/home/ann"),
              (Paths{"/home/ann/.local/share/applications", "/usr/local/share/applications", "/usr/share/applications"}));
    EXPECT_EQ(xdgApplicationDirectories("", "", "/home/ann"),
              (Paths{"/home/ann/.local/share/applications", "/usr/local/share/applications", "/usr/share/applications"}));
    // Relative and empty pieces of the list are dropped, and the trailing slash of /b/ adds no
    // second separator.
    EXPECT_EQ(xdgApplicationDirectories("/data", "/a:relative:/b/::", "/home/ann"),
              (Paths{"/data/applications", "/a/applications", "/b/applications"}));
    // A relative data home is ignored, and without a home folder there is no default to replace
    // it, so /a is all that remains.
    EXPECT_EQ(xdgApplicationDirectories("relative", "/a", nullptr), (Paths{"/a/applications"}));
}

}  // namespace
}  // namespace orvanescope
