#pragma once
// Chooses the fixes that become numbered airway intersections.

#include <vector>

#include "airway_links.h"
#include "airway_network.h"
#include "region.h"

namespace vx::nav {

struct IntersectionSelection {
  std::vector<int> chosen_;     // source fix indexes, ascending (name order)
  std::vector<int> left_over_;  // the region's other fixes, best first
  int on_links_ = 0;            // fixes passed by the written Victor links
};

// Order of choice, until capacity: fixes passed by the Victor links (more
// distinct airways through the fix first, then more links, then name);
// then the region's other fixes on imported Victor airways; then the
// region's remaining fixes; each group in name order after the first.
IntersectionSelection FitIntersections(const Region& region, const AirwayNetwork& network,
                                       const LinkSet& links, int capacity);

}  // namespace vx::nav
