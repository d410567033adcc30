#include "app/SettingsPreferenceStore.hpp"

#include <QVariant>

namespace orvanescope {
namespace {

QString keyOf(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : settings_(QStringLiteral("Orvanescope"), QStringLiteral("Orvanescope")) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& path) : settings_(path, QSettings::IniFormat) {}

bool SettingsPreferenceStore::contains(std::string_view key) const { return settings_.contains(keyOf(key)); }

std::optional<std::string> SettingsPreferenceStore::text(std::string_view key) const {
    const QVariant value = settings_.value(keyOf(key));
    if (!value.isValid()) return std::nullopt;
    // A Boolean reads as "true" / "false"; a list or other structure as its text form, if any.
    return value.toString().toStdString();
}

std::optional<bool> SettingsPreferenceStore::boolean(std::string_view key) const {
    const QVariant value = settings_.value(keyOf(key));
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    // Text, as an INI file gives back every value: the same rule as the in-memory store.
    return booleanFromText(value.toString().toStdString());
}

void SettingsPreferenceStore::setText(std::string_view key, std::string_view value) {
    settings_.setValue(keyOf(key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void SettingsPreferenceStore::setBoolean(std::string_view key, bool value) { settings_.setValue(keyOf(key), value); }

void SettingsPreferenceStore::sync() { settings_.sync(); }

std::shared_ptr<PreferenceStore> userPreferenceStore() {
    static const std::shared_ptr<PreferenceStore> store = std::make_shared<SettingsPreferenceStore>();
    return store;
}

}  // namespace orvanescope
