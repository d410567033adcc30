#include "app/SettingsPreferenceStore.hpp"

#include <QDateTime>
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

QString keyOf(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }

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

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : SettingsPreferenceStore(userPreferencesPath()) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& path) {
    const std::string file = path.toStdString();
    // QSettings opens the file by name and would wait for ever on a FIFO: look first, without blocking.
    std::error_code error;
    std::optional<std::string> problem;
    if (std::filesystem::exists(file, error)) {
        const FileReadResult read = readRegularFile(file, maximumPreferencesFileSize);
        if (!read.contents) {
            warn(file, "is not used (" + read.error + "): this session starts from the defaults and leaves it alone");
            return;
        }
        problem = preferencesFileTextProblem(*read.contents);
    }
    if (!problem) {
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (settings_->status() == QSettings::NoError) return;
        const bool formatError = settings_->status() == QSettings::FormatError;
        settings_.reset();
        if (!formatError) {
            warn(file, "is not used (it cannot be read): this session starts from the defaults and leaves it alone");
            return;
        }
        problem = "not an INI text";
    }

    // Writing the settings back would lose what could not be read: the whole file is kept under another name first.
    const SetAside aside = setAside(file);
    if (!aside.path) {
        warn(file, "cannot be read (" + *problem + ") nor kept aside (" + aside.error +
                       "): this session starts from the defaults and leaves it alone");
        return;
    }
    warn(file, "cannot be read (" + *problem + "): kept whole as " + *aside.path + "; starting from the defaults");
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool SettingsPreferenceStore::contains(std::string_view key) const {
    if (!settings_) return unsaved_.contains(key);
    return settings_->contains(keyOf(key));
}

std::optional<std::string> SettingsPreferenceStore::text(std::string_view key) const {
    if (!settings_) return unsaved_.text(key);
    const QVariant value = settings_->value(keyOf(key));
    if (!value.isValid()) return std::nullopt;
    // A Boolean reads as "true" / "false"; a list or other structure as its text form, if any.
    return value.toString().toStdString();
}

std::optional<bool> SettingsPreferenceStore::boolean(std::string_view key) const {
    if (!settings_) return unsaved_.boolean(key);
    const QVariant value = settings_->value(keyOf(key));
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    // Text, as an INI file gives back every value: the same rule as the in-memory store.
    return booleanFromText(value.toString().toStdString());
}

void SettingsPreferenceStore::setText(std::string_view key, std::string_view value) {
    if (!settings_) return unsaved_.setText(key, value);
    settings_->setValue(keyOf(key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void SettingsPreferenceStore::setBoolean(std::string_view key, bool value) {
    if (!settings_) return unsaved_.setBoolean(key, value);
    settings_->setValue(keyOf(key), value);
}

void SettingsPreferenceStore::sync() {
    if (settings_) settings_->sync();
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
