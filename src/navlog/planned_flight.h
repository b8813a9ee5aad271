#pragma once
#include <optional>

#include "navlog/navlog_settings.h"

namespace navlog {

// The leg's cruise altitude, feet; none when the pilot has not given one
// (the log then keeps the route's wind).
std::optional<int> LegCruiseAltitude(const NavlogSettings& settings, int leg);

// The departure time, minutes after midnight UTC on the flight's date;
// none when not given.
std::optional<int> DepartureMinuteUtc(const NavlogSettings& settings);

}  // namespace navlog
