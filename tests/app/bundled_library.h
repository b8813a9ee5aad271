#pragma once
#include <filesystem>
#include <string>

#include "support/test_machine.h"

namespace app_testing {

// A working folder as run.sh makes it: vx.ini maps D: to the bundled library
// (with more settings after it, if given), and the VOR and user waypoint
// files, which the programs read from the working folder, are copied in.
inline void UseBundledLibrary(const testing_support::TempDir& dir,
                              const std::string& more_settings = "") {
  const std::filesystem::path data = VX_DATA_DIR;
  dir.Write("vx.ini", "[drives]\nD = " + data.string() + "\n" + more_settings);
  for (const char* file : {"vxvrnd.dat", "vxurnd.dat"})
    std::filesystem::copy_file(data / file, dir.path() / file);
}

}  // namespace app_testing
