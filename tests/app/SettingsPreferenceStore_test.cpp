/*
 * Runs SettingsPreferenceStore against real files in a temporary folder and compares what it
 * leaves there with what QSettings reads, with exact bytes, and with the lines it prints to
 * stderr. A typical test puts a file in place, opens a store on it, sets values, and lets sync()
 * or the store's destruction write them. Faults are brought in from outside: FIFOs, broken text,
 * size limits, full or read-only file systems, and locks held by others. Stderr capture has to
 * start before the step that may warn and be fetched after it, since the number of lines is part
 * of what is checked.
 */
#include "app/SettingsPreferenceStore.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <QLockFile>
#include <QSettings>
#include <QSize>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "support/CoreApplication.hpp"
#include "support/TempFolder.hpp"
#include "support/WriteFaults.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Sorted, because a directory is listed in no set order. A name that extends another sorts after
// it, so "Orvanescope.conf" comes at index 0 and a ".bad" copy whose name begins with it at index
// 1, and the tests rely on those positions.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Counts line breaks, so a warning is one line only if it ends in a break: "a\n" gives 1, "a"
// gives 0.
long lineCount(const std::string& text) { return static_cast<long>(std::count(text.begin(), text.end(), '\n')); }

class SettingsPreferenceStoreTest : public ::testing::Test {
protected:
    testing::TempFolder folder_{"settings-store"};
    // Built from folder_, which therefore has to be declared first. Nothing is created at this
    // path here: each test decides what stands there.
    fs::path file_ = folder_ / "Orvanescope.conf";
};

