#pragma once
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int exit_code = -1;
  std::string out;  // standard output and error together
};

// Runs one of our programs (from the build's bin folder) in a folder, which
// is also its XDG data and config home (folder/.local/share, folder/.config).
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder);
// Where the build put the programs.
std::string BinFolder();

}  // namespace testing_support
