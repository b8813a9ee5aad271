#include "navlog/planned_flight.h"

namespace navlog {

// The settings hold no altitude nor departure time yet.
std::optional<int> LegCruiseAltitude(const NavlogSettings&, int) { return std::nullopt; }

std::optional<int> DepartureMinuteUtc(const NavlogSettings&) { return std::nullopt; }

}  // namespace navlog
