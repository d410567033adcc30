#pragma once
// What the live scan could do in a pass, as the status bar tells it.

namespace orvanescope {

enum class LiveScanStatus {
    active,             // a scan was triggered, or asked for and accepted
    scansNotPermitted,  // none could be: the list holds what other programs' scans leave behind
    radioOff,           // every Wi-Fi radio is switched off (rfkill)
    noInterface,
};

}  // namespace orvanescope
