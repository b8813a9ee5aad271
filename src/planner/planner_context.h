#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/file_search.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/chart_state.h"
#include "planner/planner_tables.h"
#include "planner/screen.h"

namespace planner {

// One end of the worksheet's route, as the selection uses it.
struct RouteEnd {
  float navaid = 0;  // library number, 0 when the row is not from the library
  std::string name;
  float lat = 0;
  float lon = 0;
};

// What every part of one planner run shares: the machine, the block, the
// text screen, the planned route and the chart tables, the route's ends,
// the data-disk prompts and the ways back to the worksheet. Each part holds
// a reference to it; it knows none of them.
class PlannerContext {
 public:
  using Switches = std::array<std::string, 5>;

  PlannerContext(pc::Machine& machine, common::WorksheetState& ws);

  pc::Machine& machine() { return machine_; }
  common::WorksheetState& ws() { return ws_; }
  const common::WorksheetState& ws() const { return ws_; }
  Screen& screen() { return screen_; }
  PlannedRoute& plan() { return plan_; }
  // The chart window, palette and flags every picture shares.
  ChartState& chart() { return chart_; }

  RouteEnd Departure() const;
  RouteEnd Destination() const;
  // Whether the selection shows its screens (interactive mode).
  bool ShowsSelectionScreens() const;

  // The data-disk prompts: return when the disk's file is there.
  void PromptDisk2();
  void PromptDisk3();

  // Chains to the worksheet, first setting WsParam(20) when a code is given.
  [[noreturn]] void ReturnToWorksheet(std::optional<float> code = std::nullopt);
  // The planned route into WsParam(100..), then the chain.
  [[noreturn]] void HandBackRoute();

  // The airway planner turns every waypoint kind off for this run only: the
  // pilot's own switches go back into the block before the chain.
  void SwitchKindsOffForThisRun();
  // A change the pilot makes to the switches, applied to the block's and to
  // the pilot's own kept ones alike.
  void ChangeSwitches(const std::function<void(Switches&)>& change);

 private:
  bool DiskPresent(const std::string& file);
  void WaitForDiskKey();

  pc::Machine& machine_;
  common::WorksheetState& ws_;
  Screen screen_;
  common::FileSearch file_search_;
  PlannedRoute plan_;
  ChartState chart_;
  std::optional<Switches> pilot_switches_;
};

}  // namespace planner
