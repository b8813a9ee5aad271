#pragma once
// The airway formats that name their ends (identifier, ICAO region, kind)
// give no positions: each end is looked up in the nav or fix data once every
// file is read. Ends are matched exactly, never by a guess: points with one
// identifier in two regions stay two points.

#include <string>
#include <vector>

#include "source_data.h"

namespace vx::nav {

// Sets the position of every named end. A segment with an end that names no
// point is removed from data.segments_, counted in without_ends, and the
// first few such ends go to missing ("ABCDE K2 fix").
void PlaceAirwayEnds(SourceData& data, int& without_ends, std::vector<std::string>& missing);

}  // namespace vx::nav
