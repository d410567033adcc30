#include "app/SettingsPreferenceStore.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/base/NumberText.hpp"
#include "core/base/RegularFile.hpp"
#include "core/state/PreferencesFileText.hpp"

namespace orvanescope {
namespace {

enum class Moment { start, write };

std::string goesOn(Moment moment) {
    return moment == Moment::start ? "this session starts from the defaults"
                                   : "this session goes on with its settings in memory";
}

// One line: the path, then what became of the file.
void warn(const std::string& path, const std::string& what) {
    const std::string line = "orvanescope: the preferences file " + path + " " + what + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

// Renames the file to "<file>.<UTC time>.bad" (a counter added when that name
// is taken, never replacing a file); the new name, or the system's reason.
struct SetAside {
    std::optional<std::string> path;
    std::string error;
};
SetAside setAside(const std::string& path) {
    const std::string stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = path + "." + stamp + (attempt == 0 ? "" : "-" + formatInt(attempt)) + ".bad";
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return {aside, {}};
        if (errno != EEXIST) return {std::nullopt, std::generic_category().message(errno)};
    }
    return {std::nullopt, "every name to keep it under is taken"};
}

// Writing the settings back would lose what could not be read: the whole file
// is kept under another name first. Empty then, as a fresh file; none when it
// could not be moved, and is left alone.
std::optional<std::string> setAsideBefore(const std::string& file, const std::string& problem, Moment moment) {
    const SetAside aside = setAside(file);
    if (!aside.path) {
        warn(file, "cannot be read (" + problem + ") nor kept aside (" + aside.error + "): " + goesOn(moment) +
                       " and leaves it alone");
        return std::nullopt;
    }
    warn(file, "cannot be read (" + problem + "): kept whole as " + *aside.path +
                   (moment == Moment::start ? "; starting from the defaults" : "; writing a fresh one"));
    return std::string();
}

// The file's text as it stands, after the checks: empty when there is no file
// (or it was just kept aside), none when it is to be left alone. What became
// of a file that did not pass is said here.
std::optional<std::string> currentText(const std::string& file, Moment moment) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::string();
    // Never handed to a reader that opens by name: it would wait for ever on a FIFO.
    FileReadResult read = readRegularFile(file, maximumPreferencesFileSize);
    if (!read.contents) {
        warn(file, "is not used (" + read.error + "): " + goesOn(moment) + " and leaves it alone");
        return std::nullopt;
    }
    const std::optional<std::string> problem = preferencesFileTextProblem(*read.contents);
    if (!problem) return std::move(read.contents);
    return setAsideBefore(file, *problem, moment);
}

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : SettingsPreferenceStore(userPreferencesPath()) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& path)
    : path_(path.toStdString()), writer_(std::make_unique<QObject>()) {
    const std::optional<std::string> text = currentText(path_, Moment::start);
    if (!text) return;
    usesFile_ = true;
    if (text->empty()) return;
    lastSoundText_ = *text;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::FormatError) {
        usesFile_ = setAsideBefore(path_, "not an INI text", Moment::start).has_value();
        return;
    }
    if (settings.status() != QSettings::NoError) {
        leaveAlone("it cannot be read");
        return;
    }
    // Read once: from here on the file is only written, by this store.
    for (const QString& key : settings.allKeys()) stored_[key.toStdString()] = settings.value(key);
}

SettingsPreferenceStore::~SettingsPreferenceStore() {
    if (pending_) sync();
}

void SettingsPreferenceStore::leaveAlone(const std::string& reason) {
    warn(path_, "is not used (" + reason + "): " + goesOn(Moment::start) + " and leaves it alone");
    usesFile_ = false;
}

bool SettingsPreferenceStore::contains(std::string_view key) const {
    return set_.contains(key) || stored_.contains(key);
}

std::optional<std::string> SettingsPreferenceStore::text(std::string_view key) const {
    if (const auto found = set_.find(key); found != set_.end()) {
        if (const bool* flag = std::get_if<bool>(&found->second)) return *flag ? "true" : "false";
        return std::get<std::string>(found->second);
    }
    const auto found = stored_.find(key);
    if (found == stored_.end() || !found->second.isValid()) return std::nullopt;
    // A Boolean reads as "true" / "false"; a list or other structure as its text form, if any.
    return found->second.toString().toStdString();
}

std::optional<bool> SettingsPreferenceStore::boolean(std::string_view key) const {
    if (const auto found = set_.find(key); found != set_.end()) {
        if (const bool* flag = std::get_if<bool>(&found->second)) return *flag;
        return booleanFromText(std::get<std::string>(found->second));
    }
    const auto found = stored_.find(key);
    if (found == stored_.end() || !found->second.isValid()) return std::nullopt;
    if (found->second.typeId() == QMetaType::Bool) return found->second.toBool();
    // Text, as an INI file gives back every value: the same rule as the in-memory store.
    return booleanFromText(found->second.toString().toStdString());
}

void SettingsPreferenceStore::setText(std::string_view key, std::string_view value) {
    set_.insert_or_assign(std::string(key), std::string(value));
    changed();
}

void SettingsPreferenceStore::setBoolean(std::string_view key, bool value) {
    set_.insert_or_assign(std::string(key), value);
    changed();
}

void SettingsPreferenceStore::changed() {
    if (!usesFile_) return;
    pending_ = true;
    // The values a caller sets one after another reach the file in one write.
    if (writeQueued_ || QCoreApplication::instance() == nullptr) return;
    writeQueued_ = true;
    QMetaObject::invokeMethod(
        writer_.get(),
        [this] {
            writeQueued_ = false;
            if (pending_) sync();
        },
        Qt::QueuedConnection);
}

bool SettingsPreferenceStore::sync() {
    if (!usesFile_) return false;
    if (!pending_) return true;
    // The file may have been changed, replaced or broken since it was last looked at.
    std::error_code ignored;
    const bool hadFile = std::filesystem::exists(path_, ignored);
    std::optional<std::string> base = currentText(path_, Moment::write);
    if (!base) {
        usesFile_ = false;
        return false;
    }
    // Broken since and kept aside whole: the fresh file keeps what the file held when it was last
    // sound, so the choices of earlier sessions are not reset by a slip of the hand.
    if (base->empty() && hadFile && !std::filesystem::exists(path_, ignored)) keptAside_ = true;
    if (base->empty() && keptAside_) base = lastSoundText_;
    const std::string text = preferencesFileTextWith(*base, set_);
    if (text == *base && std::filesystem::exists(path_, ignored)) {
        lastSoundText_ = std::move(*base);
        pending_ = false;
        return true;
    }
    const std::filesystem::path file(path_);
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (const auto failure = writeFileAtomically(file, text)) {
        warn(path_, "could not be written (" + *failure +
                        "): it stays as it was; this session goes on with its settings in memory");
        return false;
    }
    lastSoundText_ = text;
    keptAside_ = false;
    pending_ = false;
    return true;
}

QString userPreferencesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvanescope/Orvanescope.conf");
}

std::shared_ptr<PreferenceStore> userPreferenceStore() {
    static const std::shared_ptr<PreferenceStore> store = std::make_shared<SettingsPreferenceStore>();
    return store;
}

}  // namespace orvanescope
