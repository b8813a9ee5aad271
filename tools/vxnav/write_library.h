#pragma once
// The library files: VORs, their names, waypoints, user waypoints (none),
// intersections, the regions of them all, and the data disk #3 marker.

#include <vector>

#include "fit_waypoints.h"
#include "numbering.h"
#include "output_file.h"
#include "source_data.h"

namespace vx::nav {

std::vector<OutputFile> LibraryFiles(const SourceData& data, const Numbering& numbering,
                                     const std::vector<WaypointPick>& waypoints);

}  // namespace vx::nav
