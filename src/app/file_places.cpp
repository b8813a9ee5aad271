#include "app/file_places.h"

#include <cerrno>
#include <cstring>

#include "pc/host/host_file.h"

namespace app {

namespace {

constexpr char kPlanningSettings[] = "vx.ini";
constexpr char kBlockName[] = "worksheet.blk";
// The worksheet reads these from its own folder (the DOS current folder);
// the rest of the library it reads from drive D:.
constexpr char kVorCopy[] = "vxvrnd.dat";
constexpr char kUserWaypointCopy[] = "vxurnd.dat";

// Copies a library file into the pilot's folder; when only_missing, a
// file already there stays as it is.
bool CopyIntoFolder(const std::string& from_folder, const std::string& to_folder,
                    const std::string& name, bool only_missing, std::string& error) {
  std::string to = to_folder + "/" + name;
  if (only_missing && pc::host::Exists(to)) return true;
  std::optional<std::string> bytes = pc::host::ReadWholeFile(from_folder + "/" + name);
  if (!bytes) return true;  // the library has none: the worksheet says what is missing
  if (pc::host::ReadWholeFile(to) == bytes) return true;
  if (pc::host::WriteFileAtomically(to, *bytes)) return true;
  error = "cannot copy " + name + " into " + to_folder + ": " + std::strerror(errno);
  return false;
}

}  // namespace

FilePlaces FindFilePlaces(const CommandLine& cl) {
  FilePlaces places;
  const bool planning_folder = pc::host::Exists(kPlanningSettings);
  if (cl.config_given) {
    places.config = {cl.config, "--config"};
    places.config_required = true;
  } else if (planning_folder) {
    places.config = {kPlanningSettings, "vx.ini in the working folder"};
  } else if (pc::host::Chosen user = pc::host::UserConfigFile(); pc::host::Exists(user.path)) {
    places.config = user;
  } else {
    places.config = {"", "none found (no vx.ini here, nor " + user.rule + "): built-in settings"};
  }
  places.per_user = !planning_folder;
  if (places.per_user) {
    places.pilot_folder = pc::host::UserDataFolder();
    places.pilot_folder.rule += " (no vx.ini in the working folder)";
  } else {
    places.pilot_folder = {".", "the working folder (it holds vx.ini)"};
  }
  if (cl.block_given)
    places.block = {cl.block, "--block"};
  else if (places.per_user)
    places.block = {places.pilot_folder.path + "/" + kBlockName, "in the pilot's folder"};
  else
    places.block = {kBlockName, "in the working folder"};
  places.library = pc::host::InstalledLibraryFolder();
  return places;
}

std::string HostFolder(const FilePlaces& places, const std::string& setting) {
  std::string path = pc::host::ExpandHome(setting);
  if (places.per_user && !path.empty() && path[0] != '/')
    return places.pilot_folder.path + "/" + path;
  return path;
}

pc::host::Chosen DriveChoice(const FilePlaces& places, const pc::Settings& settings, char letter) {
  std::string key = std::string("drives.") + letter;
  if (std::optional<std::string> value = settings.Get(key)) {
    std::string where = settings.Line(key) ? places.config.path : "--set";
    return {HostFolder(places, *value), key + " in " + where};
  }
  if (letter == 'C') return {places.pilot_folder.path, "the pilot's folder"};
  if (letter == 'D') return places.library;
  return {"", "not mapped"};
}

bool MakePilotFolder(const FilePlaces& places, std::string& error) {
  if (!places.per_user || pc::host::MakeFolders(places.pilot_folder.path)) return true;
  error =
      "cannot make the pilot's folder " + places.pilot_folder.path + ": " + std::strerror(errno);
  return false;
}

bool RefreshLibraryCopies(const FilePlaces& places, const std::string& library_folder,
                          std::string& error) {
  if (!places.per_user || library_folder.empty()) return true;
  const std::string& folder = places.pilot_folder.path;
  return CopyIntoFolder(library_folder, folder, kVorCopy, /*only_missing=*/false, error) &&
         CopyIntoFolder(library_folder, folder, kUserWaypointCopy, /*only_missing=*/true, error);
}

std::string FullPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::string cwd = pc::host::WorkingFolder();
  if (path.empty() || path == ".") return cwd;
  return cwd + "/" + (path.rfind("./", 0) == 0 ? path.substr(2) : path);
}

std::vector<PlaceLine> PlaceLines(const FilePlaces& places, const pc::Settings& settings) {
  auto line = [](const std::string& what, const std::string& path, const std::string& rule) {
    return PlaceLine{what, path.empty() ? "-" : path, rule};
  };
  auto full = [](const std::string& path) { return path.empty() ? path : FullPath(path); };
  std::vector<PlaceLine> lines{
      line("settings", full(places.config.path), places.config.rule),
      line("folder", full(places.pilot_folder.path), places.pilot_folder.rule),
      line("block", full(places.block.path), places.block.rule)};
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    pc::host::Chosen drive = DriveChoice(places, settings, letter);
    if (!drive.path.empty())
      lines.push_back(line(std::string("drive ") + letter + ":", full(drive.path), drive.rule));
  }
  return lines;
}

}  // namespace app
