#pragma once
// fix.dat: named fixes, "latitude longitude name" per row.

#include <filesystem>
#include <string>

#include "source_data.h"
#include "text_lines.h"

namespace vx::nav {

bool ReadFixes(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
               std::string& error, const ReadProgress& progress);

}  // namespace vx::nav
