#pragma once
// The data-cycle file vxnav writes beside the library on the data disk: the
// cycle the pilot is shown, and the sizes and checksums that tell a whole
// library from one replaced by halves. The worksheet and the planner both
// check the library here before they use it.

#include <string>

#include "common/worksheet_state.h"
#include "pc/machine.h"

namespace common {

struct LibraryCycle {
  bool has_file = false;  // without it the cycle is unknown and nothing is checked
  bool whole = true;      // every file it lists is there with its size and checksum
  std::string cycle;      // "2013.10"; empty when unknown
};

// Reads DataPath + "vxcycle.txt" and checks each library file it lists as
// the programs open it: the VOR file in the current directory, the others on
// the data disk. The user waypoint file is the pilot's own and not checked.
LibraryCycle CheckLibraryCycle(pc::Machine& machine, const WorksheetState& ws);

// "data 2013.10", "data 2013.10 out of date" once its 28 days are over by
// the machine's date, or "data cycle unknown".
std::string CycleText(pc::Machine& machine, const LibraryCycle& cycle);

// "the library in D:\ is incomplete or mixed: run vxnav again"
std::string MixedLibraryMessage(const WorksheetState& ws);

}  // namespace common
