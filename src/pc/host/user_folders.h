#pragma once
#include <string>

namespace pc::host {

// A folder or file the programs use, and the rule that chose it, for
// "vxrt where" and for messages.
struct Chosen {
  std::string path;
  std::string rule;
};

// The pilot's own folder when no planning folder is in use:
// $XDG_DATA_HOME/flightplanner, else ~/.local/share/flightplanner. Only
// named here; PreparePilotFolder makes it.
Chosen UserDataFolder();
// $XDG_CONFIG_HOME/flightplanner/vx.ini, else ~/.config/flightplanner/vx.ini.
Chosen UserConfigFile();
// The bundled library beside the program: PREFIX/share/flightplanner/data
// for PREFIX/bin/PROGRAM, found from the program's own place so that a
// moved installation still finds it (the build tree has the same shape).
// Empty path when there is none.
Chosen InstalledLibraryFolder();

// "~", "~/x", "$HOME", "$HOME/x" and "${HOME}/x" with the home folder put
// in; any other text as it is.
std::string ExpandHome(const std::string& path);

// The process's working folder in full ("." when it cannot be told).
std::string WorkingFolder();
// A folder and the folders above it, as mkdir -p; false with errno set.
bool MakeFolders(const std::string& path);

}  // namespace pc::host
