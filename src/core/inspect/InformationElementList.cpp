/*
 * Filters information elements by a typed query and words the counts, stripes and empty state
 * shown around them. Filtering folds the query and the element texts the same way, then looks for
 * the one inside the other. The empty-state sentence depends on the location authorization alone.
 */
#include "core/inspect/InformationElementList.hpp"

#include "core/base/NumberText.hpp"
#include "core/base/UnicodeText.hpp"
#include "core/browser/StatusBarModel.hpp"

namespace orvanescope {

namespace {

// Lower-cased, then composed: lower-casing can itself leave a decomposed
// sequence behind, so composition comes last.
std::string foldedForSearch(std::string_view text) { return nfcNormalized(unicodeLowercased(text)); }

// Compares bytes, so letters match reliably only when both sides went through foldedForSearch.
// Composed "é" is not found by "e".
bool contains(std::string_view text, std::string_view needle) { return text.find(needle) != std::string_view::npos; }

}  // namespace

std::vector<InformationElement> filteredElements(const std::vector<InformationElement>& elements,
                                                 std::string_view filterQuery) {
    if (filterQuery.empty()) return elements;
    const std::string query = foldedForSearch(filterQuery);
    std::vector<InformationElement> kept;
    for (const InformationElement& element : elements) {
        // The ID is searched as text, so "12" keeps both 12 and 127.
        if (contains(foldedForSearch(element.title), query) || contains(foldedForSearch(element.details), query) ||
            contains(formatInt(element.id), query)) {
            kept.push_back(element);
        }
    }
    return kept;
}

std::string elementLengthText(int length) { return formatInt(length) + " bytes"; }

std::string elementCountText(std::size_t count) {
    return "Information Elements: " + formatInt(static_cast<long long>(count));
}

std::optional<Tint> elementRowBackground(int elementID) {
    if (elementID % 2 == 0) return Tint{NamedColor::white, 0.02};
    return std::nullopt;
}

bool isElementAccessAuthorized(LocationAuthorizationStatus status) {
    return status == LocationAuthorizationStatus::authorizedAlways;
}

std::string_view noElementsSentence(LocationAuthorizationStatus status) {
    // Static because the function returns a view: a local string would be destroyed before the
    // caller could read it.
    static const std::string driver = "Raw 802.11 beacon payload was not provided by the " +
                                      std::string(kWiFiFrameworkName) + " driver for this network frame.";
    if (isElementAccessAuthorized(status)) return driver;
    return "The system requires Location Permission to read 802.11 beacon payload elements and SSIDs.";
}

}  // namespace orvanescope
