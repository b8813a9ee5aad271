#pragma once
#include <string>
#include <string_view>

#include "routefiles/flight_plan.h"

namespace routefiles {

// X-Plane 11 and 12 flight plans (.fms, version 1100): the library's AIRAC
// cycle (CYCLE 1310), a header of ADEP or DEP, ADES or DES and NUMENR, then
// one row a point: type code, identifier, the airway to it (DRCT direct,
// ADEP and ADES at the airports), altitude in feet, latitude, longitude.
std::string WriteFms(const route::Route& plan);
// Reads version 1100 and the legacy version 3 of X-Plane 8 to 10 (which
// X-Plane 11 still loads): two lines of numbers after the version, then a
// row a point of type code, identifier, altitude, latitude, longitude, and
// no airways. A UTF-8 byte-order mark before the first line is passed over.
PlanRead ReadFms(std::string_view text);

// The four digits of CYCLE for a cycle as the data-cycle file has it:
// "1310" for "2013.10"; the bundled library's 1310 when it is unknown.
std::string FmsCycle(std::string_view cycle);

}  // namespace routefiles
