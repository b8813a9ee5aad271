#pragma once
// apt.dat: airport header rows (1 land, 16 seaplane base, 17 heliport) and the
// runway rows under them (100 land, 101 water, 102 helipad). The position of
// an airport is the mean of its runway end points.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

bool ReadAirports(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
                  std::string& error, const ReadProgress& progress);

}  // namespace vx::nav
