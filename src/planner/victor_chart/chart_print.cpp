#include "planner/print/print_graphic_screen.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

// The chart prints as it is on the screen, without grey patterns.
void VictorChart::PrintChartScreen() {
  PrintGraphicScreen(machine_, ws_, context_.screen(), Dithering::kOff);
}

}  // namespace planner
