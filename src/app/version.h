#pragma once
#include <string>

namespace app {

// What --version prints: "vxrt (flightplanner) 1.0.0" and, where the build
// knew it, the commit it was built from.
std::string VersionText(const std::string& program);

// True when an argument is --version (for the tools, which have their own
// options otherwise).
bool AsksForVersion(int argc, char** argv);

}  // namespace app
