#pragma once
// The sidebar's filter rows and its Automatic Filters menu.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

// "Channel 36".
std::string channelRowTitle(int channel);

// A sidebar row press: the row's value, or none when it was already selected.
template <typename T>
std::optional<T> toggledSelection(const std::optional<T>& current, const T& value) {
    if (current && *current == value) return std::nullopt;
    return value;
}

enum class AutomaticFilter { allVisibleNetworks, strongSignals, fiveAndSixGHzOnly, clearAllFilters };
inline constexpr std::array<AutomaticFilter, 4> kAutomaticFilters{
    AutomaticFilter::allVisibleNetworks, AutomaticFilter::strongSignals, AutomaticFilter::fiveAndSixGHzOnly,
    AutomaticFilter::clearAllFilters};
std::string_view title(AutomaticFilter filter);

// The weakest signal the "Strong Signals" item lets through, in dBm.
inline constexpr int kStrongSignalMinimum = -67;
// The bands the "5 GHz & 6 GHz Only" item shows together.
inline constexpr std::array<WiFiBand, 2> kFiveAndSixGHzBands{WiFiBand::five, WiFiBand::six};

}  // namespace orvanescope
