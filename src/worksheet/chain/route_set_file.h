#pragma once
#include <array>
#include <string_view>

#include "pc/machine.h"

namespace worksheet {

inline constexpr std::string_view kRouteSetFile = "vxazl.dat";
inline constexpr int kRouteSetPoints = 100;

// The library numbers that position p of the LORAN route set file holds for
// route points 1..100 (bytes 1..200 of record p, 16-bit little-endian). What
// is missing (no file, a record beyond the end or cut short, p outside 1..40)
// reads as 0, as the LORAN programmer counts it a free position.
std::array<int, kRouteSetPoints + 1> ReadRouteSetPoints(pc::Machine& machine, int position);

}  // namespace worksheet
