#pragma once
// nav.dat: VORs (row code 3) and NDBs (2); DME rows (12, 13) only tell which
// VORs have DME.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

// Rows it cannot read are counted in unreadable_rows, not fatal.
bool ReadNav(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
             std::string& error, const ReadProgress& progress);

}  // namespace vx::nav
