#pragma once
// Starting without a usable display ends with one line and a non-zero status
// instead of Qt's abort.

#include <optional>
#include <string>

namespace orvanescope {

// The line to show when no display can be reached from this environment
// (no platform chosen, neither DISPLAY nor WAYLAND_DISPLAY set); none otherwise.
std::optional<std::string> missingDisplayMessage();

// While alive, Qt's messages are held back; a fatal one (the display named in
// the environment cannot be opened) prints `failureLine` and exits with status 1.
// On destruction the held messages go to Qt's usual output.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace orvanescope
