#pragma once
// The user's stored preferences: keys, stored forms, restore rules, and the
// two launch arguments that turn demo mode on.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/ViewModes.hpp"

namespace orvanescope {

namespace preference_keys {
inline constexpr std::string_view band = "orvanescope.pref.band";
inline constexpr std::string_view security = "orvanescope.pref.security";
inline constexpr std::string_view orgMode = "orvanescope.pref.orgMode";
inline constexpr std::string_view detailMode = "orvanescope.pref.detailMode";
inline constexpr std::string_view sidebarVisible = "orvanescope.pref.sidebarVisible";
inline constexpr std::string_view inspectorVisible = "orvanescope.pref.inspectorVisible";
inline constexpr std::string_view coloringRules = "orvanescope.pref.coloringRules";
inline constexpr std::string_view demoMode = "com.orvanescope.demoMode";
inline constexpr std::string_view hideDemoBadges = "com.orvanescope.hideDemoBadges";
}  // namespace preference_keys

// A key-value store of texts and Booleans (the user's settings file in the
// application, a map in tests). A value stored as one type may be read as the
// other: a Boolean reads as "true" / "false"; a text reads as false when it is
// empty, "0" or "false" (any case) and as true otherwise.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual bool contains(std::string_view key) const = 0;
    virtual std::optional<std::string> text(std::string_view key) const = 0;
    virtual std::optional<bool> boolean(std::string_view key) const = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;
    virtual void setBoolean(std::string_view key, bool value) = 0;
};

// Reads a stored text as a Boolean under the rule above.
bool booleanFromText(std::string_view text);

class InMemoryPreferenceStore final : public PreferenceStore {
public:
    bool contains(std::string_view key) const override;
    std::optional<std::string> text(std::string_view key) const override;
    std::optional<bool> boolean(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    void setBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key);

private:
    std::map<std::string, std::variant<std::string, bool>, std::less<>> values_;
};

// The seven values persistPreferences() writes, with their start values.
struct PreferenceValues {
    WiFiBand band = WiFiBand::all;
    std::string security = "All";
    NetworkOrganizationMode organizationMode = NetworkOrganizationMode::byName;
    BottomDetailViewMode detailMode = BottomDetailViewMode::spectrum245;
    bool sidebarVisible = true;
    bool inspectorVisible = true;
    bool coloringRules = true;
};

// What a stored set of preferences changes; an absent member keeps the field's
// current value. Enumerations are restored only from an exact raw value, the
// security filter from any stored text, the Booleans only when the key exists.
struct RestoredPreferences {
    std::optional<WiFiBand> band;
    std::optional<std::string> security;
    std::optional<NetworkOrganizationMode> organizationMode;
    std::optional<BottomDetailViewMode> detailMode;
    std::optional<bool> sidebarVisible;
    std::optional<bool> inspectorVisible;
    std::optional<bool> coloringRules;
};

RestoredPreferences readPreferences(const PreferenceStore& store);

// Writes all seven keys, changed or not, in the order band, security,
// organisation, detail mode, sidebar, inspector, coloring rules.
void writePreferences(PreferenceStore& store, const PreferenceValues& values);

// A demo flag as stored; a missing key reads as false.
bool readFlag(const PreferenceStore& store, std::string_view key);

// "--screenshot" turns demo mode on and hides the badges; otherwise "--demo"
// turns demo mode on. Each is matched as a whole element, exactly.
struct LaunchOptions {
    bool demoMode = false;
    bool hideDemoBadges = false;
    friend bool operator==(const LaunchOptions&, const LaunchOptions&) = default;
};
LaunchOptions launchOptions(std::span<const std::string> arguments);

}  // namespace orvanescope
