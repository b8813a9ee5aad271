#pragma once
// Reads OurAirports' open data in a folder: airports.csv, with runways.csv
// and navaids.csv where present, into the source data. OurAirports has no
// fixes and no airways.

#include <filesystem>
#include <ostream>
#include <string>

#include "read_sources.h"

namespace vx::nav {

// Whether the folder holds OurAirports' airports.csv.
bool LooksLikeOurAirports(const std::filesystem::path& input);

// Adds an InputFile for each file read (version 0, no cycle: the data is
// updated daily). False with a message naming the file, line and cause.
bool ReadOurAirports(const std::filesystem::path& input, std::ostream& progress, SourceData& data,
                     ReadStats& stats, std::string& error);

}  // namespace vx::nav
