/*
 * Decides for each access point whether it passes the filter, and collects those that do as
 * positions or as copies. filterAccessPoints builds on filterIndices, which prepares one
 * AccessPointMatcher and asks it about each entry in turn. The matcher owns its copy of the filter
 * and the lowered search text, so neither is worked out again per entry.
 */
#include "core/state/AccessPointFilter.hpp"

#include <utility>

#include "core/base/Ascii.hpp"
#include "core/base/NumberText.hpp"
#include "core/base/UnicodeText.hpp"
#include "core/state/DisplayName.hpp"

namespace orvanescope {
namespace {

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Whether the full lower-case form of `text` contains `query` (already lower case).
// Runs once per field and access point, so ASCII text is lowered into a reused
// buffer without going through ICU.
bool lowercasedContains(std::string_view text, std::string_view query, std::string& buffer) {
    if (isAscii(text)) {
        // Lowering ASCII keeps the length, so a text shorter than the query cannot contain it. The
        // other branch has no such shortcut, since lowering other characters can change the byte
        // count.
        if (text.size() < query.size()) return false;
        buffer.assign(text);
        for (char& c : buffer) c = asciiLower(c);
    } else {
        buffer = unicodeLowercased(text);
    }
    return buffer.find(query) != std::string::npos;
}

}  // namespace

// query_ is made from filter_, not from the moved-from parameter. This relies on filter_ being
// declared before query_ in the class.
AccessPointMatcher::AccessPointMatcher(AccessPointFilter filter)
    : filter_(std::move(filter)), query_(unicodeLowercased(filter_.searchText)) {}

bool AccessPointMatcher::matches(const WiFiAccessPoint& ap) const {
    // A set that is present but empty rejects every access point; `band` is then not looked at.
    if (filter_.bands) {
        if (!filter_.bands->contains(ap.band)) return false;
    } else if (filter_.band != WiFiBand::all && ap.band != filter_.band) {
        return false;
    }
    // The limit itself passes: with a minimum of -70, a signal of -70 stays and -71 is dropped.
    if (filter_.minimumSignal && ap.signal < *filter_.minimumSignal) return false;

    // The text must match exactly, capitals included; other values fall through and reject
    // nothing.
    if (filter_.security == securityFilterOpen) {
        if (ap.security != WiFiSecurity::open) return false;
    } else if (filter_.security == securityFilterSecure) {
        if (!isSecure(ap.security)) return false;
    }

    if (!filter_.searchText.empty()) {
        // One buffer per thread keeps its capacity between calls, and matching on several threads
        // shares no state.
        thread_local std::string buffer;
        const bool found = lowercasedContains(ap.ssid, query_, buffer) ||
                           lowercasedContains(ap.bssid, query_, buffer) ||
                           lowercasedContains(ap.vendor, query_, buffer) ||
                           formatInt(ap.channel).find(query_) != std::string::npos;
        if (!found) return false;
    }

    if (filter_.sidebarNetworkName && !filter_.sidebarNetworkName->empty() &&
        displayName(ap) != *filter_.sidebarNetworkName) {
        return false;
    }
    if (filter_.sidebarMode && !filter_.sidebarMode->empty() && ap.mode != *filter_.sidebarMode) return false;
    if (filter_.sidebarChannel && ap.channel != *filter_.sidebarChannel) return false;
    return true;
}

std::vector<std::size_t> filterIndices(std::span<const WiFiAccessPoint> accessPoints, const AccessPointFilter& filter) {
    const AccessPointMatcher matcher(filter);
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        if (matcher.matches(accessPoints[i])) result.push_back(i);
    }
    return result;
}

std::vector<WiFiAccessPoint> filterAccessPoints(std::span<const WiFiAccessPoint> accessPoints,
                                                const AccessPointFilter& filter) {
    const std::vector<std::size_t> kept = filterIndices(accessPoints, filter);
    std::vector<WiFiAccessPoint> result;
    result.reserve(kept.size());
    for (std::size_t i : kept) result.push_back(accessPoints[i]);
    return result;
}

}  // namespace orvanescope
