#pragma once
#include <string>

#include "planner/airways/airway_form.h"
#include "planner/airways/airway_links.h"
#include "planner/airways/airway_search.h"
#include "planner/planner_context.h"
#include "planner/planner_tables.h"

namespace planner {

// How a visit to the airway planner ended, for the screen that called it.
enum class AirwayOutcome {
  kLeft,     // no airway route: the planned route is as it was
  kPlanned,  // the planned route is the airway route, ending at the destination
};

// Airway route planning along Victor airways or Jet routes: the airway
// files, the entry form, the automatic search and the intersections. Reads
// and adds to the corridor candidates; replaces the context's planned route.
class AirwayPlanner {
 public:
  AirwayPlanner(PlannerContext& context, CandidateTable& candidates);

  // The airway route entry form: V (0, Victor) or J (1, Jet), after
  // PromptDisk3.
  AirwayOutcome RunAirwayForm(int AirwayKind);
  // The search from the start VOR to the last VOR, then CompleteAirwayRoute.
  AirwayOutcome PlanAirwayRoute();
  // Intersections and the destination. Asked for by the worksheet through
  // the planning chart, the route goes straight back (a chain).
  AirwayOutcome CompleteAirwayRoute();
  // Fills AirwayLinks with the links of VOR vor from the Victor or Jet files
  // (AirwayKind). False when vor is no VOR of the library: nothing is loaded.
  bool LoadAirways(float vor);
  // Up to three characters typed at (row, column); esc is -1 after Escape.
  std::string EnterCode(int row, int column, int& esc);

  AirwayForm& airway_form() { return airway_form_; }
  AirwayLinks& airway_links() { return airway_links_; }

 private:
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
  AirwayOutcome ContinueAirwayForm();
  void MakeSureVorListed(float vor);

  PlannerContext& context_;
  pc::Machine& machine_;
  common::WorksheetState& ws_;
  Screen& screen_;
  PlannedRoute& plan_;
  CandidateTable& candidates_;
  AirwayLinks airway_links_;
  AirwayForm airway_form_;
  AirwaySearch airway_search_;
};

}  // namespace planner
