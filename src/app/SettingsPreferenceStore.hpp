#pragma once
// Preferences kept in QSettings: the user's settings file in the application,
// a temporary file in tests.
//
// Nothing in the file is lost to a fault: a path that is not a regular file
// (a FIFO would hang the reader) is left alone and this session runs on the
// defaults in memory; a text that cannot be read whole is renamed aside
// ("<file>.<UTC time>.bad") before a fresh file is started. Either is said
// once, in one line on standard error.

#include <QSettings>
#include <QString>

#include <memory>

#include "core/state/Preferences.hpp"

namespace orvanescope {

class SettingsPreferenceStore final : public PreferenceStore {
public:
    // The user's settings of organisation and application "Orvanescope".
    SettingsPreferenceStore();
    // An INI file at `path` (created on the first write).
    explicit SettingsPreferenceStore(const QString& path);

    bool contains(std::string_view key) const override;
    std::optional<std::string> text(std::string_view key) const override;
    std::optional<bool> boolean(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    void setBoolean(std::string_view key, bool value) override;

    // Writes pending changes to the file.
    void sync();
    // None while the file is left alone and the settings live in memory.
    QSettings* settings() { return settings_.get(); }

private:
    std::unique_ptr<QSettings> settings_;
    InMemoryPreferenceStore unsaved_;
};

// Where the user's settings live: Orvanescope/Orvanescope.conf in the XDG
// configuration folder, as QSettings names it for the organisation and
// application "Orvanescope".
QString userPreferencesPath();

// One store over the user's settings for the whole process, made on first use.
std::shared_ptr<PreferenceStore> userPreferenceStore();

}  // namespace orvanescope
