#include "app/SettingsPreferenceStore.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/base/NumberText.hpp"
#include "core/base/RegularFile.hpp"
#include "core/state/PreferencesFileText.hpp"

namespace orvanescope {
namespace {

using Moment = SettingsPreferenceStore::Moment;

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

// Waited for at most, for another process's write to end: the window waits with it. At exit the
// window is gone, and a longer wait saves the last choices.
constexpr int lockWaitMs = 250;
constexpr int lockWaitAtExitMs = 2000;

// What the user calls each of the program's keys, in the order they are named.
constexpr std::pair<std::string_view, std::string_view> choiceNames[] = {
    {preference_keys::demoMode, "demo mode"},
    {preference_keys::hideDemoBadges, "hidden demo badges"},
    {preference_keys::band, "band filter"},
    {preference_keys::security, "security filter"},
    {preference_keys::orgMode, "organisation"},
    {preference_keys::detailMode, "bottom view"},
    {preference_keys::sidebarVisible, "sidebar"},
    {preference_keys::inspectorVisible, "inspector"},
    {preference_keys::coloringRules, "coloring rules"},
};

std::string valueText(const PreferenceFileValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::get<std::string>(value);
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

// The file as the checks found it: its text, empty when there is no file (or
// it was just kept aside), none when it is to be left alone; and, for a file
// that did not pass, what became of it, to be said in one line.
struct CheckedFile {
    std::optional<std::string> text;
    std::string cause;  // "is not used (not a regular file)", "cannot be read (...) nor kept aside (...)"
    std::string line;   // the cause and what follows from it; empty when there is nothing to say
};
CheckedFile leftAlone(std::string cause, Moment moment) {
    std::string line = cause + ": " + goesOn(moment) + " and leaves it alone";
    return {std::nullopt, std::move(cause), std::move(line)};
}

// Writing the settings back would lose what could not be read: the whole file
// is kept under another name first. Empty then, as a fresh file; none when it
// could not be moved, and is left alone.
CheckedFile setAsideBefore(const std::string& file, const std::string& problem, Moment moment) {
    const SetAside aside = setAside(file);
    if (!aside.path) return leftAlone("cannot be read (" + problem + ") nor kept aside (" + aside.error + ")", moment);
    return {std::string(), {},
            "cannot be read (" + problem + "): kept whole as " + *aside.path +
                (moment == Moment::start ? "; starting from the defaults" : "; writing a fresh one")};
}

// The file's text as it stands, after the checks.
CheckedFile currentText(const std::string& file, Moment moment) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {std::string(), {}, {}};
    // Never handed to a reader that opens by name: it would wait for ever on a FIFO.
    FileReadResult read = readRegularFile(file, maximumPreferencesFileSize);
    if (!read.contents) return leftAlone("is not used (" + read.error + ")", moment);
    const std::optional<std::string> problem = preferencesFileTextProblem(*read.contents);
    if (!problem) return {std::move(read.contents), {}, {}};
    return setAsideBefore(file, *problem, moment);
}

// Why no file can be made in `folder` when its file system tells: full, or mounted read-only. The lock
// file does not say why it could not be made, and on a full disk it is the first file to fail.
std::optional<std::string> fileSystemRefusal(const std::filesystem::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    if ((info.f_flag & ST_RDONLY) != 0) return std::generic_category().message(EROFS);
    // A file system without a count of blocks or files (btrfs has none of files) tells nothing by it.
    if ((info.f_blocks != 0 && info.f_bavail == 0) || (info.f_files != 0 && info.f_favail == 0))
        return std::generic_category().message(ENOSPC);
    return std::nullopt;
}

// Why the lock beside the file could not be had.
std::string lockProblem(const QLockFile& lock, const std::string& lockPath) {
    if (lock.error() == QLockFile::PermissionError || lock.error() == QLockFile::UnknownError) {
        if (auto refusal = fileSystemRefusal(std::filesystem::path(lockPath).parent_path())) return *refusal;
    }
    switch (lock.error()) {
    case QLockFile::LockFailedError: return "another process is writing it and holds " + lockPath;
    case QLockFile::PermissionError: return "its lock file " + lockPath + " cannot be made: Permission denied";
    case QLockFile::NoError:
    case QLockFile::UnknownError: break;
    }
    return "its lock file " + lockPath + " cannot be made";
}

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : SettingsPreferenceStore(userPreferencesPath()) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& path)
    : path_(path.toStdString()), writer_(std::make_unique<QObject>()) {
    CheckedFile checked = currentText(path_, Moment::start);
    if (!checked.line.empty()) say(checked.line);
    if (!checked.text) {
        cause_ = std::move(checked.cause);
        return;
    }
    usesFile_ = true;
    if (checked.text->empty()) return;
    lastSoundText_ = std::move(*checked.text);
    QSettings settings(path, QSettings::IniFormat);
    CheckedFile unread;
    if (settings.status() == QSettings::FormatError) unread = setAsideBefore(path_, "not an INI text", Moment::start);
    else if (settings.status() != QSettings::NoError) unread = leftAlone("is not used (it cannot be read)", Moment::start);
    if (!unread.line.empty()) {
        say(unread.line);
        lastSoundText_.clear();
        usesFile_ = unread.text.has_value();
        cause_ = std::move(unread.cause);
        return;
    }
    // Read once: from here on the file is only written, by this store.
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        stored_[key.toStdString()] = value;
        inFile_[key.toStdString()] = value.toString().toStdString();
    }
}

