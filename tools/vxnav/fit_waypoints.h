#pragma once
// Fills the waypoint file: airports, "/N" NDBs, "/V" VORs, "/O" other points.

#include <vector>

#include "airway_network.h"
#include "region.h"
#include "source_data.h"

namespace vx::nav {

enum class PickKind { kAirport, kNdb, kVor, kFix };

struct WaypointPick {
  PickKind kind_ = PickKind::kAirport;
  int index_ = 0;  // into the SourceData list of that kind
};

struct WaypointQuotas {
  int capacity_ = 0;
  int max_airports_ = 0;  // room airports take before the other kinds
  int max_ndbs_ = 0;      // room NDBs take before "/V" and "/O"
};

// In numbering order: airports by importance (land airports before seaplane
// bases before heliports, then those with a public identifier - 3 characters
// or a 4-letter ICAO code - then longest runway, then most runways), NDBs
// (those on an imported airway first, then greater range), the VORs that
// did not fit the VOR file, then other points (the fixes not taken as
// intersections, best first). Each kind first takes up to its quota of the
// room left; room still left at the end goes to more airports, then more NDBs.
std::vector<WaypointPick> FitWaypoints(const SourceData& data, const Region& region,
                                       const AirwayNetwork& network,
                                       const std::vector<int>& vor_overflow,
                                       const std::vector<int>& fixes_left_over,
                                       const WaypointQuotas& quotas);

}  // namespace vx::nav
