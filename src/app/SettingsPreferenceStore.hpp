#pragma once
// Preferences kept in QSettings: the user's settings file in the application,
// a temporary file in tests.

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
    QSettings& settings() { return settings_; }

private:
    mutable QSettings settings_;
};

// One store over the user's settings for the whole process, made on first use.
std::shared_ptr<PreferenceStore> userPreferenceStore();

}  // namespace orvanescope
