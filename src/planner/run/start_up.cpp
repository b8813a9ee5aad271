#include "planner/run/planner_run.h"

#include "common/library_cycle.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {
constexpr size_t kShortestMark = 2;
constexpr int kMixedLibraryRow = 12;
}  // namespace

PlannerRun::PlannerRun(pc::Machine& machine, common::WorksheetState& ws)
    : context_(machine, ws),
      selection_(context_),
      airways_(context_, selection_.candidates()),
      selection_screen_(context_, selection_, airways_) {}

void PlannerRun::Run() {
  common::WorksheetState& ws = context_.ws();
  pc::Machine& machine = context_.machine();
  // Started on its own, without the worksheet: nothing to plan.
  if (ws.WorksheetMark.size() < kShortestMark) {
    machine.console().Color(7, 0);
    machine.console().Cls();
    return;
  }
  // Never plan on a library replaced by halves.
  if (!common::CheckLibraryCycle(machine, ws).whole) {
    Screen& screen = context_.screen();
    screen.Clear();
    screen.PrintAt(kMixedLibraryRow, 1, common::MixedLibraryMessage(ws));
    screen.PrintAt(kMixedLibraryRow + 1, 1, "Press any key to return to the worksheet.");
    screen.ReadKey();
    context_.ReturnToWorksheet(common::request::kAltQ);
  }
  if (ws.WsParam[common::param::kRequest] > 0) {
    RunVictorPlanningChart();
    return;
  }
  context_.PromptDisk2();
  selection_.PrepareSelection();
  RunWaypointSelection();
}

// The chart does its own disk prompts and every way out of it chains.
void PlannerRun::RunVictorPlanningChart() { VictorChart(context_, airways_).Run(); }

void PlannerRun::RunWaypointSelection() {
  selection_.CorridorSearch();
  selection_screen_.ShowSelectionWaiting();
  selection_.SelectWaypoints();
  selection_screen_.EndSelection();  // automatic mode chains from here
  selection_screen_.SelectionKeyLoop();
}

}  // namespace planner
