#pragma once
#include <optional>
#include <string>

#include "brief/briefing.h"
#include "worksheet/worksheet_run.h"

namespace worksheet {

// The briefing of the worksheet's route, taken as it stands: the rows, their
// navigation log, the library's VORs, airports and Victor airways around
// them, the data cycle. The PDF bytes, or nullopt with why.
std::optional<std::string> RouteBriefingPdf(WorksheetRun& run, std::string& error);

// The same parts as plain data, for the drawing.
brief::Briefing RouteBriefing(WorksheetRun& run);

}  // namespace worksheet
