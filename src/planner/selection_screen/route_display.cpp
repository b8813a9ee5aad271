#include "planner/chart/route_display.h"
#include "planner/print/print_graphic_screen.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

// Command G: the route chart, then the selection screen again.
void SelectionScreen::ShowRouteDisplay() {
  RouteDisplay::Hooks hooks;
  hooks.alt_q = [this] { context_.ReturnToWorksheet(common::request::kAltQ); };
  hooks.print = [this] { PrintGraphicScreen(machine_, ws_, screen_); };
  RouteDisplay(machine_, ws_, screen_, context_.chart(), plan_, selection_.candidates(),
               std::move(hooks))
      .Run();
  RedrawSelectionScreen();
}

}  // namespace planner
