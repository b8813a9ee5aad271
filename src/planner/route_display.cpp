#include "planner/chart/route_display.h"
#include "planner/planner_run.h"
#include "planner/print/print_graphic_screen.h"

namespace planner {

// Command G: the route chart, then the selection screen again.
void PlannerRun::ShowRouteDisplay() {
  RouteDisplay::Hooks hooks;
  hooks.alt_q = [this] { ReturnToWorksheet(common::request::kAltQ); };
  hooks.print = [this] { PrintGraphicScreen(machine_, ws_, screen_); };
  RouteDisplay(machine_, ws_, screen_, chart_, plan_, candidates_, std::move(hooks)).Run();
  RedrawSelectionScreen();
}

}  // namespace planner
