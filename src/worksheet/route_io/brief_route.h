#pragma once
#include <optional>
#include <string>

#include "brief/briefing.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// What the briefing of the worksheet's route is made of: the rows as they
// stand, the library they come from, its data cycle as the title row shows
// it ("data 2013.10 out of date"), and the paper (brief.page).
struct BriefingSources {
  pc::Machine& machine;
  const common::WorksheetState& ws;
  const LibraryDetailsTable& details;
  const RouteRows& rows;
  std::string cycle_text;
  std::string page;
};

// The rows, their navigation log, the library's VORs, airports and Victor
// airways around them, the data cycle, as a PDF: the bytes, or nullopt with
// why.
std::optional<std::string> RouteBriefingPdf(const BriefingSources& sources, std::string& error);

// The same parts as plain data, for the drawing.
brief::Briefing RouteBriefing(const BriefingSources& sources);

}  // namespace worksheet
