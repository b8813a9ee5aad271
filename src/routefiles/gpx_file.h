#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "routefiles/flight_plan.h"

namespace routefiles {

// GPX 1.1 as a route file (the XML codec is gpx/): the route as one rte,
// each point with its position, the name in name, the identifier in cmt,
// the leg that ends there in desc ("TC 187 MC 172 101.9 nm V23 MEA 5000")
// and its kind in type (common::GpxType).
std::string WriteGpx(const route::Route& plan);

// The first route of a file, or its first track, or its waypoints (source
// says which); a file of more than most_points points is refused before
// they are read (too_many says how many).
PlanRead ReadGpx(std::string_view text, size_t most_points = SIZE_MAX);

}  // namespace routefiles
