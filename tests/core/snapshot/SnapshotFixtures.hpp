/*
 * Builds the snapshots that the snapshot tests share, all stamped with one fixed time unless the
 * caller passes another. The complete snapshot is the empty one with its link fields, one row and
 * one finding filled in, so a change to the empty one shows up in both.
 */
#pragma once
// Small builders for snapshot tests.

#include <chrono>
#include <limits>
#include <string>

#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope::testing {

inline TimePoint march1st() {  // 2026-03-01T14:05:09Z
    using namespace std::chrono;
    // sys_days counts from midnight UTC, so the value does not depend on the machine's time zone.
    return TimePoint{sys_days{year{2026} / March / 1} + hours{14} + minutes{5} + seconds{9}};
}

// Signal and BSSID must be given; two calls with the same arguments build equal rows, so a test
// passes only what it wants to differ.
inline WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot row(std::string bssid, std::int64_t signal,
                                                            std::int64_t channel = 36, std::string band = "5 GHz",
                                                            std::string security = "WPA2 (PSK)",
                                                            std::string ssid = "Net") {
    WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot r;
    r.ssid = std::move(ssid);
    r.bssid = std::move(bssid);
    r.vendor = "Vendor";
    r.channel = channel;
    r.band = std::move(band);
    r.width = "20 MHz";
    r.signal = signal;
    // With the noise fixed, the ratio follows from the signal: -60 gives -60 + 95 = 35.
    r.noise = -95;
    // Saturated, for the rows at the 64-bit limits that the diff tests read.
    r.snr = signal > std::numeric_limits<std::int64_t>::max() - 95 ? std::numeric_limits<std::int64_t>::max()
                                                                    : signal + 95;
    r.security = std::move(security);
    r.standard = "Wi-Fi 6 (802.11ax)";
    return r;
}

inline WiFiEnvironmentSnapshot emptySnapshot(TimePoint at = march1st()) {
    WiFiEnvironmentSnapshot s;
    s.timestamp = at;
    s.interfaceName = "wlan0";
    return s;
}

// Every field set: the link fields, one row and one finding.
inline WiFiEnvironmentSnapshot completeSnapshot() {
    WiFiEnvironmentSnapshot s = emptySnapshot();
    s.scanCycles = 42;
    s.associatedSSID = "Home";
    s.associatedBSSID = "AA:BB:CC:00:00:01";
    s.currentChannel = 36;
    s.currentBand = "5 GHz";
    s.currentWidth = "80 MHz";
    s.currentSignal = -52;
    // Exactly representable in binary, so it prints as 866.5 and compares equal after a round
    // trip.
    s.currentTxRate = 866.5;
    s.currentStandard = "Wi-Fi 6 (802.11ax)";
    WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot r;
    r.ssid = "Home";
    r.bssid = "AA:BB:CC:00:00:01";
    r.vendor = "Apple";
    r.channel = 36;
    r.band = "5 GHz";
    r.width = "80 MHz";
    r.signal = -52;
    r.noise = -92;
    // Agrees with the two values above: -52 - (-92) = 40.
    r.snr = 40;
    r.security = "WPA3 (SAE)";
    r.standard = "Wi-Fi 6 (802.11ax)";
    r.isAssociated = true;
    r.notes = "Office";
    s.accessPoints.push_back(r);
    // The order is severity, title, message.
    s.issues.push_back({"WARNING", "Co-channel congestion", "3 networks share channel 36."});
    return s;
}

}  // namespace orvanescope::testing
