// The worksheet's run starts its screens here, so that the run (below the
// screens) needs none of them.
#include "worksheet/run/worksheet_run.h"
#include "worksheet/screens/route_screen.h"

namespace worksheet {

int WorksheetRun::RunScreens() {
  ModuleResult result = Start();
  // The LORAN programmer asked for its route set back and waits for it.
  if (result.kind == ModuleReturn::kRouteSetRecall) Chain(ModuleRequest::kLoranRecall);
  std::string message = result.message;
  if (!cycle_.whole) message = common::MixedLibraryMessage(ws_);
  const std::string kUndoHint = "; U undoes it";
  if (undo_ && message.size() + kUndoHint.size() <= WorksheetScreen::kWidth) message += kUndoHint;
  return RouteScreen(*this, message).Run();
}

}  // namespace worksheet
