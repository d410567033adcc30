#pragma once

#include <chrono>

namespace orvanescope {

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;
using Seconds = std::chrono::duration<double>;

}  // namespace orvanescope