TEST_F(SettingsPreferenceStoreTest, AFifoIsLeftAloneAndTheSessionRunsOnTheDefaults) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    // Opening a FIFO for reading waits for a writer: if the store does, this test opens one to set it free.
    auto made = std::async(std::launch::async, [&] { return std::make_unique<SettingsPreferenceStore>(q(file_)); });
    // Waiting with a limit lets a blocked constructor be reported as a failure instead of hanging
    // the whole run.
    if (made.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // A non-blocking open for writing fails at once when nobody is opening the FIFO for
        // reading, so this cannot hang in turn. When a reader is waiting, the open lets it go on
        // and the close gives it end of file.
        const int writer = ::open(file_.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        made.wait();
        ADD_FAILURE() << "the store waited on the FIFO";
    }
    const std::unique_ptr<SettingsPreferenceStore> store = made.get();
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(warned), 1) << warned;
    EXPECT_NE(warned.find(file_.string() + " is not used (not a regular file)"), std::string::npos) << warned;

    // Defaults, and what the user changes lasts for the session without touching the FIFO.
    EXPECT_FALSE(store->usesFile());
    EXPECT_FALSE(store->contains(preference_keys::band));
    store->setText(preference_keys::band, "6 GHz");
    store->setBoolean(preference_keys::sidebarVisible, false);
    store->sync();
    EXPECT_EQ(store->text(preference_keys::band), "6 GHz");
    EXPECT_EQ(store->boolean(preference_keys::sidebarVisible), false);
    struct stat info {};
    // lstat looks at the path itself without opening it, so the check cannot block on the FIFO,
    // nor follow a link put in its place.
    ASSERT_EQ(::lstat(file_.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(filesIn(folder_.path()), std::vector<fs::path>{file_});
}

TEST_F(SettingsPreferenceStoreTest, AnUnreadableFileIsKeptAsideWholeBeforeAFreshOneIsWritten) {
    {  // The user's settings, as the store writes them.
        QSettings writer(q(file_), QSettings::IniFormat);
        writer.setValue("orvanescope.pref.band", "5 GHz");
        writer.setValue("orvanescope.pref.orgMode", "Organize Networks By Vendor");
        writer.setValue("orvanescope.pref.security", "WPA2, WPA3");
    }
    const std::string written = testing::TempFolder::read(file_);
    const auto spoiled = [&](const std::string& line) {
        // The stray line between the first key and the others.
        std::string text = written;
        text.insert(text.find('\n', text.find("band")) + 1, line);
        return text;
    };
    struct Case {
        const char* label;
        std::string text;
        const char* reason;
    };
    // The binary case needs its s suffix: a std::string made from a plain literal stops at the
    // first NUL, and the byte its reason names would be gone. Its literal is split after \x7F
    // because the E of "ELF" would otherwise be read as one more hex digit.
    const Case cases[] = {
        {"unmatched quote", spoiled("note=\"remember\n"), "(line 3: a quoted value does not end on its line)"},
        {"binary junk", spoiled("\x7F" "ELF\x02\x01\x01\0\0\"\n"s), "(holds a NUL byte)"},
        {"unclosed section", spoiled("[Extra\n"), "(line 3: a section name does not end)"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, so the exact count of two files below cannot
        // include a copy kept by the case before.
        fs::remove_all(folder_.path());
        fs::create_directories(folder_.path());
        folder_.write(file_.filename(), c.text);

        ::testing::internal::CaptureStderr();
        {
            SettingsPreferenceStore store(q(file_));
            EXPECT_FALSE(store.contains(preference_keys::band)) << c.label;
            store.setText(preference_keys::detailMode, "Advanced Details");
            store.sync();
        }
        const std::string warned = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(warned), 1) << warned;
        EXPECT_NE(warned.find(c.reason), std::string::npos) << warned;

        // Beside the fresh file, the old one under a ".bad" name, byte for byte.
        const std::vector<fs::path> files = filesIn(folder_.path());
        // Has to stop the test on failure, as files[1] is used next.
        ASSERT_EQ(files.size(), 2u) << c.label;
        EXPECT_EQ(files[0], file_);
        const fs::path& aside = files[1];
        EXPECT_EQ(aside.extension(), ".bad");
        // rfind with position 0 can match only at the start, which makes this a prefix test: the
        // kept name is the full path of the file, a dot, and what follows.
        EXPECT_EQ(aside.string().rfind(file_.string() + ".", 0), 0u) << aside;
        EXPECT_NE(warned.find("kept whole as " + aside.string()), std::string::npos) << warned;
        EXPECT_EQ(testing::TempFolder::read(aside), c.text) << c.label;
        // The fresh file holds just the key set in this session. Nothing is carried over from a
        // file that was already broken when the store opened it.
        EXPECT_EQ(QSettings(q(file_), QSettings::IniFormat).allKeys(), QStringList{"orvanescope.pref.detailMode"});
    }

    // A second bad file in the same second takes a name of its own; the first stays.
    const fs::path first = filesIn(folder_.path())[1];
    // Overwrites the fresh file of the last case with a broken one while the copy kept for that
    // case stays, so the next store has to find a second name.
    folder_.write(file_.filename(), "a=\"b\n");
    ::testing::internal::CaptureStderr();
    { SettingsPreferenceStore store(q(file_)); }
    ::testing::internal::GetCapturedStderr();
    // Nothing was written this time, so two files are left: both kept aside.
    const std::vector<fs::path> files = filesIn(folder_.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(std::find(files.begin(), files.end(), first), files.end());
    for (const fs::path& file : files) EXPECT_EQ(file.extension(), ".bad") << file;
    // cases[2] ran last, so its text is what the first copy must still hold.
    EXPECT_EQ(testing::TempFolder::read(first), cases[2].text);
}

TEST_F(SettingsPreferenceStoreTest, AReadableFileIsReadAndKeptWithoutAWord) {
    // The quotes matter: to the settings reader a bare semicolon begins a remark, and the value
    // would be cut to "kept".
    folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\nother=\"kept; as is\"\n");
    ::testing::internal::CaptureStderr();
    {
        SettingsPreferenceStore store(q(file_));
        EXPECT_EQ(store.text(preference_keys::band), "5 GHz");
        store.setBoolean(preference_keys::sidebarVisible, false);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    QSettings reread(q(file_), QSettings::IniFormat);
    EXPECT_EQ(reread.value("other").toString(), QStringLiteral("kept; as is"));
    // A single file means that neither a kept copy nor a lock file outlived the store.
    EXPECT_EQ(filesIn(folder_.path()).size(), 1u);
    // The user's store is the file QSettings names for the organisation and application.
    EXPECT_EQ(userPreferencesPath(), QSettings(QStringLiteral("Orvanescope"), QStringLiteral("Orvanescope")).fileName());
}

TEST_F(SettingsPreferenceStoreTest, WritesInTheReadersNotationAndKeepsWhatItDoesNotSet) {
    {  // What the settings writer leaves, with keys and sections of others.
        QSettings writer(q(file_), QSettings::IniFormat);
        writer.setValue("orvanescope.pref.band", "2.4 GHz");
        writer.setValue("tool.list", QStringList{"a", "b, c"});
        // QSettings writes byte arrays and sizes in typed forms that begin with an @, such as
        // @ByteArray and @Size. A rewrite by the store must leave them readable as the same types.
        writer.setValue("tool.bytes", QByteArray("\x01\x02", 2));
        writer.setValue("Window/size", QSize(3, 4));
    }
    const std::string before = testing::TempFolder::read(file_);
    // Each value would be misread if written bare. A comma makes a list, a semicolon begins a
    // remark, outer blanks are trimmed, and quotes and backslashes have a meaning of their own. A
    // leading @ marks a typed value. The 7 after the control character must not join its hex
    // escape, or \x1 and 7 would read as \x17. The last value is empty.
    const QStringList values = {QStringLiteral("WPA2, WPA3"), QStringLiteral(" lead; and trail "),
                                QStringLiteral("say \"hi\" \\ =bye"), QStringLiteral("@home"),
                                QStringLiteral("two\nlines\t\u0001" "7"), QStringLiteral("Caf\u00E9 \u2615 \u65E5\u672C"),
                                QString()};
    // The delayed write needs an event loop, so the Qt application is set up before the first
    // store changes a value.
    testing::coreApplication();
    for (const QString& value : values) {
        ::testing::internal::CaptureStderr();
        {
            SettingsPreferenceStore store(q(file_));
            store.setText(preference_keys::security, value.toStdString());
            store.setBoolean(preference_keys::sidebarVisible, false);
            // Written once control is back in the event loop.
            EXPECT_TRUE(testing::processEventsUntil([&] { return testing::TempFolder::read(file_) != before; }));
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        QSettings reread(q(file_), QSettings::IniFormat);
        EXPECT_EQ(reread.status(), QSettings::NoError);
        // A null QString equals an empty one, so the last value passes when the key reads back as
        // empty text.
        EXPECT_EQ(reread.value("orvanescope.pref.security").toString(), value);
        EXPECT_EQ(reread.value("orvanescope.pref.sidebarVisible").toString(), QStringLiteral("false"));
        EXPECT_EQ(reread.value("orvanescope.pref.band").toString(), QStringLiteral("2.4 GHz"));
        EXPECT_EQ(reread.value("tool.list").toStringList(), (QStringList{"a", "b, c"}));
        EXPECT_EQ(reread.value("tool.bytes").toByteArray(), QByteArray("\x01\x02", 2));
        EXPECT_EQ(reread.value("Window/size").toSize(), QSize(3, 4));
        EXPECT_EQ(filesIn(folder_.path()), std::vector<fs::path>{file_});
    }
}

// Every key as the settings reader reads the file, with its value's texts.
std::map<std::string, std::string> readBack(const fs::path& file) {
    QSettings settings(q(file), QSettings::IniFormat);
    std::map<std::string, std::string> keys;
    for (const QString& key : settings.allKeys()) {
        // An unquoted comma makes the value a list, for which toString would give empty text.
        // Joined with bars, "a, b" becomes "a|b", while a plain value stays as it is.
        keys[key.toStdString()] = settings.value(key).toStringList().join(QStringLiteral("|")).toStdString();
    }
    return keys;
}

// QSettings reads each text before and after the store writes it, and the two key maps may differ
// only by the keys set here. The expected result thus comes from the reader itself and is not
// spelled out for each case.
TEST_F(SettingsPreferenceStoreTest, AHandEditedFileReadsAsBeforeWithTheProgramsKeysAddedAfterAWrite) {
    const std::string demo(preference_keys::demoMode);
    const std::string band(preference_keys::band);
    struct Case {
        const char* label;
        std::string text;
    };
    // Many of these test where a key can be added. A backslash before a line break joins the next
    // line to the value, so a key put right below "my.band=5 GHz\" would become part of my.band. A
    // section header matters in the same way: a key added below "[Tool]" reads back with "Tool/"
    // in front and is no longer the program's own, so it has to land in the general section.
    const Case cases[] = {
        {"LF, a last line ending in a backslash, no final break", "[General]\nmy.band=5 GHz\\"},
        {"LF, a last line ending in a backslash and its break", "[General]\nmy.band=5 GHz\\\n"},
        {"CR LF, a last line ending in a backslash and its break", "[General]\r\nmy.band=5 GHz\\\r\n"},
        {"CR LF, a backslash joining a middle line to the next", "my.a=1\\\r\nmy.b=2\r\n[Tool]\r\nx=\\\r\n"},
        {"LF, a plain last line without a final break", "my.a=1\nmy.b=2"},
        {"the last section the user's own, ending in a backslash", "[General]\nmy.a=1\n[Tool]\nmy.b=x\\"},
        {"only the user's own section", "[Tool]\r\nmy.b=x\\"},
        {"the general section last, after the user's own", "[Tool]\nmy.b=x\n[General]\nmy.a=\"q\"\\"},
        {"a byte-order mark, then the user's own section", "\xEF\xBB\xBF[Tool]\nmy.b=1\n"},
        {"a byte-order mark, CR LF, a general section", "\xEF\xBB\xBF[General]\r\nmy.a=1\r\n[Tool]\r\nmy.b=2"},
        {"a remark ending in a backslash last", "my.a=1\n; see below \\"},
        {"the program's key joined to the user's next line", "com.orvanescope.demoMode=false\\\nmy.band=5 GHz\n"},
        {"the program's key last, with a remark", "my.a=1\ncom.orvanescope.demoMode=false ; mine\\"},
        // The reader drops a byte-order mark only at the start of a key: one before a tab is part of the
        // key "\torvanescope.pref.band", and one inside the file (files put together) is not.
        {"a byte-order mark, a tab and the program's key", "\xEF\xBB\xBF\torvanescope.pref.band=5 GHz\nmy.a=1\n"},
        {"a byte-order mark inside the file", "my.a=1\n[Tool]\nmy.b=2\n[General]\n\xEF\xBB\xBForvanescope.pref.band=5 GHz\n"},
        {"CR line ends, a last line ending in a backslash and its CR", "my.a=1\rmy.b=x\\\r"},
        {"a form feed before a bracket, no header to the reader", "my.a=1\n\f[Tool]\norvanescope.pref.band=5 GHz\n"},
        {"the program's keys twice, in a general section opened twice", "[General]\norvanescope.pref.band=5 GHz\n"
                                                                        "[Tool]\nmy.b=2\n[general]\nmy.a=1\n"
                                                                        "orvanescope.pref.band=6 GHz\\\nmy.band=x\n"},
        {"the program's keys under other sections and in other case", "[%General]\norvanescope.pref.band=1\n"
                                                                      "[Tool]\ncom.orvanescope.demoMode=false\n"
                                                                      "[General]\nORVANESCOPE.PREF.BAND=2\n"},
        {"blanks and tabs around keys, values and headers", " \t[ General ] \t\n\tmy.a = 1 \t\n"
                                                             "  orvanescope.pref.band\t=\t5 GHz \t\n"},
        {"remarks only", "; mine\n;[General]\n"},
        {"an empty file", ""},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
        {"a long line", "my.a=" + std::string(200000, 'a') + "\\"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_.path());
        fs::create_directories(folder_.path());
        folder_.write(file_.filename(), c.text);
        // Has to be read before a store touches the file, as it is the measure for both sessions.
        std::map<std::string, std::string> expected = readBack(file_);
        expected.erase(demo);

        // Two sessions in turn, so the file as the first one leaves it is written over too. The values
        // differ in length: the settings reader of this process takes a file of the same size and time
        // for the one it read before.
        ::testing::internal::CaptureStderr();
        for (const char* value : {"5 GHz", "2.4 GHz"}) {
            SettingsPreferenceStore store(q(file_));
            // Only some cases hold this key. Where it is present, the store and QSettings must
            // agree on its value before this session writes anything.
            if (const auto mine = expected.find("my.band"); mine != expected.end()) {
                EXPECT_EQ(store.text("my.band"), mine->second) << c.label;
            }
            store.setBoolean(preference_keys::demoMode, true);
            store.setText(preference_keys::band, value);
            EXPECT_TRUE(store.sync()) << c.label;

            // The map is updated and not read anew, so the second session is still held to
            // everything the first one had to keep.
            expected[band] = value;
            expected[demo] = "true";
            EXPECT_EQ(readBack(file_), expected) << c.label << "\n" << testing::TempFolder::read(file_);
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.label;
        // What the user wrote is all still there.
        std::string text = testing::TempFolder::read(file_);
        // Each piece must be there afterwards exactly when it was there before. The case with
        // blanks has "my.a = 1" and so no "my.a=": finding one later would mean that the user's
        // line had been respelled.
        for (const char* kept : {"my.a=", "my.b=", "my.band=", "[Tool]"}) {
            EXPECT_EQ(c.text.find(kept) == std::string::npos, text.find(kept) == std::string::npos) << c.label << kept;
        }
    }
}

TEST_F(SettingsPreferenceStoreTest, AWriteThatFailsLeavesTheFileAsItWasAndTheSessionGoesOn) {
    {
        QSettings writer(q(file_), QSettings::IniFormat);
        writer.setValue("orvanescope.pref.band", "5 GHz");
        // This note alone takes 3000 bytes, so a write of the whole file under the limit of 2048
        // below has to stop part way.
        writer.setValue("tool.notes", QString(3000, QLatin1Char('n')));
    }
    const std::string before = testing::TempFolder::read(file_);
    SettingsPreferenceStore store(q(file_));
    store.setText(preference_keys::band, "2.4 GHz");
    ::testing::internal::CaptureStderr();
    {  // As on a full disk: the write stops part way.
        testing::FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(store.sync());
    }
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(warned), 1) << warned;
    EXPECT_NE(warned.find(file_.string() + " could not be written (File too large): it stays as it was"),
              std::string::npos)
        << warned;
    // Writing straight into the file would have left it cut off at the limit, so equal bytes show
    // that the failed write went elsewhere first.
    EXPECT_EQ(testing::TempFolder::read(file_), before);
    EXPECT_EQ(filesIn(folder_.path()), std::vector<fs::path>{file_});
    EXPECT_EQ(store.text(preference_keys::band), "2.4 GHz");

    // Room again: the next write brings the file up to date.
    EXPECT_TRUE(store.sync());
    QSettings reread(q(file_), QSettings::IniFormat);
    EXPECT_EQ(reread.value("orvanescope.pref.band").toString(), QStringLiteral("2.4 GHz"));
    EXPECT_EQ(reread.value("tool.notes").toString().size(), 3000);
}

TEST_F(SettingsPreferenceStoreTest, TheFileIsLookedAtAgainBeforeEachWrite) {
    folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\n");
    {  // A key added by hand while the program runs stays.
        SettingsPreferenceStore store(q(file_));
        // Changes the file after the store has read it, so the new key survives only if sync()
        // reads the file again before it writes.
        folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\nhand.made=kept\n");
        store.setText(preference_keys::orgMode, "Organize Networks By Vendor");
        EXPECT_TRUE(store.sync());
        // Lines already there keep their place and text, and the new key goes after them.
        EXPECT_EQ(testing::TempFolder::read(file_), "[General]\norvanescope.pref.band=5 GHz\nhand.made=kept\n"
                                                    "orvanescope.pref.orgMode=Organize Networks By Vendor\n");
    }
    {  // Broken by hand: kept aside whole, with the key the program never writes, before a fresh file
       // that starts from the file as it last stood whole, so earlier choices are not reset.
        SettingsPreferenceStore store(q(file_));
        const std::string broken = "[General]\nhand.made=\"left open\norvanescope.pref.band=5 GHz\n";
        folder_.write(file_.filename(), broken);
        store.setText(preference_keys::band, "6 GHz");
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(store.sync());
        const std::string warned = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(warned), 1) << warned;
        EXPECT_NE(warned.find("(line 2: a quoted value does not end on its line): kept whole as "), std::string::npos)
            << warned;
        const std::vector<fs::path> files = filesIn(folder_.path());
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(testing::TempFolder::read(files[1]), broken);
        // The band changes on its own line, and hand.made=kept comes from the text this store read
        // when it was opened. The text left open is only in the kept copy.
        EXPECT_EQ(testing::TempFolder::read(file_), "[General]\norvanescope.pref.band=6 GHz\nhand.made=kept\n"
                                                    "orvanescope.pref.orgMode=Organize Networks By Vendor\n");
        // Removed so that the listing after the last block finds file_ alone.
        fs::remove(files[1]);
    }
    {  // Turned into a FIFO: never opened, left as it is, and the session goes on in memory.
        SettingsPreferenceStore store(q(file_));
        // mkfifo fails on a path that exists, so the regular file has to go first. The store was
        // opened on that file, so it meets the FIFO only at its next write.
        fs::remove(file_);
        ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
        store.setText(preference_keys::band, "2.4 GHz");
        ::testing::internal::CaptureStderr();
        auto written = std::async(std::launch::async, [&] { return store.sync(); });
        if (written.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // The reader is opened first because a non-blocking open for writing succeeds only
            // while a reader exists. Holding both ends frees sync() whether it waits to read or to
            // write.
            const int reader = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK);
            const int writer = ::open(file_.c_str(), O_WRONLY | O_NONBLOCK);
            written.wait();
            ::close(reader);
            ::close(writer);
            ADD_FAILURE() << "the store waited on the FIFO";
        }
        EXPECT_FALSE(written.get());
        store.setText(preference_keys::detailMode, "Signal Strength");
        // This second failure must add no line of its own, which the count of 1 below checks.
        EXPECT_FALSE(store.sync());
        const std::string warned = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(warned), 1) << warned;
        EXPECT_NE(warned.find(" is not used (not a regular file): this session goes on with its settings in memory"),
                  std::string::npos)
            << warned;
        EXPECT_FALSE(store.usesFile());
        EXPECT_EQ(store.text(preference_keys::band), "2.4 GHz");
        EXPECT_EQ(store.text(preference_keys::detailMode), "Signal Strength");
        struct stat info {};
        ASSERT_EQ(::lstat(file_.c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
    EXPECT_EQ(filesIn(folder_.path()), std::vector<fs::path>{file_});
}

TEST_F(SettingsPreferenceStoreTest, AFileBrokenByHandBeforeTheLastWriteAtExitIsKeptAsideWithALine) {
    folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\n");
    const std::string broken = "[General]\nhand.made=\"left open\norvanescope.pref.band=5 GHz\n";
    ::testing::internal::CaptureStderr();
    {
        SettingsPreferenceStore store(q(file_));
        store.setText(preference_keys::band, "6 GHz");
        // Comes after the change and before the end of the scope. No sync() is called, so the new
        // band is still unwritten when the file breaks, and the write under test is the one made
        // as the store is destroyed.
        folder_.write(file_.filename(), broken);
    }
    const std::string warned = ::testing::internal::GetCapturedStderr();
    const std::vector<fs::path> files = filesIn(folder_.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(testing::TempFolder::read(files[1]), broken);
    // Made from the text read at the start plus the new band; hand.made appears only in the kept
    // copy.
    EXPECT_EQ(testing::TempFolder::read(file_), "[General]\norvanescope.pref.band=6 GHz\n");
    // Where the hand-made text went is said, as at any other write.
    EXPECT_EQ(lineCount(warned), 1) << warned;
    EXPECT_NE(warned.find("(line 2: a quoted value does not end on its line): kept whole as " + files[1].string()),
              std::string::npos)
        << warned;
}

TEST_F(SettingsPreferenceStoreTest, EachCauseOfAFailedWriteIsSaidOnceAndTheLostChoicesAtExit) {
    {
        QSettings writer(q(file_), QSettings::IniFormat);
        writer.setValue("orvanescope.pref.band", "5 GHz");
        writer.setValue("orvanescope.pref.security", "All");
        writer.setValue("tool.notes", QString(3000, QLatin1Char('n')));
    }
    const std::string before = testing::TempFolder::read(file_);
    const std::string tooLarge = " could not be written (File too large): it stays as it was";
    const std::string locked = " could not be written (another process is writing it and holds " + file_.string() +
                               ".lock): it stays as it was";
    std::string warned;
    {
        // Held by pointer so that reset() can end the store while stderr is still captured and the
        // second size limit is still in force.
        auto store = std::make_unique<SettingsPreferenceStore>(q(file_));
        ::testing::internal::CaptureStderr();
        {
            testing::FileSizeLimit limit(2048);
            ASSERT_TRUE(limit.active());
            // As on a full disk: every write fails for the same cause, said once.
            store->setText(preference_keys::band, "2.4 GHz");
            EXPECT_FALSE(store->sync());
            store->setText(preference_keys::security, "Open");
            EXPECT_FALSE(store->sync());
            EXPECT_FALSE(store->sync());
            {  // Another cause is said, and then the first again.
                // A second QLockFile in this same process is enough to make the store's own
                // attempt fail. While it is held, the write stops at the lock and does not get as
                // far as the size limit, so the reported cause changes.
                QLockFile other(q(file_) + QStringLiteral(".lock"));
                ASSERT_TRUE(other.lock());
                EXPECT_FALSE(store->sync());
                EXPECT_FALSE(store->sync());
            }
            EXPECT_FALSE(store->sync());
        }
        // A write that goes through: a later failure of the same cause is said again.
        EXPECT_TRUE(store->sync());
        EXPECT_NE(testing::TempFolder::read(file_), before);
        // Lives to the end of the enclosing block, so it also stops the last write, made inside
        // reset().
        testing::FileSizeLimit limit(2048);
        store->setBoolean(preference_keys::demoMode, true);
        store->setText(preference_keys::band, "6 GHz");
        store->setText(preference_keys::security, "Open");  // as the file holds it now
        EXPECT_FALSE(store->sync());
        // At exit the last write fails too: what the file lacks is lost, and one line says which.
        store.reset();
        warned = ::testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> lines;
    // Splits at the line breaks. The text has to end in one, so that the step past the last break
    // reaches size() and ends the loop.
    for (std::size_t at = 0; at < warned.size();) {
        const std::size_t end = warned.find('\n', at);
        lines.push_back(warned.substr(at, end - at));
        at = end + 1;
    }
    const std::string path = "orvanescope: the preferences file " + file_.string();
    const std::string goesOn = "; this session goes on with its settings in memory";
    // Seven sync() calls fail, but only four lines come of them: the size limit, the lock, the
    // size limit once the lock is gone, and the size limit again after the write that went
    // through. The fifth line comes from the destructor. The security choice is not in its list
    // because the value set equals the one already in the file.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         path + tooLarge + goesOn,
                         path + locked + goesOn,
                         path + tooLarge + goesOn,
                         path + tooLarge + goesOn,
                         path + " could not be written (File too large): the choices of this session that could not "
                                "be written are lost: demo mode, band filter",
                     }))
        << warned;
    QSettings reread(q(file_), QSettings::IniFormat);
    EXPECT_EQ(reread.value("orvanescope.pref.band").toString(), QStringLiteral("2.4 GHz"));
    EXPECT_EQ(reread.value("orvanescope.pref.security").toString(), QStringLiteral("Open"));
    // Demo mode was set only after the last good write, so the file must not hold it.
    EXPECT_FALSE(reread.contains("com.orvanescope.demoMode"));
}

// A tiny file system of its own, to be filled to the last block (a full disk) or mounted read-only.
// Only root may mount one.
class OwnFileSystem {
public:
    // Without root, or when the mount fails, the folder stays an ordinary one and mounted()
    // returns false, so the caller can skip what needs a file system of its own. The size of 64k
    // keeps fill() short.
    explicit OwnFileSystem(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder_);
        if (::geteuid() != 0 || ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) return;
        mounted_ = true;
    }
    // MNT_DETACH takes the mount off the path at once, even if a file on it is still open, so the
    // folder around it can be removed afterwards.
    ~OwnFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    OwnFileSystem(const OwnFileSystem&) = delete;
    OwnFileSystem& operator=(const OwnFileSystem&) = delete;
    bool mounted() const { return mounted_; }
    // Takes what room is left.
    void fill() const {
        // Large blocks take most of the room and single bytes whatever is left after them. Each
        // loop ends when write reports an error. If the open fails, the descriptor is -1 and both
        // loops end at their first call.
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {}
        while (::write(fd, block.data(), 1) > 0) {}
        ::close(fd);
    }
    // Changes the existing mount in place, so files written before stay readable. It has to come
    // after they are written, as nothing can be added later.
    bool makeReadOnly() const {
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

TEST_F(SettingsPreferenceStoreTest, WhenNoFileCanBeMadeBesideItTheLinesSayWhy) {
    const std::string original = "[General]\norvanescope.pref.band=5 GHz\n";
    // The number of each value names the folder of its case, disk0 to disk2, so no case meets what
    // another left behind.
    enum class Fault { fullDisk, readOnlyFileSystem, readOnlyFolder };
    struct Case {
        Fault fault;
        std::string reason;  // "{lock}" for the lock file's path
    };
    const Case cases[] = {
        // The lock file beside the file is the first to meet the full disk: its lines say so, as the write's would.
        {Fault::fullDisk, "No space left on device"},
        {Fault::readOnlyFileSystem, "Read-only file system"},
        {Fault::readOnlyFolder, "its lock file {lock} cannot be made: Permission denied"},
    };
    for (const Case& c : cases) {
        const fs::path folder = folder_ / ("disk" + std::to_string(static_cast<int>(c.fault)));
        // Made for every case, since it also creates the folder. The case of the read-only folder
        // needs no mount and so runs without root too.
        OwnFileSystem disk(folder);
        const fs::path file = folder / "Orvanescope.conf";
        if (c.fault != Fault::readOnlyFolder && !disk.mounted()) {
            std::cout << "skipped without a file system of its own (root mounts one): " << c.reason << "\n";
            continue;
        }
        // The name passed on is relative to the temporary folder, such as
        // "disk0/Orvanescope.conf". The file has to be written before the disk is filled or the
        // folder or file system turned read-only.
        folder_.write(file.lexically_relative(folder_.path()).string(), original);
        if (c.fault == Fault::fullDisk) disk.fill();
        if (c.fault == Fault::readOnlyFileSystem) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        // Reading and searching stay allowed, so the existing file can still be opened. Without
        // write permission no new name, such as that of the lock file, can be made in the folder.
        if (c.fault == Fault::readOnlyFolder) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        std::string reason = c.reason;
        // 6 is the length of "{lock}". Reasons without it stay as they are.
        if (const auto at = reason.find("{lock}"); at != std::string::npos) reason.replace(at, 6, file.string() + ".lock");

        // Root passes over permission bits, so a read-only folder alone would not stop the store
        // in a run as root. Declared after disk, this object is destroyed before it and is gone by
        // the time the folder is unmounted.
        testing::WithoutPermissionOverride asAnyUser;
        ASSERT_TRUE(asAnyUser.active());
        ::testing::internal::CaptureStderr();
        {
            SettingsPreferenceStore store(q(file));
            store.setText(preference_keys::band, "6 GHz");
            EXPECT_FALSE(store.sync());
            store.setBoolean(preference_keys::demoMode, true);
            EXPECT_FALSE(store.sync());
        }
        const std::string path = "orvanescope: the preferences file " + file.string() + " could not be written (";
        // Two failed writes with one cause give one line, and the exit gives the other. The band
        // is set before demo mode here but named after it, so the list does not follow the order
        // in which values were set.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  path + reason + "): it stays as it was; this session goes on with its settings in memory\n" + path +
                      reason + "): the choices of this session that could not be written are lost: demo mode, band filter\n");
        EXPECT_EQ(testing::TempFolder::read(file), original);
        // Write permission is given back so that the temporary folder can be emptied and removed.
        if (c.fault == Fault::readOnlyFolder) fs::permissions(folder, fs::perms::owner_all);
    }
}

TEST_F(SettingsPreferenceStoreTest, ALockHeldByAnotherProcessFailsTheWriteAtOnceAndTheNextChangeWrites) {
    folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\n");
    SettingsPreferenceStore store(q(file_));
    // Has to be held before the store tries to write. It lives to the end of the test, so it is
    // unlocked by hand before the second try.
    QLockFile other(q(file_) + QStringLiteral(".lock"));
    ASSERT_TRUE(other.lock());
    ::testing::internal::CaptureStderr();
    store.setText(preference_keys::band, "6 GHz");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.sync());
    const auto waited = std::chrono::steady_clock::now() - started;
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(warned), 1) << warned;
    EXPECT_NE(warned.find("holds " + file_.string() + ".lock): it stays as it was"), std::string::npos) << warned;
    EXPECT_EQ(testing::TempFolder::read(file_), "[General]\norvanescope.pref.band=5 GHz\n");
    // The window never waits on it for long (a bound far above the wait, not a measure of it).
    EXPECT_LT(waited, std::chrono::seconds(5));

    other.unlock();
    store.setText(preference_keys::detailMode, "Signal Strength");
    // One write brings both changes: the band left over from the failed try and the detail mode
    // set since.
    EXPECT_TRUE(store.sync());
    EXPECT_EQ(testing::TempFolder::read(file_), "[General]\norvanescope.pref.band=6 GHz\n"
                                                "orvanescope.pref.detailMode=Signal Strength\n");
    // The lock goes with the write.
    EXPECT_EQ(filesIn(folder_.path()), std::vector<fs::path>{file_});
}

