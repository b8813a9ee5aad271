#pragma once
#include <array>
#include <string>
#include <string_view>

#include "loran/loran_tables.h"

namespace loran {

// The commands the Long Ranger takes, each ending in CR.
inline constexpr char kCommandEnd = '\r';

// "SDSPL," latitude, hemisphere, longitude, hemisphere, number: 31
// characters. Returns the error text ("Bad latitude", "Bad longitude",
// "Bad waypoint number" and the number), empty when the command was built.
// The latitude is checked first, then the longitude, then the number.
std::string WaypointCommand(int number, std::string_view latitude, std::string_view longitude,
                            std::string& command);

// The receiver numbers of one route's positions 1..9 (element 0 unused);
// a position that is empty holds 0 in filled.
struct RoutePlaces {
  std::array<bool, kPositions + 1> filled{};
  std::array<int, kPositions + 1> number{};
};

// "SDSRT," the route digit and nine two-digit numbers: the filled places
// packed to the front, ",00" for every place left: 35 characters.
std::string RouteCommand(int route, const RoutePlaces& places);

// "SDSEM," and the number of waypoint-range points in two digits.
std::string EndCommand(int waypoint_range_count);

// The last two characters of "0" and the digits of n.
std::string TwoDigits(int n);

}  // namespace loran
