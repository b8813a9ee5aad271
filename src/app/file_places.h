#pragma once
#include <string>
#include <vector>

#include "app/command_line.h"
#include "pc/host/user_folders.h"
#include "pc/settings.h"

namespace app {

// Where a program's files are, each with the rule that chose it. A working
// folder that holds vx.ini is a planning folder: everything is there, as
// named. Anywhere else the pilot's own files (the block, the user
// waypoints, the LORAN route sets, the worksheet's copies of library files)
// live in the per-user folder, never in whatever folder the shell is in.
struct FilePlaces {
  pc::host::Chosen config;       // empty path: no file, the built-in settings
  bool config_required = false;  // --config: a file that cannot be read ends the run
  bool per_user = false;         // the per-user folder is the pilot's folder
  pc::host::Chosen pilot_folder{".", "the working folder"};  // C: and the DOS current folder
  pc::host::Chosen block{"worksheet.blk", "the working folder"};
  pc::host::Chosen library;  // drive D: when the settings map it to nothing
};

// The places for a command line, looked for in the working folder and the
// environment. Nothing is made or read here.
FilePlaces FindFilePlaces(const CommandLine& cl);

// A folder setting as the host takes it: "~" and "$HOME" put in, and in the
// per-user folder's place a relative path taken from that folder.
std::string HostFolder(const FilePlaces& places, const std::string& setting);

// The host folder of a drive letter: drives.X when set, else C: the
// pilot's folder and D: the installed library; empty for none.
pc::host::Chosen DriveChoice(const FilePlaces& places, const pc::Settings& settings, char letter);

// Makes the per-user folder on first use (before the block's lock is taken
// there). False with a message when it cannot be made.
bool MakePilotFolder(const FilePlaces& places, std::string& error);
// Puts the library's copies in the per-user folder that the worksheet reads
// from its own folder: the VOR file follows the library (a stale copy would
// mix two libraries), the user waypoint file is the pilot's own and is
// copied only when missing.
bool RefreshLibraryCopies(const FilePlaces& places, const std::string& library_folder,
                          std::string& error);

// A host path in full: a relative one from the process's working folder.
std::string FullPath(const std::string& path);

// For "vxrt where": the settings file, the pilot's folder, the block and
// each mapped drive, with full paths ("-" for none) and their rules.
struct PlaceLine {
  std::string what, path, rule;
};
std::vector<PlaceLine> PlaceLines(const FilePlaces& places, const pc::Settings& settings);

}  // namespace app
