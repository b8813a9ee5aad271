#pragma once
// awy.dat: airway segments, "fix1 lat1 lon1 fix2 lat2 lon2 level base top names".

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

bool ReadAirways(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
                 std::string& error, const ReadProgress& progress);

}  // namespace vx::nav
