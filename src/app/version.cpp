#include "app/version.h"

#include "vx_commit.h"
#include "vx_version.h"

namespace app {

std::string VersionText(const std::string& program) {
  std::string text = program + " (flightplanner) " + VX_VERSION + "\n";
  if (*VX_COMMIT) text += std::string("built from commit ") + VX_COMMIT + "\n";
  return text;
}

bool AsksForVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--version") return true;
  return false;
}

}  // namespace app
