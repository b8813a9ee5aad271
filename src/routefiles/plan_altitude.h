#pragma once
#include <cstddef>

#include "routefiles/flight_plan.h"

namespace routefiles {

// The altitude a plan file gives point i, feet: the cruise altitude of the
// leg that ends there (the first point: of the leg that leaves it), 0 where
// the route has none. Airports are left at 0: the files take their field
// elevation, which the route does not know.
int PointAltitude(const route::Route& plan, size_t i);

// The highest cruise altitude of any leg, 0 for none.
int CruiseAltitude(const route::Route& plan);

}  // namespace routefiles
