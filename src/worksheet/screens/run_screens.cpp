// The worksheet's run starts its screens here, so that the run (below the
// screens) needs none of them.
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/run/worksheet_run.h"
#include "worksheet/screens/route_screen.h"

namespace worksheet {

int WorksheetRun::RunScreens() {
  ModuleResult result = Start();
  // The LORAN programmer asked for its route set back and waits for it.
  if (result.kind == ModuleReturn::kRouteSetRecall) Chain(ModuleRequest::kLoranRecall);
  std::string message = result.message;
  // A route a module handed back may lack legs the pilot gave a wind of
  // their own: said at once.
  std::string dropped = DropStaleLegSettings(ws_, details_);
  if (!dropped.empty())
    message = message.empty() || message.size() + 2 + dropped.size() > WorksheetScreen::kWidth
                  ? dropped
                  : message + "; " + dropped;
  if (!cycle_.whole) message = common::MixedLibraryMessage(ws_);
  const std::string kUndoHint = "; U undoes it";
  if (CanUndoRows() && message.size() + kUndoHint.size() <= WorksheetScreen::kWidth)
    message += kUndoHint;
  return RouteScreen(*this, message).Run();
}

}  // namespace worksheet
