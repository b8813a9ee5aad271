#pragma once
#include <string>
#include <string_view>

#include "routefiles/flight_plan.h"

namespace routefiles {

// X-Plane 11 and 12 flight plans (.fms, version 1100): a header of ADEP or
// DEP, ADES or DES and NUMENR, then one row a point: type code, identifier,
// the airway to it (DRCT direct, ADEP and ADES at the airports), altitude in
// feet, latitude, longitude.
std::string WriteFms(const FlightPlan& plan);
PlanRead ReadFms(std::string_view text);

}  // namespace routefiles
