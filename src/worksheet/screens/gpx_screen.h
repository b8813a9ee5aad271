#pragma once
#include <string>

#include "worksheet/run/worksheet_run.h"

namespace worksheet {

struct GpxScreenResult {
  std::string message;  // for the message row; empty when the pilot gave up
  bool failed = false;  // the screen beeps
};

// G on the route screen: the rows written to a GPX file, or the route of a
// GPX file put in their place, by a file name the pilot types (a DOS name:
// ROUTE.GPX, D:\ROUTES\SEA.GPX). Asks before it replaces a file or rows.
GpxScreenResult GpxCommand(WorksheetRun& run);

}  // namespace worksheet
