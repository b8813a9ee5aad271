#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "worksheet/library/library_details.h"

namespace worksheet {

// The worksheet's own library files: the intersections of the Victor
// airways and the names, cities and states of the VORs. Read beside the VOR
// file in the current directory, or else from the data disk (DataPath),
// where the library builder puts them.
inline constexpr std::string_view kIntersectionFile = "vxirnd.dat";
inline constexpr std::string_view kVorNameFile = "vxvnrnd.dat";

struct LoadSummary {
  int vors = 0;
  int waypoints = 0;
  int user_waypoints = 0;
  int intersections = 0;
  std::vector<std::string> missing;  // files that could not be opened (as named)
  // For each of them, the DOS paths it was looked for as, in order.
  std::vector<std::vector<std::string>> looked_for;

  void Missing(std::string name, std::vector<std::string> paths) {
    missing.push_back(std::move(name));
    looked_for.push_back(std::move(paths));
  }
};

// The missing files and where they were looked for, for a message: "vxvrnd.dat
// (looked for in the working folder), Q:vxwrnd.dat (drive Q: is mapped to no
// folder)". Empty when none is missing.
std::string MissingFilesText(const pc::Dos& dos, const LoadSummary& summary);

// Fills every library field of the block (identifiers, names, positions,
// LibraryCount) and the details table from the files. A file that cannot be
// opened leaves its range empty; a partial last record is left out; numbers
// beyond the records read are cleared.
LoadSummary LoadLibrary(pc::Machine& machine, common::WorksheetState& ws,
                        LibraryDetailsTable& details);

// "Library: 1482 VORs, 2999 waypoints, 12 user, 3120 intersections",
// with the missing files after it; in shorter words, and with as many of the
// files as fit ("+2 more"), when that is longer than width.
std::string SummaryText(const LoadSummary& summary, size_t width = 80);

}  // namespace worksheet
