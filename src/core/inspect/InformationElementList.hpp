#pragma once
// What the information element list shows: the elements its filter text
// keeps, the texts of their rows, their stripes, and the empty state that
// explains missing elements by the location authorization.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"
#include "core/wifi/LocationAuthority.hpp"

namespace orvanescope {

inline constexpr std::string_view kElementListNoSelectionText =
    "Select a network from the list to view advanced details.";
inline constexpr std::string_view kNoElementsTitle = "No Information Elements Available";
inline constexpr std::string_view kGrantLocationPermissionTitle = "Grant Location Permission";
inline constexpr std::string_view kElementFilterPlaceholder = "Filter";

// The elements whose lower-cased title or details, or whose decimal ID,
// contain the lower-cased query, in list order. An empty query keeps all;
// blanks are not trimmed. Case mapping is Unicode's default (no locale), and
// canonically equivalent spellings match each other.
std::vector<InformationElement> filteredElements(const std::vector<InformationElement>& elements,
                                                 std::string_view filterQuery);

// "12 bytes".
std::string elementLengthText(int length);
// "Information Elements: 12".
std::string elementCountText(std::size_t count);

// A faint stripe for even element IDs, none for odd: the shade follows the
// ID, so neighbours of the same parity share it.
std::optional<Tint> elementRowBackground(int elementID);

// Only "authorized always" counts: that is when the driver, not the
// permission, is why no elements came.
bool isElementAccessAuthorized(LocationAuthorizationStatus status);
std::string_view noElementsSentence(LocationAuthorizationStatus status);

}  // namespace orvanescope
