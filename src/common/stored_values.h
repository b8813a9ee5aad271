#pragma once
#include <string>

#include "common/worksheet_state.h"

namespace common {

// Values of a block read from a file that no program can have written (not
// a number, infinite, a count beyond its table, a colour outside 0..31) are
// replaced by safe ones (docs/worksheet-block.md lists them); everything
// else stays as it was. Returns a line naming what was replaced, empty when
// nothing was.
std::string RepairStoredValues(WorksheetState& ws);

}  // namespace common
