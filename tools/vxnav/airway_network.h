#pragma once
// The imported airways as graphs: every airway point is resolved to a VOR,
// fix or NDB of the data, and each Victor airway and Jet route keeps its own
// adjacency between those points.

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "airway_name.h"
#include "region.h"
#include "source_data.h"

namespace vx::nav {

enum class PointKind { kVor, kFix, kNdb };

struct PointRef {
  PointKind kind_ = PointKind::kFix;
  int index_ = 0;  // into the SourceData list of that kind
  auto operator<=>(const PointRef&) const = default;
};

struct AirwayEdge {
  int to_ = 0;          // node
  int base_level_ = 0;  // flight level of the segment's base
};

using AirwayGraph = std::map<int, std::vector<AirwayEdge>>;  // node -> edges

struct AirwayNetwork {
  std::vector<PointRef> nodes_;
  std::map<AirwayId, AirwayGraph> airways_;
  int segments_ = 0;                           // Victor or Jet segments touching the box
  int unresolved_segments_ = 0;                // of those, with an end found nowhere in the data
  std::vector<std::string> unresolved_names_;  // a few examples, for the report
};

// An airway point matches a navaid or fix of the same name this close.
inline constexpr double kAirwayPointToleranceNm = 5.0;

AirwayNetwork BuildAirwayNetwork(const SourceData& data, const Region& region);

// True when the point is a node of some imported airway of that kind.
std::vector<bool> VorsOnAirways(const AirwayNetwork& network, std::size_t vor_count);
std::vector<bool> NdbsOnAirways(const AirwayNetwork& network, std::size_t ndb_count);

}  // namespace vx::nav
