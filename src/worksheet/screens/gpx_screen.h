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

// Y or N (Esc counts as N) after the question on the message row; the
// screens that write a file ask it before they replace one.
bool Confirmed(WorksheetScreen& screen, const std::string& question);

}  // namespace worksheet
