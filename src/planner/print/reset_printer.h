#pragma once

#include "pc/machine.h"

namespace planner {

// Sends the printer's initialisation (ESC @) to LPT1, whatever printer
// says, and returns the BIOS status of the last byte sent in status; it
// stops at a byte the printer does not take.
void ResetPrinter(pc::Machine& machine, int printer, int& status);

}  // namespace planner
