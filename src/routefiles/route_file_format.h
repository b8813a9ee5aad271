#pragma once
#include <cstdint>

namespace routefiles {

// No file of one route of 99 points comes near this size, whatever it
// carries beside the route: a larger one is refused before it is read, so
// that a huge file costs no memory.
inline constexpr uint64_t kLargestRouteFile = 16 * 1024 * 1024;

}  // namespace routefiles
