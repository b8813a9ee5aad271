#pragma once
// Fits the region's VORs into the VOR file's capacity.

#include <vector>

#include "airway_network.h"
#include "region.h"
#include "source_data.h"

namespace vx::nav {

struct VorSelection {
  std::vector<int> library_;      // source indexes kept for the VOR file, ascending
  std::vector<int> overflow_;     // the rest, best first: candidates for "/V" waypoints
  std::vector<bool> in_library_;  // by source index
};

// capacity: how many VORs the VOR file may hold. When more lie in the
// region, VORs on an imported airway come first, then VORs with DME, then
// identifier order.
VorSelection FitVors(const SourceData& data, const Region& region, const AirwayNetwork& network,
                     int capacity);

}  // namespace vx::nav
