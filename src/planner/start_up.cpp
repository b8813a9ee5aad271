#include "planner/planner_run.h"

#include "common/chain.h"

namespace planner {

namespace {
constexpr size_t kShortestMark = 2;
}  // namespace

PlannerRun::PlannerRun(pc::Machine& machine, common::WorksheetState& ws)
    : machine_(machine), ws_(ws), screen_(machine, ws), file_search_(machine) {}

void PlannerRun::Run() {
  // Started on its own, without the worksheet: nothing to plan.
  if (ws_.WorksheetMark.size() < kShortestMark) {
    machine_.console().Color(7, 0);
    machine_.console().Cls();
    return;
  }
  if (ws_.WsParam[common::param::kRequest] > 0) {
    RunVictorPlanningChart();
    return;
  }
  PromptDisk2();
  RunWaypointSelection();
}

void PlannerRun::ReturnToWorksheet(std::optional<float> code) {
  if (code) ws_.WsParam[common::param::kRequest] = *code;
  throw common::ChainRequest{"vxrt"};
}

// The planning chart comes with its own screens; until then the request goes
// back as if the pilot had left its first screen with Escape.
void PlannerRun::RunVictorPlanningChart() { ReturnToWorksheet(0); }

// The corridor search and the selection list come with their own screens;
// until then the module goes back to the worksheet with nothing planned.
void PlannerRun::RunWaypointSelection() { ReturnToWorksheet(); }

}  // namespace planner
