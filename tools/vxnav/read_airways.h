#pragma once
// awy.dat: airway segments. Version 640 gives each end by name and
// position; 1100 by identifier, ICAO region and kind (11 fix, 2 NDB, 3 VHF
// navaid) and adds the direction a segment may be flown in.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

bool ReadAirways(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
                 std::string& error, Workers& workers, const ReadProgress& progress);

}  // namespace vx::nav
