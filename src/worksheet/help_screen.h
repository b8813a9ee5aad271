#pragma once
#include "worksheet/worksheet_screen.h"

namespace worksheet {

// F1 (or H, ?) on the route screen: its keys and the commands of the
// command line, until any key.
void ShowHelp(WorksheetScreen& screen, const std::string& cycle_text);

}  // namespace worksheet
