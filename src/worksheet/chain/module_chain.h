#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

inline constexpr char kPlannerProgram[] = "vxaws";
inline constexpr char kLoranProgram[] = "vxazl";
// A module takes a shorter mark as "not started by the worksheet".
inline constexpr char kWorksheetMark[] = "VXRT";

enum class ModuleRequest {
  kAutomaticSelection,    // vxaws, no screens, the route comes straight back
  kInteractiveSelection,  // vxaws with its selection list
  kVictorChart,           // vxaws, the Victor planning chart
  kLoran,                 // vxazl
  kLoranRecall,           // vxazl again after a recall: WsParam(20) stays 80
};

// Why the route cannot go to the planner ("" when it can): it needs a
// departure and a destination after it.
std::string PlannerRouteProblem(const RouteRows& rows);

// Why an automatic plan would find nothing to add ("" when it can plan):
// every waypoint kind switched off.
std::string AutomaticPlanProblem(const common::WorksheetState& ws);

// Sets everything a module reads from the block before the chain (rows,
// departure and destination with their positions, the mark, the request
// codes) and clears WsParam(100) so a route handed back can be told from none.
// Returns the program to chain to.
std::string PrepareChain(common::WorksheetState& ws, RouteRows& rows, ModuleRequest request);

}  // namespace worksheet
