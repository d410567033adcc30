#pragma once
// The count lists of the sidebar, always over the whole current list.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/UnicodeText.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

struct NamedCount {
    std::string name;
    int count = 0;

    const std::string& id() const { return name; }
    friend bool operator==(const NamedCount&, const NamedCount&) = default;
};

struct ChannelCount {
    int channel = 0;
    int count = 0;

    int id() const { return channel; }
    friend bool operator==(const ChannelCount&, const ChannelCount&) = default;
};

// The collation keys of the texts one count ordered, kept for the next count over the same kind of text:
// a list that changed little since asks the collator only for its new texts. It holds the keys of the
// latest count's texts alone. `order` must outlive it.
class SortKeyCache {
public:
    explicit SortKeyCache(const LocalizedStandardOrder& order = LocalizedStandardOrder::userDefault())
        : order_(&order) {}

    // The keys of `texts` (distinct and ascending in byte order), in their order; the keys of any other
    // text are dropped. The pointers stay valid until the next call.
    std::vector<const std::string*> keysOf(std::span<const std::string_view> texts);

private:
    struct Entry {
        std::string text;
        std::string key;
    };
    const LocalizedStandardOrder* order_;
    std::vector<Entry> entries_;  // ascending by text
};

// Access points per display name: most first, equal counts in `order`.
std::vector<NamedCount> sidebarNetworkNamesWithCounts(
    std::span<const WiFiAccessPoint> accessPoints,
    const LocalizedStandardOrder& order = LocalizedStandardOrder::userDefault());
std::vector<NamedCount> sidebarNetworkNamesWithCounts(std::span<const WiFiAccessPoint> accessPoints,
                                                      SortKeyCache& keys);

// Access points per PHY mode text (the empty text included): as the names.
std::vector<NamedCount> sidebarModesWithCounts(
    std::span<const WiFiAccessPoint> accessPoints,
    const LocalizedStandardOrder& order = LocalizedStandardOrder::userDefault());
std::vector<NamedCount> sidebarModesWithCounts(std::span<const WiFiAccessPoint> accessPoints, SortKeyCache& keys);

// Access points per channel number, all bands together, channels ascending.
std::vector<ChannelCount> sidebarChannelsWithCounts(std::span<const WiFiAccessPoint> accessPoints);

}  // namespace orvanescope
