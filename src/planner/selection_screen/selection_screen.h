#pragma once
#include <string>

#include "planner/airways/airway_planner.h"
#include "planner/planner_context.h"
#include "planner/selection/waypoint_selection.h"

namespace planner {

// The selection screen's state. It survives the other screens (airway form,
// route display), so the pilot comes back to the same page and field.
struct SelectionScreenState {
  // The criteria fields under the cursor; 3 and 4 are never used.
  static constexpr int kOnlyDmeField = 0;
  static constexpr int kVorField = 1;
  static constexpr int kAirportField = 2;
  static constexpr int kDistanceField = 5;

  int ListTop = 0;  // the entry on the first line minus 1: 0, 20 .. 80
  int CriteriaCursor = kOnlyDmeField;
  std::string DistanceEntry;  // digits typed for a new distance
  bool CriteriaChanged = false;
};

// The selection list with the criteria panel beside it, and its commands:
// the hub of an interactive run. V and J hand over to the airway planner,
// G to the route chart; each comes back here.
class SelectionScreen {
 public:
  SelectionScreen(PlannerContext& context, WaypointSelection& selection, AirwayPlanner& airways);

  // Before the first selection: the bare screen with a note to wait.
  void ShowSelectionWaiting();
  // The destination goes on, then the route goes back (automatic mode) or
  // the list shows from its first page.
  void EndSelection();
  // The list side and the criteria values.
  void ShowSelectionList();
  // The whole screen again after another screen was shown.
  void RedrawSelectionScreen();
  // Keys until the pilot leaves; every way out chains.
  [[noreturn]] void SelectionKeyLoop();

  SelectionScreenState& state() { return state_; }

 private:
  void ShowWaitingText();
  void SelectionKey(const std::string& key);
  void PageOrCursorKey(char scan);
  void OptionFieldKey(char key);
  void SelectionCommand(char key);
  void RunAirwayForm(int AirwayKind);
  void DrawSelectionFrame();
  void DrawKeyBar();
  void DropTrailingDuplicates();
  void EscapeConfirmation();
  void ShowRouteDisplay();

  // The criteria panel.
  void DrawCriteriaPanel();
  void CursorUp();
  void CursorDown();
  void AfterCursorMove();
  void HighlightField();
  void PlainField();
  std::string FieldValue() const;
  void CriteriaKey(const std::string& key);
  void OptionKey(char key);
  void DistanceKey(char key);
  void ShowDistanceEntry();
  void CancelDistanceEntry();
  void RerunSelection();

  PlannerContext& context_;
  WaypointSelection& selection_;
  AirwayPlanner& airways_;
  pc::Machine& machine_;
  common::WorksheetState& ws_;
  Screen& screen_;
  PlannedRoute& plan_;
  SelectionScreenState state_;
};

}  // namespace planner
