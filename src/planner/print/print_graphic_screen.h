#pragma once

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/screen.h"

namespace planner {

// Whether colours print as grey patterns: the route chart's do, the Victor
// chart prints as it is on the screen.
enum class Dithering { kOff = 0, kOn = 1 };

// The P key of a graphic screen: the picture goes to the printer of the
// worksheet's printer type (none: a beep; dot-matrix; laser at 100 dots
// an inch), followed by a form feed and, on a dot-matrix printer,
// its reset. A printer that fails, in the picture or at the form feed,
// sounds a beep. The picture stays on the screen.
void PrintGraphicScreen(pc::Machine& machine, const common::WorksheetState& ws, Screen& screen,
                        Dithering dithering = Dithering::kOn);

}  // namespace planner
