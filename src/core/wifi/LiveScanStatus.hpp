#pragma once
// What the live scan could do in a pass, as the status bar tells it.

namespace orvanescope {

// While no scan can be had, the list holds what other programs' scans leave behind.
enum class LiveScanStatus {
    active,             // a scan was triggered, or asked for and accepted
    scansNotPermitted,  // the system refused this process the permission to scan
    interfaceDown,      // the interface is down, so it cannot scan
    scanFailed,         // the scan was refused for another reason, which comes with it
    radioOff,           // every Wi-Fi radio is switched off (rfkill)
    noInterface,
};

}  // namespace orvanescope
