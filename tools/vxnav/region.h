#pragma once
// First stage after reading: what lies in the chosen box.

#include <vector>

#include "geo.h"
#include "source_data.h"

namespace vx::nav {

// Indexes into the SourceData lists, ascending.
struct Region {
  std::vector<int> vors_;
  std::vector<int> ndbs_;
  std::vector<int> fixes_;
  std::vector<int> airports_;  // open airports with a position
  std::vector<int> segments_;  // naming a Victor or Jet airway, an end in the box
  int closed_airports_ = 0;
  int airports_without_position_ = 0;
};

Region SelectRegion(const SourceData& data, const GeoBox& box);

bool NamesImportedAirway(const SourceAirwaySegment& segment);

}  // namespace vx::nav
