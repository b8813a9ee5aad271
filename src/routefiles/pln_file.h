#pragma once
#include <string>
#include <string_view>

#include "routefiles/flight_plan.h"

namespace routefiles {

// Microsoft Flight Simulator plans (.pln, SimBase XML): departure and
// destination in the header, then an ATCWaypoint for each point with its
// type, position ("N47° 26' 59.60\",W122° 18' 42.40\",+000000.00"), the
// airway that leads to it and its identifier.
std::string WritePln(const route::Route& plan);
// Reads these and the plans the simulator's EFB saves, whose points but the
// user's carry only ATCWaypointType and ICAO (ICAORegion, ICAOIdent), and
// whose airports stand only in DepartureID and DestinationID: such a point
// comes without a position (has_position false).
PlanRead ReadPln(std::string_view text);

}  // namespace routefiles
