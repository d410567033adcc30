#pragma once
// The process's resident memory, from /proc/self/status.

#include <fstream>
#include <string>

namespace orvanescope::bench {

// A "Vm...:" line's value in kB (VmRSS: now, VmHWM: the peak so far); 0 when there is none.
inline double statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

inline double residentMiB() { return statusKiB("VmRSS") / 1024.0; }
inline double peakResidentMiB() { return statusKiB("VmHWM") / 1024.0; }

}  // namespace orvanescope::bench
