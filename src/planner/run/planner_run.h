#pragma once

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/airways/airway_planner.h"
#include "planner/planner_context.h"
#include "planner/selection/waypoint_selection.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

// One run of the route planner, from start-up to the chain back to the
// worksheet. Owns the parts and their tables, so nothing outlives the run.
class PlannerRun {
 public:
  PlannerRun(pc::Machine& machine, common::WorksheetState& ws);

  // The start-up sequence. Returns only when the module ends without a
  // worksheet; every other way out chains (common::ChainRequest).
  void Run();

  PlannerContext& context() { return context_; }
  WaypointSelection& selection() { return selection_; }
  AirwayPlanner& airways() { return airways_; }
  SelectionScreen& selection_screen() { return selection_screen_; }

 private:
  void RunVictorPlanningChart();
  void RunWaypointSelection();

  PlannerContext context_;
  WaypointSelection selection_;
  AirwayPlanner airways_;
  SelectionScreen selection_screen_;
};

}  // namespace planner
