#pragma once
#include <string>

#include "pc/machine.h"

namespace app {

// What the program around a module has to say: white on red across the
// bottom row of the screen, shown at once.
void ShowOnBottomRow(pc::Machine& machine, const std::string& text);

// A notice about the block read at the start, held for two seconds before
// the program draws its screen. Keys typed meanwhile wait for the program.
void ShowStartNotice(pc::Machine& machine, const std::string& text);

}  // namespace app
