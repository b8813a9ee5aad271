#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

enum class ModuleReturn {
  kNothing,        // no code for the worksheet (a first start, nothing planned)
  kAltQ,           // 99: the pilot left the module; nothing changes
  kRoute,          // a route in WsParam(100..) now stands between departure and destination
  kRouteSetRecall  // 80: the rows were rebuilt from a LORAN route set
};

struct ModuleResult {
  ModuleReturn kind = ModuleReturn::kNothing;
  std::string message;   // for the message line; empty when all went in
  bool trouble = false;  // the message tells of something left out or not taken
  bool failed = false;   // nothing could be planned; the message says why
};

// Looks at what the last module left in the block and takes it in. A route is
// taken once: WsParam(100) is 0 afterwards. After a recall WsParam(20) stays
// 80, since the LORAN programmer wants to be started again with it.
ModuleResult TakeModuleResults(pc::Machine& machine, common::WorksheetState& ws, RouteRows& rows,
                               const LibraryDetailsTable& details);

}  // namespace worksheet
