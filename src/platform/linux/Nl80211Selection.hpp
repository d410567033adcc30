#pragma once
// The choices the Wi-Fi client makes among what the kernel lists: which
// station interface a pass reads, which station reply is its link's access
// point, and which kernel scan entries are new sightings to report. Pure, so
// each rule is tested on decoded replies without a socket.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/linux/Nl80211Messages.hpp"

namespace orvanescope::nl80211 {

// The station interface a pass reads: an associated one first, then one that
// is up, then any. Among equals the one read last time (`previousIndex`),
// then the oldest (lowest index), so the kernel's listing order, newest
// first, never decides. None without a station interface.
std::optional<InterfaceReply> chooseStationInterface(const std::vector<InterfaceReply>& interfaces,
                                                     const std::function<bool(const InterfaceReply&)>& isUp,
                                                     std::optional<std::uint32_t> previousIndex);

// The station reply of the access point `associated` stands for: the one
// listed under its BSSID, else under its multi-link address (the kernel keys
// a Wi-Fi 7 multi-link station by it, not by the link's BSSID), else the only
// one listed.
std::optional<StationReply> chooseStation(const std::vector<StationReply>& stations, const ScanEntry& associated);

// One access point to report: the chosen kernel entry, and the name bytes of
// another entry of its BSSID when the chosen one shows no name (empty: none).
struct Sighting {
    ScanEntry entry;
    std::vector<std::uint8_t> knownName;
};

// CLOCK_BOOTTIME readings of one pass, in nanoseconds.
struct PassClock {
    std::int64_t passStart = 0;  // before the pass asked for a scan
    std::int64_t dumped = 0;     // after it read the results
};

// The kernel keeps a scan entry for some 30 s after it last heard the access
// point, and keys entries by BSSID, SSID and channel. This log makes a kernel
// entry a sighting once: per BSSID it reports the entries of one dump as one
// access point only when the kernel heard it after the sighting reported last
// time, and never when that was longer than `maximumAge` before the pass
// began. The entry the interface is associated with is reported every pass:
// its link is heard for as long as it lasts, though the kernel refreshes the
// entry only on a scan or a change of the beacon.
class SightingLog {
public:
    explicit SightingLog(std::chrono::nanoseconds maximumAge) : maximumAge_(maximumAge) {}

    // One access point per BSSID, in the order the dump first lists it. Of
    // the entries of one BSSID the associated one is chosen, else the one
    // heard last, else one that carries a name; when the chosen one shows no
    // name, the name of another (however old) stands in. Reading another
    // interface than last time starts the log afresh.
    std::vector<Sighting> select(std::uint32_t interfaceIndex, const std::vector<ScanEntry>& dump, PassClock clock);

private:
    struct Heard {
        std::int64_t at = 0;
        bool exact = true;  // from the kernel's boot-time stamp, not its age in ms
    };
    static std::optional<Heard> heard(const ScanEntry& entry, PassClock clock);

    std::chrono::nanoseconds maximumAge_;
    std::optional<std::uint32_t> interfaceIndex_;
    std::map<MacAddress, Heard> reported_;
};

}  // namespace orvanescope::nl80211