SettingsPreferenceStore::~SettingsPreferenceStore() {
    if (pending_) write(Moment::exit);
    // In place of the write's own line: the choices it could not keep end with this session.
    const std::string lost = unwrittenChoices();
    if (!lost.empty()) {
        warn(path_, (cause_.empty() ? std::string("could not be written") : cause_) +
                        ": the choices of this session that could not be written are lost: " + lost);
    }
}

void SettingsPreferenceStore::say(const std::string& line) {
    if (line == said_) return;
    said_ = line;
    warn(path_, line);
}

std::string SettingsPreferenceStore::unwrittenChoices() const {
    const auto unwritten = [&](std::string_view key) {
        const auto value = set_.find(key);
        if (value == set_.end()) return false;
        const auto stored = inFile_.find(key);
        if (stored == inFile_.end()) return true;
        if (const bool* flag = std::get_if<bool>(&value->second)) return booleanFromText(stored->second) != *flag;
        return stored->second != std::get<std::string>(value->second);
    };
    std::string names;
    const auto name = [&](std::string_view text) { names += (names.empty() ? "" : ", ") + std::string(text); };
    for (const auto& [key, label] : choiceNames) {
        if (unwritten(key)) name(label);
    }
    for (const auto& entry : set_) {
        const bool named = std::any_of(std::begin(choiceNames), std::end(choiceNames),
                                       [&](const auto& choice) { return choice.first == entry.first; });
        if (!named && unwritten(entry.first)) name(entry.first);
    }
    return names;
}

bool SettingsPreferenceStore::contains(std::string_view key) const {
    return set_.contains(key) || stored_.contains(key);
}

std::optional<std::string> SettingsPreferenceStore::text(std::string_view key) const {
    if (const auto found = set_.find(key); found != set_.end()) return valueText(found->second);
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

bool SettingsPreferenceStore::sync() { return write(Moment::write); }

bool SettingsPreferenceStore::write(Moment moment) {
    if (!usesFile_) return false;
    if (!pending_) return true;
    const std::filesystem::path file(path_);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Another process writing the file at the same moment would undo what this one read and set: one
    // read-modify-write at a time, under the lock file beside it that Qt's own settings take too. A
    // lock that stays taken fails this write; the next change tries again.
    const std::string lockPath = path_ + ".lock";
    QLockFile lock(QString::fromStdString(lockPath));
    if (!lock.tryLock(moment == Moment::exit ? lockWaitAtExitMs : lockWaitMs))
        return failed(lockProblem(lock, lockPath), moment);

    // The file may have been changed, replaced or broken since it was last looked at.
    const bool hadFile = std::filesystem::exists(path_, ignored);
    CheckedFile checked = currentText(path_, moment);
    // At exit a file left alone is said by the line that names the lost choices; one kept aside is
    // said here as at any other write.
    if (!checked.line.empty() && (moment != Moment::exit || checked.text)) say(checked.line);
    if (!checked.text) {
        usesFile_ = false;
        cause_ = std::move(checked.cause);
        return false;
    }
    std::string base = std::move(*checked.text);
    // Broken since and kept aside whole: the fresh file keeps what the file held when it was last
    // sound, so the choices of earlier sessions are not reset by a slip of the hand.
    if (base.empty() && hadFile && !std::filesystem::exists(path_, ignored)) keptAside_ = true;
    if (base.empty() && keptAside_) base = lastSoundText_;
    std::string text = preferencesFileTextWith(base, set_);
    if (text != base || !std::filesystem::exists(path_, ignored)) {
        if (const auto failure = writeFileAtomically(file, text)) return failed(*failure, moment);
    }
    lastSoundText_ = std::move(text);
    keptAside_ = false;
    pending_ = false;
    for (const auto& [key, value] : set_) inFile_[key] = valueText(value);
    said_.clear();
    cause_.clear();
    return true;
}

bool SettingsPreferenceStore::failed(const std::string& reason, Moment moment) {
    cause_ = "could not be written (" + reason + ")";
    if (moment != Moment::exit) say(cause_ + ": it stays as it was; this session goes on with its settings in memory");
    return false;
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
