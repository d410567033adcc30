#pragma once
// Preferences kept in an INI file: the user's settings file in the
// application, a temporary file in tests.
//
// Nothing in the file is lost to a fault: a path that is not a regular file
// (a FIFO would hang the reader) is left alone and this session runs on the
// values in memory; a text that cannot be read whole is renamed aside
// ("<file>.<UTC time>.bad") before a fresh file is started. The file is
// looked at so at the start and again before every write, so a file changed
// while the program runs is treated the same. A write that fails (a full
// disk, a file size limit) leaves the file byte for byte as it was, and the
// session goes on with the values in memory. Each of these is said in one
// line on standard error, a cause once until a write goes through; at exit
// one line names the choices of the session that the file could not take.
//
// Processes that share the file write it one at a time, under a lock file
// beside it ("<file>.lock", as Qt's own settings take it), so none undoes
// another's latest value; the window never waits long for it.
//
// QSettings only reads the file: its own writes can empty the file when the
// disk is full and still report success, so the store writes the file itself,
// in the same notation, with every line it does not set kept as it stands.

#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <string>

#include "core/state/Preferences.hpp"
#include "core/state/PreferencesFileText.hpp"

class QObject;

namespace orvanescope {

class SettingsPreferenceStore final : public PreferenceStore {
public:
    // The user's settings of organisation and application "Orvanescope".
    SettingsPreferenceStore();
    // An INI file at `path` (created on the first write).
    explicit SettingsPreferenceStore(const QString& path);
    // Writes what is still pending.
    ~SettingsPreferenceStore() override;
    SettingsPreferenceStore(const SettingsPreferenceStore&) = delete;
    SettingsPreferenceStore& operator=(const SettingsPreferenceStore&) = delete;

    bool contains(std::string_view key) const override;
    std::optional<std::string> text(std::string_view key) const override;
    std::optional<bool> boolean(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    void setBoolean(std::string_view key, bool value) override;

    // Writes the values set in this session to the file now (with an event
    // loop running, a change is also written once control returns to it).
    // False when the file does not hold them: the write failed, its lock was
    // not had within a quarter of a second, or the file is left alone.
    bool sync();
    // False while the file is left alone and the settings live in memory.
    bool usesFile() const { return usesFile_; }

    enum class Moment { start, write, exit };

private:
    void changed();
    bool write(Moment moment);
    bool failed(const std::string& reason, Moment moment);
    // One line on standard error, unless it is the line said last: a cause is
    // said once, and again after a write went through.
    void say(const std::string& line);
    // What the user calls the values set in this session that the file does
    // not hold ("demo mode, band filter"); empty when it holds them all.
    std::string unwrittenChoices() const;

    std::string path_;
    bool usesFile_ = false;
    bool pending_ = false;
    bool writeQueued_ = false;
    // What the file held at the start, and what this session set since.
    std::map<std::string, QVariant, std::less<>> stored_;
    PreferenceFileValues set_;
    // The file's text as last read whole or written: a file broken by hand
    // since is kept aside, and the fresh one starts from this.
    std::string lastSoundText_;
    bool keptAside_ = false;
    // What the file is known to hold, as texts: read at the start, then each value written.
    std::map<std::string, std::string, std::less<>> inFile_;
    std::string said_;   // the line said last, until a write goes through
    std::string cause_;  // why the file does not hold this session's values: "could not be written (...)"
    // Receives the queued writes; gone with the store, so a late one never runs.
    std::unique_ptr<QObject> writer_;
};

// Where the user's settings live: Orvanescope/Orvanescope.conf in the XDG
// configuration folder, as QSettings names it for the organisation and
// application "Orvanescope".
QString userPreferencesPath();

// One store over the user's settings for the whole process, made on first use.
std::shared_ptr<PreferenceStore> userPreferenceStore();

}  // namespace orvanescope
