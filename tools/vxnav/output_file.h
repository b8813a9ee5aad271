#pragma once
// A file to be written: its name in the output folder and its bytes.

#include <filesystem>
#include <string>
#include <vector>

namespace vx::nav {

struct OutputFile {
  std::string name_;
  std::string bytes_;
};

// Writes each file through a temporary name and a rename, so that a failed
// run never leaves a half-written library file behind. Creates the folder.
bool WriteOutputFiles(const std::filesystem::path& folder, const std::vector<OutputFile>& files,
                      std::string& error);

}  // namespace vx::nav
