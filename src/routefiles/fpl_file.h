#pragma once
#include <string>
#include <string_view>

#include "routefiles/flight_plan.h"

namespace routefiles {

// Garmin flight plans (.fpl, route::Route v1 XML of Garmin's avionics and
// apps): a waypoint table, each point once (identifier, type, country code,
// lat, lon, comment), then the route naming them in order by identifier,
// type and country code: one identifier may stand in two regions.
std::string WriteFpl(const route::Route& plan);
PlanRead ReadFpl(std::string_view text);

}  // namespace routefiles
