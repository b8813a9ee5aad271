#include "pc/host/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "pc/host/host_file.h"
#include "pc/host/process.h"

namespace pc::host {

namespace {

constexpr char kOwnName[] = "flightplanner";

// $HOME, or the password database's home when it is not set.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

// Below an XDG base folder: the variable when it holds an absolute path
// (the standard says to ignore a relative one), else the home's default.
Chosen BelowXdgFolder(const char* variable, const std::string& home_default,
                      const std::string& below) {
  if (const char* value = std::getenv(variable); value && value[0] == '/')
    return {value + below, std::string("$") + variable + below};
  return {HomeFolder() + "/" + home_default + below,
          "~/" + home_default + below + " ($" + variable + " not set)"};
}

}  // namespace

Chosen UserDataFolder() {
  return BelowXdgFolder("XDG_DATA_HOME", ".local/share", std::string("/") + kOwnName);
}

Chosen UserConfigFile() {
  return BelowXdgFolder("XDG_CONFIG_HOME", ".config", std::string("/") + kOwnName + "/vx.ini");
}

Chosen InstalledLibraryFolder() {
  std::string own = OwnFolder();
  size_t slash = own.rfind('/');
  if (slash == std::string::npos) return {"", "no library installed beside the program"};
  std::string folder = own.substr(0, slash) + "/share/" + kOwnName + "/data";
  if (!IsDirectory(folder)) return {"", "no library installed beside the program"};
  return {folder, "the library installed with the program (../share/flightplanner/data)"};
}

std::string ExpandHome(const std::string& path) {
  for (const char* prefix : {"~", "${HOME}", "$HOME"}) {
    std::string p = prefix;
    if (path.compare(0, p.size(), p) != 0) continue;
    if (path.size() == p.size() || path[p.size()] == '/')
      return HomeFolder() + path.substr(p.size());
  }
  return path;
}

std::string WorkingFolder() {
  char buffer[4096];
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

bool MakeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  if (IsDirectory(path)) return true;
  errno = ENOTDIR;
  return false;
}

}  // namespace pc::host
