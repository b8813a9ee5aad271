#pragma once
// apt.dat: airports from their header rows, positions from their runways,
// or from the airport's own datum (1302 datum_lat / datum_lon) where
// versions 1100 and 1200 give one.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

bool ReadAirports(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
                  std::string& error, Workers& workers, const ReadProgress& progress);

}  // namespace vx::nav