TEST_F(SettingsPreferenceStoreTest, ALockLeftByACrashedProcessIsTakenOver) {
    folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\n");
    const QString lockPath = q(file_) + QStringLiteral(".lock");
    // QLockFile records the process id of the owner and checks whether that process still exists,
    // so the lock has to come from a process that is really gone.
    const pid_t crashed = ::fork();
    ASSERT_GE(crashed, 0);
    if (crashed == 0) {
        QLockFile held(lockPath);
        // _exit leaves at once, without the exit handlers the child shares with the test program.
        // An ordinary exit also makes the WIFSIGNALED check fail in the parent, so a lock that was
        // not taken is noticed.
        if (!held.lock()) ::_exit(1);
        ::raise(SIGKILL);  // gone with the lock file still there
    }
    int status = 0;
    // The wait also reaps the child. Until then its process id still exists, and the lock would
    // seem to have a living owner.
    ASSERT_EQ(::waitpid(crashed, &status, 0), crashed);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_TRUE(fs::exists(file_.string() + ".lock"));

    ::testing::internal::CaptureStderr();
    SettingsPreferenceStore store(q(file_));
    store.setText(preference_keys::band, "6 GHz");
    EXPECT_TRUE(store.sync());
    // Taking over the lock of a dead process does not count as a failed write, so nothing may be
    // printed.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::TempFolder::read(file_), "[General]\norvanescope.pref.band=6 GHz\n");
    EXPECT_EQ(filesIn(folder_.path()), std::vector<fs::path>{file_});
}

