#pragma once
// The order every source's navaids are numbered in.

#include <vector>

#include "source_data.h"

namespace vx::nav {

// VORs and NDBs by identifier, then position, then name.
void SortNavaids(std::vector<SourceVor>& vors, std::vector<SourceNdb>& ndbs);

}  // namespace vx::nav
