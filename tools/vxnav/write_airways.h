#pragma once
// The four airway files: index and data for the Victor airways and for the
// Jet routes, one entry for every VOR number in use.

#include <string>
#include <vector>

#include "airway_links.h"
#include "numbering.h"
#include "output_file.h"

namespace vx::nav {

struct AirwayWriteStats {
  int victor_lines_ = 0;
  int jet_entries_ = 0;
  int unnumbered_fixes_ = 0;  // fixes passed but not numbered (capacity)
};

// False (with error) when a data file grows past what an index record can
// address, or a link holds a number that is not writable.
bool AirwayFiles(const LinkSet& links, const Numbering& numbering, std::vector<OutputFile>& files,
                 AirwayWriteStats& stats, std::string& error);

}  // namespace vx::nav
