#pragma once
// fix.dat: named fixes. Version 600: "latitude longitude name"; 1101 and
// 1200 add the terminal area ("ENRT" for an enroute fix), the ICAO region,
// the waypoint type and (1200) a spoken name.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

bool ReadFixes(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
               std::string& error, Workers& workers, const ReadProgress& progress);

}  // namespace vx::nav
