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

#include "core/wifi/WiFiPlatform.hpp"
#include "platform/linux/Nl80211Messages.hpp"

namespace orvanescope::nl80211 {

// The station interface a pass reads: an associated one first, then one that
// is up, then any. Among equals the one read last time (`previousIndex`),
// then the oldest (lowest index), so the kernel's listing order, newest
// first, never decides. An interface whose radio is switched off (rfkill)
// counts as none.
struct StationChoice {
    std::optional<InterfaceReply> interface;  // none without a station interface on a radio that is on
    bool radioOff = false;                    // none, though there are station interfaces: their radios are off
};
StationChoice chooseStationInterface(const std::vector<InterfaceReply>& interfaces,
                                     const std::function<bool(const InterfaceReply&)>& isUp,
                                     const std::function<bool(const InterfaceReply&)>& radioIsOff,
                                     std::optional<std::uint32_t> previousIndex);

// What the kernel's answer to a scan trigger (0 or a negative error number)
// means for the pass. A refusal of permission (EPERM, EACCES) hands over to
// `askSystem` (NetworkManager in the application): scansNotPermitted unless
// it takes the request. EBUSY, another interface of the radio scanning, is
// as good as a scan of ours. Any other error is said as it stands, without
// asking: the system's scan would meet it too. The kernel checks permission
// before the interface, so a refusal of permission on an interface that
// `interfaceIsUp` finds down is interfaceDown, as it would be with the
// permission, and the system is not asked (it cannot scan there either).
WiFiInterface::ScanTrigger scanTriggerOutcome(int error, const std::function<bool()>& askSystem,
                                              const std::function<bool()>& interfaceIsUp = {});

// The station reply of the access point `associated` stands for: the one
// listed under its BSSID, else under its multi-link address (the kernel keys
// a Wi-Fi 7 multi-link station by it, not by the link's BSSID), else the only
// one listed.
std::optional<StationReply> chooseStation(const std::vector<StationReply>& stations, const ScanEntry& associated);

// Whether an nl80211 "scan" multicast event ends the scan that a pass waits
// for: new results or an abort on the radio `wiphy`, whichever of its
// interfaces scanned (a scan and its cache belong to the radio). Without a
// radio index, only events of the interface `interfaceIndex` count.
bool endsScanOf(std::uint8_t command, netlink::Bytes attributes, std::uint32_t interfaceIndex,
                std::optional<std::uint32_t> wiphy);

// One access point to report: the chosen kernel entry, the name bytes of
// another entry of its BSSID when the chosen one shows no name (empty: none),
// and for the associated access point the station's live signal, which
// stands in for the entry's own.
struct Sighting {
    ScanEntry entry;
    std::vector<std::uint8_t> knownName;
    std::optional<int> liveSignal;  // dBm
};

// The platform record of a sighting: the entry's, with the name and the live
// signal that stand in for its own. No value on a band the record has no
// place for.
std::optional<PlatformNetwork> toPlatformNetwork(const Sighting& sighting, const std::vector<SurveyEntry>& surveys);

// CLOCK_BOOTTIME readings of one pass, in nanoseconds.
struct PassClock {
    std::int64_t passStart = 0;    // before the pass asked for a scan
    std::int64_t dumpStarted = 0;  // before it asked for the results
    std::int64_t dumped = 0;       // after it read them
};

// The kernel keeps a scan entry for some 30 s after it last heard the access
// point, and keys entries by BSSID, SSID and channel. Each entry carries two
// stamps of when it was heard, its boot time and its age in milliseconds,
// and each is a lower bound: the kernel refreshes one without the other (the
// age of an entry on the station's own channel moves with every beacon, its
// boot time stays at the first sighting), so the later one is the truth.
//
// This log makes a kernel entry a sighting once: per BSSID it reports the
// entries of one dump as one access point only when the kernel certainly
// heard it after the sighting reported last time, and never when that was
// longer than `maximumAge` before the pass began. The access point the
// interface is associated with is reported on every pass that has a live
// reading of it (`linkSignal`, the station's signal): the link hears it all
// the time, though the kernel refreshes its entry only now and then.
class SightingLog {
public:
    explicit SightingLog(std::chrono::nanoseconds maximumAge) : maximumAge_(maximumAge) {}

    // One access point per BSSID, in the order the dump first lists it. Of
    // the entries of one BSSID the associated one is chosen, else the one
    // heard last, else one that carries a name; when the chosen one shows no
    // name, the name of another (however old) stands in. Reading another
    // interface than last time starts the log afresh.
    std::vector<Sighting> select(std::uint32_t interfaceIndex, const std::vector<ScanEntry>& dump, PassClock clock,
                                 std::optional<int> linkSignal = std::nullopt);

private:
    // When the kernel heard an entry last, as far as its stamps tell: no
    // earlier than `earliest`, no later than `latest`. An age in milliseconds
    // counted from jiffies, read at some moment of the dump, leaves a span.
    struct Heard {
        std::int64_t earliest = 0;
        std::int64_t latest = 0;
    };
    static std::optional<Heard> heard(const ScanEntry& entry, PassClock clock);

    std::chrono::nanoseconds maximumAge_;
    std::optional<std::uint32_t> interfaceIndex_;
    std::map<MacAddress, Heard> reported_;
};

}  // namespace orvanescope::nl80211
