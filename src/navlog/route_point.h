#pragma once
#include <string>

#include "route/route.h"

namespace navlog {

// A point of the route the log is made for.
using RoutePoint = route::Point;

// A point as a leg's own settings remember it: by the name the row shows
// and its position, so that a leg keeps its settings while its two points
// stay in the route, whatever its number becomes.
struct LegEnd {
  std::string name;
  float latitude = 0, longitude = 0;  // as the library keeps positions: singles
  bool operator==(const LegEnd&) const = default;
};

inline LegEnd EndOf(const RoutePoint& p) {
  return {p.name, static_cast<float>(p.latitude), static_cast<float>(p.longitude)};
}

// "SEA", a point's identifier, or its name when it has none.
inline std::string LabelOf(const RoutePoint& p) { return p.ident.empty() ? p.name : p.ident; }

}  // namespace navlog