TEST_F(SettingsPreferenceStoreTest, TwoProcessesWritingAtOnceLoseNoValue) {
    folder_.write(file_.filename(), "[General]\norvanescope.pref.band=5 GHz\n");
    // Both writers are given this path, but the file is made only after both have been forked.
    const fs::path go = folder_ / "go";
    const std::string count = "300";
    std::vector<pid_t> writers;
    std::vector<int> outputs;
    // Each writer has a key of its own, so neither ever sets the other's. A value can be lost only
    // if one writes the file from a view that lacks the other's latest change.
    for (const char* key : {"test.first", "test.second"}) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child turns into the writer program with its standard output going into the pipe.
        // execl returns only when it fails, and the exit status 127 then fails the check below.
        if (pid == 0) {
            ::dup2(pipe[1], STDOUT_FILENO);
            ::execl(ORVANESCOPE_PREFERENCES_WRITER, ORVANESCOPE_PREFERENCES_WRITER, file_.c_str(), key, count.c_str(),
                    go.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        // The parent's write end is closed by now, before the next fork, so the next child does
        // not inherit it. With no other holder left, the read below ends once this writer has
        // gone, even if it printed nothing.
        writers.push_back(pid);
        outputs.push_back(pipe[0]);
    }
    folder_.write("go", "");
    for (std::size_t i = 0; i < writers.size(); ++i) {
        int status = 0;
        ASSERT_EQ(::waitpid(writers[i], &status, 0), writers[i]);
        char failed[32] = {};
        // One byte less than the buffer is read, so the zeroes keep the text terminated. Reading
        // only after waitpid works as long as a writer prints no more than the pipe can hold.
        const ssize_t read = ::read(outputs[i], failed, sizeof failed - 1);
        ::close(outputs[i]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << i << ": status " << status;
        // Writes that met the other's lock are made again; their number is only shown.
        std::cout << "writer " << i << ": failed writes " << (read > 0 ? failed : "?\n");
    }
    QSettings reread(q(file_), QSettings::IniFormat);
    // Both keys have to stand at 300. A writer that put back an older view of the file at the end
    // would leave the other's key at a lower number or without a value.
    EXPECT_EQ(reread.value("test.first").toString().toStdString(), count);
    EXPECT_EQ(reread.value("test.second").toString().toStdString(), count);
    EXPECT_EQ(reread.value("orvanescope.pref.band").toString(), QStringLiteral("5 GHz"));
    std::vector<fs::path> expected = {folder_ / "go", file_};
    // Brought into the order filesIn uses, where the capital O of the settings file sorts before
    // "go".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(folder_.path()), expected);
}

}  // namespace
}  // namespace orvanescope
