#pragma once
#include <string>
#include <vector>

namespace routefiles {

// What a flight plan file says of one point.
enum class PointKind { kAirport, kVor, kNdb, kFix, kUser };

struct PlanPoint {
  std::string ident;  // KSEA, SEA, ALDER; for a user point a name the format can carry
  std::string name;   // the name a row shows, where the format has room for it
  PointKind kind = PointKind::kUser;
  double latitude = 0;   // decimal degrees, north positive
  double longitude = 0;  // east positive, as the files have it
  std::string airway;    // the airway that leads to this point ("V23"); empty: direct
  // The ICAO region ("K1", "FQ") that tells points of one identifier apart;
  // empty when unknown.
  std::string region;
  // False for a point a plan names only by identifier, kind and region
  // (the simulator's own plans): its latitude and longitude are 0 then.
  bool has_position = true;
  bool operator==(const PlanPoint&) const = default;
};

struct FlightPlan {
  std::vector<PlanPoint> points;
  // The AIRAC cycle of the library the plan is made with ("2013.10", as the
  // data-cycle file has it); empty when unknown.
  std::string cycle;
};

struct PlanRead {
  bool ok = false;
  FlightPlan plan;
  // When not ok: what is wrong, and the line it is on (0: no one line).
  std::string error;
  int line = 0;
};

inline PlanRead PlanRefused(std::string error, int line) {
  PlanRead read;
  read.error = std::move(error);
  read.line = line;
  return read;
}

}  // namespace routefiles
