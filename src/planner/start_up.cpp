#include "planner/planner_run.h"

#include "common/chain.h"
#include "common/library_cycle.h"
#include "planner/distance.h"
#include "planner/selection_layout.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {
constexpr size_t kShortestMark = 2;
constexpr int kMixedLibraryRow = 12;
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
  // Never plan on a library replaced by halves.
  if (!common::CheckLibraryCycle(machine_, ws_).whole) {
    screen_.Clear();
    screen_.PrintAt(kMixedLibraryRow, 1, common::MixedLibraryMessage(ws_));
    screen_.PrintAt(kMixedLibraryRow + 1, 1, "Press any key to return to the worksheet.");
    screen_.ReadKey();
    ReturnToWorksheet(common::request::kAltQ);
  }
  if (ws_.WsParam[common::param::kRequest] > 0) {
    RunVictorPlanningChart();
    return;
  }
  PromptDisk2();
  PrepareSelection();
  RunWaypointSelection();
}

void PlannerRun::PrepareSelection() {
  SetSpacing();
  RouteEnd departure = Departure();
  RouteEnd destination = Destination();
  window_.DirectDist = FlatDistance(departure.lat, departure.lon, destination.lat, destination.lon);
  // The worksheet may store a switch without its trailing blank; every
  // comparison here is with "NO ".
  for (std::string& option : ws_.SelectOption)
    if (option == "NO") option = kNo;
}

void PlannerRun::ReturnToWorksheet(std::optional<float> code) {
  if (code) ws_.WsParam[common::param::kRequest] = *code;
  throw common::ChainRequest{"vxrt"};
}

// The chart does its own disk prompts and every way out of it chains.
void PlannerRun::RunVictorPlanningChart() { VictorChart(*this, machine_, ws_, chart_).Run(); }

void PlannerRun::RunWaypointSelection() {
  CorridorSearch();
  ShowSelectionWaiting();
  SelectWaypoints();
  EndSelection();  // automatic mode chains from here
  SelectionKeyLoop();
}

}  // namespace planner
