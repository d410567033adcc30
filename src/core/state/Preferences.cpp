/*
 * Carries settings between a key-value store and typed values, and reads the launch arguments.
 * readPreferences and writePreferences work through the PreferenceStore interface with the same
 * keys, so what one writes the other can restore. InMemoryPreferenceStore keeps each value in the
 * type it was set with and converts on reading.
 */
#include "core/state/Preferences.hpp"

#include <algorithm>

#include "core/base/Ascii.hpp"
#include "core/base/EnumText.hpp"

namespace orvanescope {

// "0", "FALSE" and an empty text give false; other texts give true, even "no" or "00".
bool booleanFromText(std::string_view text) {
    return !(text.empty() || text == "0" || asciiEqualsIgnoringCase(text, "false"));
}

bool InMemoryPreferenceStore::contains(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::string> InMemoryPreferenceStore::text(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const bool* b = std::get_if<bool>(&it->second)) return std::string(*b ? "true" : "false");
    return std::get<std::string>(it->second);
}

std::optional<bool> InMemoryPreferenceStore::boolean(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return booleanFromText(std::get<std::string>(it->second));
}

void InMemoryPreferenceStore::setText(std::string_view key, std::string_view value) {
    // Replaces the stored type along with the value, so a Boolean under this key becomes a text.
    values_.insert_or_assign(std::string(key), std::string(value));
}

void InMemoryPreferenceStore::setBoolean(std::string_view key, bool value) {
    values_.insert_or_assign(std::string(key), value);
}

void InMemoryPreferenceStore::remove(std::string_view key) {
    // Looks the key up first and erases by iterator, which lets the map search with the view
    // without building a std::string. An unknown key changes nothing.
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

namespace {

// A missing key and a text that fromRawValue does not know both end as nullopt, so an unreadable
// entry leaves the current value alone.
template <typename E>
std::optional<E> storedCase(const PreferenceStore& store, std::string_view key) {
    const std::optional<std::string> text = store.text(key);
    return text ? fromRawValue<E>(*text) : std::nullopt;
}

std::optional<bool> storedBoolean(const PreferenceStore& store, std::string_view key) {
    return store.contains(key) ? store.boolean(key) : std::nullopt;
}

}  // namespace

RestoredPreferences readPreferences(const PreferenceStore& store) {
    RestoredPreferences restored;
    // fromRawValue<WiFiBand> also knows "All", which restores to the start value.
    restored.band = storedCase<WiFiBand>(store, preference_keys::band);
    // Taken over unchecked, unlike the enumerations: an unknown text is restored as it stands, and
    // AccessPointMatcher then rejects nothing by security.
    restored.security = store.text(preference_keys::security);
    restored.organizationMode = storedCase<NetworkOrganizationMode>(store, preference_keys::orgMode);
    restored.detailMode = storedCase<BottomDetailViewMode>(store, preference_keys::detailMode);
    restored.sidebarVisible = storedBoolean(store, preference_keys::sidebarVisible);
    restored.inspectorVisible = storedBoolean(store, preference_keys::inspectorVisible);
    restored.coloringRules = storedBoolean(store, preference_keys::coloringRules);
    return restored;
}

void writePreferences(PreferenceStore& store, const PreferenceValues& values) {
    store.setText(preference_keys::band, rawValue(values.band));
    store.setText(preference_keys::security, values.security);
    store.setText(preference_keys::orgMode, rawValue(values.organizationMode));
    store.setText(preference_keys::detailMode, rawValue(values.detailMode));
    store.setBoolean(preference_keys::sidebarVisible, values.sidebarVisible);
    store.setBoolean(preference_keys::inspectorVisible, values.inspectorVisible);
    store.setBoolean(preference_keys::coloringRules, values.coloringRules);
}

// Absent and false look the same here, whereas storedBoolean keeps them apart so that a missing
// key does not overwrite a value.
bool readFlag(const PreferenceStore& store, std::string_view key) { return store.boolean(key).value_or(false); }

LaunchOptions launchOptions(std::span<const std::string> arguments) {
    const auto has = [&](std::string_view argument) {
        return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
    };
    // Tested first so that it wins when both arguments are given, in whatever order: the result is
    // then {true, true}.
    if (has("--screenshot")) return {true, true};
    if (has("--demo")) return {true, false};
    return {};
}

}  // namespace orvanescope
