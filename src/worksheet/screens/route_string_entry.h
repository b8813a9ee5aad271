#pragma once
#include <string>

#include "worksheet/route_io/point_index.h"
#include "worksheet/run/worksheet_run.h"

namespace worksheet {

struct RouteStringInsert {
  bool ok = false;
  std::string message;  // what was added, or why nothing was
};

// A on the route screen with a route string: its points put in front of
// row `at`, undoable with U.
RouteStringInsert InsertRouteString(WorksheetRun& run, int at, const std::string& text,
                                    const PointIndex& index);

}  // namespace worksheet
