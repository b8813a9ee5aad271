#pragma once
// A file to be written: its name in the output folder and its bytes.

#include <filesystem>
#include <string>
#include <vector>

#include "library/data_cycle.h"

namespace vx::nav {

struct OutputFile {
  std::string name_;
  std::string bytes_;
};

// Replaces the library in the folder as one set: every file is written and
// synced under a temporary name first, then all are renamed into place, and
// the data-cycle file, holding each file's size and checksum, is written
// last the same way; the folder is synced after each step. A run that fails
// before the renames leaves the old library as it was; one killed during
// them leaves files that do not match the data-cycle file, which the
// programs refuse. Temporary files a killed run left behind are removed.
// Creates the folder.
bool WriteLibrarySet(const std::filesystem::path& folder, const std::vector<OutputFile>& files,
                     library::DataCycle cycle, std::string& error);

}  // namespace vx::nav
