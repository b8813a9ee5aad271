#pragma once
#include <string>

namespace navlog {

// A point of the route as the worksheet's rows give it.
struct RoutePoint {
  std::string name;
  double latitude = 0;    // north positive
  double longitude = 0;   // west positive, as the library keeps it
  int navaid = 0;         // library number (VOR, intersection 6001..9999), 0 for none
  std::string ident;      // "KSEA", "SEA", "MCKEN"; the name when it has none
  std::string frequency;  // "116.80" (VOR, MHz), "396" (NDB, kHz); empty for none
};

// A point as a leg's own settings remember it: by library number and the
// name the row shows, so that a leg keeps its settings while its two points
// stay in the route, whatever its number becomes.
struct LegEnd {
  int navaid = 0;
  std::string name;
  bool operator==(const LegEnd&) const = default;
};

inline LegEnd EndOf(const RoutePoint& p) { return {p.navaid, p.name}; }

}  // namespace navlog
