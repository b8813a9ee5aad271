#pragma once
// Finds and reads the four X-Plane files of the input folder.

#include <filesystem>
#include <ostream>
#include <string>

#include "progress_line.h"
#include "source_data.h"

namespace vx::nav {

struct ReadStats {
  int unreadable_nav_rows_ = 0;
  int unreadable_fix_rows_ = 0;
  int unreadable_airway_rows_ = 0;
  int unreadable_airport_rows_ = 0;
};

// False with a message naming the missing or broken file. A line, when
// given, shows the file being read and how far.
bool ReadSources(const std::filesystem::path& folder, std::ostream& progress, SourceData& data,
                 ReadStats& stats, std::string& error, ProgressLine* line = nullptr);

}  // namespace vx::nav
