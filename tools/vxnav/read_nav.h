#pragma once
// nav.dat: VORs (row code 3) and NDBs (2); DME rows (12, 13) only tell which
// VORs have DME. Versions 810, 1100, 1150 and 1200: the later ones put the
// terminal area and the ICAO region between the identifier and the name.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

// Rows it cannot read are counted in the tally, not fatal here.
bool ReadNav(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
             std::string& error, Workers& workers, const ReadProgress& progress);

}  // namespace vx::nav
