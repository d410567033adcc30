/*
 * Computes the texts and numbers of a group row afresh from the member list on each call, so
 * nothing needs refreshing when the members change. The text lists collect their values in a
 * std::set, which drops duplicates and fixes the order, and then join them with commas. Colour and
 * beacon interval come from the first member alone, so they depend on the order of the list. Each
 * method has a defined result for an empty group.
 */
#include "core/wifi/NetworkGroup.hpp"

#include <algorithm>
#include <set>

#include "core/base/NumberText.hpp"

namespace orvanescope {

namespace {
constexpr const char* kEmDash = "\xE2\x80\x94";

template <typename Range>
std::string joined(const Range& values) {
    std::string out;
    for (const auto& value : values) {
        // The separator depends on the text so far, not on the position: an empty value, which
        // sorts first in a set, leaves no leading comma, so "" and "Cisco" give "Cisco".
        if (!out.empty()) out += ", ";
        out += value;
    }
    return out;
}

// Distinct texts of the members, sorted by character code (byte order of UTF-8).
template <typename Project>
std::string distinctSorted(const AccessPointList& members, Project project, bool skipEmpty = false) {
    std::set<std::string> values;
    for (const auto& ap : members) {
        std::string value(project(ap));
        if (skipEmpty && value.empty()) continue;
        values.insert(std::move(value));
    }
    return joined(values);
}
}  // namespace

bool NetworkGroup::isMultiBSSID() const { return accessPoints.size() > 1; }

int NetworkGroup::bestSignal() const {
    int best = -100;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        // The first member replaces the start value instead of competing with it, so a lone member
        // at -104 yields -104 and not -100.
        best = i == 0 ? accessPoints[i].signal : std::max(best, accessPoints[i].signal);
    }
    return best;
}

std::string NetworkGroup::displayBSSID() const {
    if (accessPoints.size() > 1) return "<Multiple values>";
    return accessPoints.empty() ? std::string() : accessPoints.front().bssid;
}

std::string NetworkGroup::displayVendor() const {
    return distinctSorted(accessPoints, [](const WiFiAccessPoint& ap) { return ap.vendor; });
}

std::string NetworkGroup::displayChannels() const {
    // Collected as numbers so that they sort by value: 36, 6 and 11 give "6, 11, 36", where text
    // order would give "11, 36, 6".
    std::set<int> channels;
    for (const auto& ap : accessPoints) channels.insert(ap.channel);
    std::vector<std::string> texts;
    for (int channel : channels) texts.push_back(formatInt(channel));
    return joined(texts);
}

std::string NetworkGroup::displayWidths() const {
    return distinctSorted(accessPoints, [](const WiFiAccessPoint& ap) { return rawValue(ap.width); });
}

std::string NetworkGroup::displayBands() const {
    return distinctSorted(accessPoints, [](const WiFiAccessPoint& ap) { return rawValue(ap.band); });
}

std::string NetworkGroup::displayModes() const {
    return distinctSorted(accessPoints, [](const WiFiAccessPoint& ap) { return ap.mode; }, true);
}

bool NetworkGroup::isSecure() const {
    // The qualified name is needed because the member function isSecure hides the free function
    // that judges a single security value.
    return std::all_of(accessPoints.begin(), accessPoints.end(),
                       [](const WiFiAccessPoint& ap) { return orvanescope::isSecure(ap.security); });
}

std::string NetworkGroup::securityDisplay() const {
    return distinctSorted(accessPoints, [](const WiFiAccessPoint& ap) { return rawValue(ap.security); });
}

WiFiGeneration NetworkGroup::generation() const {
    // Listed newest first, so the first candidate that any member has is the answer: members with
    // wifi5 and wifi6 give wifi6. A new generation must be added at its place in this order, or
    // groups having it fall through to an older one or to unknown.
    for (auto candidate : {WiFiGeneration::wifi7, WiFiGeneration::wifi6e, WiFiGeneration::wifi6,
                           WiFiGeneration::wifi5, WiFiGeneration::wifi4}) {
        if (std::any_of(accessPoints.begin(), accessPoints.end(),
                        [&](const WiFiAccessPoint& ap) { return ap.generation == candidate; })) {
            return candidate;
        }
    }
    return WiFiGeneration::unknown;
}

std::string NetworkGroup::colorHex() const {
    return accessPoints.empty() ? std::string("#30D158") : accessPoints.front().colorHex;
}

double NetworkGroup::bestMaxRate() const {
    double best = 0;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        best = i == 0 ? accessPoints[i].maxRate : std::max(best, accessPoints[i].maxRate);
    }
    return best;
}

int NetworkGroup::bestSNR() const {
    int best = 0;
    for (std::size_t i = 0; i < accessPoints.size(); ++i) {
        // Seeding from the first member keeps negative results: -5 and -3 give -3, while a start
        // at 0 would hide both.
        best = i == 0 ? accessPoints[i].snr() : std::max(best, accessPoints[i].snr());
    }
    return best;
}

std::optional<int> NetworkGroup::avgUtilization() const {
    long long sum = 0;
    long long count = 0;
    for (const auto& ap : accessPoints) {
        // Members that report nothing count neither in the sum nor in the divisor: 40, 51 and one
        // without a value give 91 / 2 = 45.
        if (ap.utilization) {
            sum += *ap.utilization;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return static_cast<int>(sum / count);  // integer division truncates toward zero
}

std::optional<int> NetworkGroup::totalStations() const {
    // Stays empty until a member reports, which keeps "nobody reported" apart from a reported
    // total of 0.
    std::optional<long long> total;
    for (const auto& ap : accessPoints) {
        if (ap.stations) total = total.value_or(0) + *ap.stations;
    }
    if (!total) return std::nullopt;
    return static_cast<int>(*total);
}

std::string NetworkGroup::displayCountry() const {
    std::string text = distinctSorted(accessPoints, [](const WiFiAccessPoint& ap) { return ap.countryCode; }, true);
    return text.empty() ? std::string(kEmDash) : text;
}

std::string NetworkGroup::displayBeacon() const {
    // An interval of zero or less is shown as a dash, like a group without members.
    if (accessPoints.empty() || accessPoints.front().beaconInterval <= 0) return kEmDash;
    // Beacon intervals are counted in 802.11 time units of 1024 microseconds, so 100 units are
    // 102.4 ms, shown as "102 ms".
    return formatFixed(accessPoints.front().beaconInterval * 1.024, 0) + " ms";
}

}  // namespace orvanescope
