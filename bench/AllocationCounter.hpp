#pragma once
// Heap allocations made by the calling thread, counted by the benchmark program's replacement of the
// global allocation functions (AllocationCounter.cpp).

#include <cstdint>

namespace orvanescope::bench {

// Every operator new of this thread so far.
std::uint64_t allocationsOfThisThread();

}  // namespace orvanescope::bench
