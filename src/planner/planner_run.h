#pragma once
#include <string>

#include "common/file_search.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/planner_tables.h"
#include "planner/screen.h"

namespace planner {

// One run of the route planner, from start-up to the chain back to the
// worksheet. Owns every module-wide table, so nothing outlives the run.
class PlannerRun {
 public:
  PlannerRun(pc::Machine& machine, common::WorksheetState& ws);

  // The start-up sequence. Returns only when the module ends without a
  // worksheet; every other way out chains (common::ChainRequest).
  void Run();

  // The data-disk prompts: return when the disk's file is there.
  void PromptDisk2();
  void PromptDisk3();
  // Chains to the worksheet, first setting WsParam(20) when a code is given.
  [[noreturn]] void ReturnToWorksheet(std::optional<float> code = std::nullopt);

  Screen& screen() { return screen_; }
  CandidateTable& candidates() { return candidates_; }
  PlannedRoute& plan() { return plan_; }

 private:
  bool DiskPresent(const std::string& file);
  void WaitForDiskKey();
  void RunVictorPlanningChart();
  void RunWaypointSelection();

  pc::Machine& machine_;
  common::WorksheetState& ws_;
  Screen screen_;
  common::FileSearch file_search_;
  CandidateTable candidates_;
  PlannedRoute plan_;
  AcceptedList accepted_;
};

}  // namespace planner
