#pragma once
#include <string>

#include "pc/machine.h"

namespace planner {

// Prints the graphics picture on the screen, as it is in video memory: an
// option text of three characters selects a PCL laser printer at that many
// dots an inch ("100"), any other text an ESC/P dot-matrix printer, which
// gets the picture turned a quarter clockwise. printer is 1 for LPT1 and
// becomes -1 when the printer fails; it is left alone otherwise, also when
// the screen is text and nothing is printed. dithering != 0 prints colours
// as grey patterns. No form feed is sent.
void DumpScreen(pc::Machine& machine, const std::string& option, int& printer, int dithering);

}  // namespace planner
