#pragma once
#include <optional>

#include "planner/planner_context.h"
#include "planner/planner_tables.h"
#include "planner/selection/selection_index.h"

namespace planner {

// The automatic waypoint selection: the corridor candidates from the
// library, then spaced waypoints from the departure into the context's
// planned route.
class WaypointSelection {
 public:
  explicit WaypointSelection(PlannerContext& context);

  // The spacing band and the direct distance; "NO" switches made "NO ".
  void PrepareSelection();
  // Scans the library once for entries inside the corridor; with none it
  // shows the failure screen and chains back.
  void CorridorSearch();
  // Rebuilds the planned route from the departure on the candidate table.
  void SelectWaypoints();
  // The destination after the last point chosen, unless it is that point.
  void AppendDestination();
  // The spacing band from VorSpacing.
  void SetSpacing();
  // Whether candidate e passes the selection criteria in the current window.
  bool CandidateFits(int e) const;

  CandidateTable& candidates() { return candidates_; }
  SelectionWindow& window() { return window_; }

 private:
  [[noreturn]] void ShowNoCandidates();
  void IndexCandidates();
  bool CandidateKindFits(int e) const;
  bool KindFits(const SelectionSwitches& switches, int e) const;
  std::optional<int> NextWaypoint(const RouteEnd& destination);
  void FillAcceptedList();
  std::optional<int> ChooseAccepted();
  bool AllOptionsOff() const;

  PlannerContext& context_;
  pc::Machine& machine_;
  common::WorksheetState& ws_;
  Screen& screen_;
  PlannedRoute& plan_;
  CandidateTable candidates_;
  AcceptedList accepted_;
  SelectionIndex selection_index_;
  SelectionWindow window_;
};

}  // namespace planner
