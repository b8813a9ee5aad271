#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_search.h"
#include "common/worksheet_state.h"
#include "library/pair_number.h"
#include "pc/machine.h"
#include "planner/airway_form.h"
#include "planner/airway_links.h"
#include "planner/airway_search.h"
#include "planner/chart/chart_state.h"
#include "planner/planner_tables.h"
#include "planner/screen.h"
#include "planner/selection_index.h"

namespace planner {

// One end of the worksheet's route, as the selection uses it.
struct RouteEnd {
  float navaid = 0;  // library number, 0 when the row is not from the library
  std::string name;
  float lat = 0;
  float lon = 0;
};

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

  // Waypoint selection, in the order the start-up runs it.
  // The spacing band and the direct distance; "NO" switches made "NO ".
  void PrepareSelection();
  // Scans the library once for entries inside the corridor; with none it
  // shows the failure screen and chains back.
  void CorridorSearch();
  // Rebuilds the planned route from the departure on the candidate table.
  void SelectWaypoints();
  // Appends the destination, then hands the route back (automatic mode) or
  // shows the list from its first page.
  void EndSelection();
  // Whether candidate e passes the selection criteria in the current window.
  bool CandidateFits(int e) const;

  // The selection screen. ShowSelectionList draws the list side and the
  // criteria values; RedrawSelectionScreen rebuilds the whole screen after
  // another screen was shown.
  void ShowSelectionList();
  void RedrawSelectionScreen();
  // Command W: the planned route into WsParam(100..), then the chain.
  [[noreturn]] void HandBackRoute();

  Screen& screen() { return screen_; }
  CandidateTable& candidates() { return candidates_; }
  PlannedRoute& plan() { return plan_; }
  SelectionWindow& window() { return window_; }
  SelectionScreenState& selection_screen() { return selection_screen_; }
  RouteEnd Departure() const;
  RouteEnd Destination() const;

  // Airway planning.
  // A pair number of the airway files: two characters, 0..62499. The
  // importer writes them with the same codec.
  static int32_t DecodePairNumber(std::string_view text) {
    return vx::library::DecodePairNumber(text);
  }
  // Fills AirwayLinks with the links of VOR vor from the Victor or Jet files
  // (AirwayKind). False when vor is no VOR of the library: nothing is loaded.
  bool LoadAirways(float vor);
  // The search from the start VOR to the last VOR, then CompleteAirwayRoute.
  void PlanAirwayRoute();
  // Intersections, the destination and the hand-over of the planned route.
  void CompleteAirwayRoute();
  // The airway route entry form: V (0, Victor) or J (1, Jet), after
  // PromptDisk3. Returns after the hand-over to the selection list.
  void RunAirwayForm(int AirwayKind);
  // Up to three characters typed at (row, column); esc is -1 after Escape.
  std::string EnterCode(int row, int column, int& esc);
  // What shows the selection list again when the airway planner or its
  // form is done. Without one the call returns to the V or J command.
  void SetSelectionListHook(std::function<void()> hook) { selection_list_hook_ = std::move(hook); }
  AirwayForm& airway_form() { return airway_form_; }
  AirwayLinks& airway_links() { return airway_links_; }
  // The chart window, palette and flags every picture shares.
  ChartState& chart() { return chart_; }

 private:
  bool DiskPresent(const std::string& file);
  void WaitForDiskKey();
  void RunVictorPlanningChart();
  void RunWaypointSelection();

  // Airway planning.
  void LoadVictorLinks(int vor);
  void LoadJetLinks(int vor);
  bool AirwaySearchStep();
  bool AcceptAirwayRow(int row);
  bool AppendAirwayVor(int vor);
  bool AirwayDeadEnd();
  bool AirwaySearchRepeats();
  void InsertAirwayIntersections();
  void DrawAirwayForm();
  void ShowAirwayFormValues();
  float EnterVorIdent();
  float EnterAirwayNumber();
  void ContinueAirwayForm();
  void MakeSureVorListed(float vor);
  void HandOverToSelectionList();
  // Corridor search and selection.
  void SetSpacing();
  [[noreturn]] void ShowNoCandidates();
  void ShowSelectionWaiting();
  void ShowWaitingText();
  void IndexCandidates();
  bool CandidateKindFits(int e) const;
  bool KindFits(const SelectionSwitches& switches, int e) const;
  std::optional<int> NextWaypoint(const RouteEnd& destination);
  void FillAcceptedList();
  std::optional<int> ChooseAccepted();
  bool AllOptionsOff() const;
  bool ShowsSelectionScreens() const;

  // The selection screen and its commands.
  [[noreturn]] void SelectionKeyLoop();
  void SelectionKey(const std::string& key);
  void PageOrCursorKey(char scan);
  void OptionFieldKey(char key);
  void SelectionCommand(char key);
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

  pc::Machine& machine_;
  common::WorksheetState& ws_;
  Screen screen_;
  common::FileSearch file_search_;
  CandidateTable candidates_;
  PlannedRoute plan_;
  AcceptedList accepted_;
  SelectionIndex selection_index_;
  AirwayLinks airway_links_;
  AirwayForm airway_form_;
  AirwaySearch airway_search_;
  std::function<void()> selection_list_hook_;
  SelectionWindow window_;
  SelectionScreenState selection_screen_;
  // The pilot's own switches while Continue has them all off for this run;
  // they go back into the block before the chain.
  std::optional<std::array<std::string, 5>> pilot_switches_;
  ChartState chart_;
};

}  // namespace planner
