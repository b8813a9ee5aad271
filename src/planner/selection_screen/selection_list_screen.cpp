#include "common/basic_format.h"
#include "planner/selection_layout.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

namespace {

using namespace selection_layout;

constexpr char kArrowUp = 24;
constexpr char kArrowDown = 25;
constexpr int kOptionWidth = 3;
constexpr int kNumberWidth = 3;
constexpr int kFrameNumberWidth = 2;
constexpr int kHeaderRow = 3;
constexpr int kHeaderColumn = 5;

std::string Arrows() { return std::string{kArrowUp} + "  " + kArrowDown; }

size_t At(int i) { return static_cast<size_t>(i); }

}  // namespace

SelectionScreen::SelectionScreen(PlannerContext& context, WaypointSelection& selection,
                                 AirwayPlanner& airways)
    : context_(context),
      selection_(selection),
      airways_(airways),
      machine_(context.machine()),
      ws_(context.ws()),
      screen_(context.screen()),
      plan_(context.plan()) {}

void SelectionScreen::EndSelection() {
  selection_.AppendDestination();
  if (ws_.WsParam[common::param::kSelectionMode] == 0) context_.HandBackRoute();
  for (int row = kWaitingFirstRow; row <= kWaitingLastRow; ++row)
    screen_.PrintAt(row, kNameColumn, std::string(kWaitingWidth, ' '));
  state_.ListTop = 0;
  ShowSelectionList();
}

// Before the first selection: the bare screen with a note to wait, or in
// automatic mode only a word that the route is being planned.
void SelectionScreen::ShowSelectionWaiting() {
  if (!context_.ShowsSelectionScreens()) {
    screen_.Clear();
    screen_.PrintAt(12, 30, "Planning Route");
    return;
  }
  DrawSelectionFrame();
  DrawCriteriaPanel();
  ShowWaitingText();
}

void SelectionScreen::ShowWaitingText() {
  screen_.PrintAt(kWaitingFirstRow, kNameColumn + 1, "One");
  screen_.PrintAt(kWaitingFirstRow + 1, kNameColumn, "Moment");
  screen_.PrintAt(kWaitingFirstRow + 2, kNameColumn, "Please");
}

void SelectionScreen::DrawSelectionFrame() {
  screen_.Clear();
  screen_.DrawBar(1, common::SpacedTitle("AUTOMATIC WAYPOINT SELECTION"));
  screen_.PrintAt(kHeaderRow, kHeaderColumn, "NUMBER   WAYPOINT");
  for (int i = 1; i <= kListLines; ++i)
    screen_.PrintAt(kFirstListRow + i - 1, kFrameNumberColumn,
                    common::UsingWhole(i, kFrameNumberWidth));
}

void SelectionScreen::ShowSelectionList() {
  SelectionScreenState& s = state_;
  for (int i = 1; i <= kListLines; ++i) {
    int entry = s.ListTop + i;
    int row = kFirstListRow + i - 1;
    screen_.TextColours();
    screen_.PrintAt(row, kNumberColumn, common::UsingWhole(entry, kNumberWidth));
    // Entries past the route may still hold an older route's names.
    if (entry > plan_.PlanCount) plan_.PlanIdent[At(entry)].clear();
    screen_.ValueColours();
    screen_.PrintAt(row, kNameColumn, common::UsingText(plan_.PlanIdent[At(entry)], kNameWidth));
  }
  screen_.TextColours();
  for (int option = 0; option <= SelectionScreenState::kAirportField; ++option)
    screen_.PrintAt(option + kFieldRowOffset, kValueColumn,
                    common::UsingText(ws_.SelectOption[At(option)], kOptionWidth));
  screen_.PrintAt(SelectionScreenState::kDistanceField + kFieldRowOffset, kValueColumn,
                  common::UsingWhole(ws_.VorSpacing, kNumberWidth));
  DrawKeyBar();
  HighlightField();
}

void SelectionScreen::DrawKeyBar() {
  const SelectionScreenState& s = state_;
  if (s.CriteriaCursor != SelectionScreenState::kDistanceField)
    screen_.DrawBar(
        kKeyBarRow,
        Arrows() + "   PgUp   PgDn   Yes   No   Victor   Jet   Graph   Worksheet   Esc");
  else if (s.DistanceEntry.empty())
    screen_.DrawBar(
        kKeyBarRow,
        Arrows() + "   PgUp   PgDn   Enter dist.   Victor   Jet   Graph   Worksheet   Esc");
  else
    screen_.DrawBar(kKeyBarRow, "Enter average distance between VORs                Escape");
}

// A route can end on the same library entry twice (an airway route that
// ends on the destination); one is enough. The departure always stays.
void SelectionScreen::DropTrailingDuplicates() {
  PlannedRoute& p = plan_;
  auto clear = [&p](int i) {
    if (i < 0 || i >= PlannedRoute::kStorage) return;
    p.PlanNavaid[At(i)] = 0;
    p.PlanIdent[At(i)].clear();
    p.PlanLat[At(i)] = 0;
    p.PlanLon[At(i)] = 0;
  };
  while (p.PlanCount > 1 && p.PlanNavaid[At(p.PlanCount - 1)] == p.PlanNavaid[At(p.PlanCount)]) {
    clear(p.PlanCount);
    --p.PlanCount;
  }
  clear(p.PlanCount + 1);
}

void SelectionScreen::RedrawSelectionScreen() {
  DrawSelectionFrame();
  DropTrailingDuplicates();
  airways_.airway_form().AirwayKind = 0;
  DrawCriteriaPanel();
  if (airways_.airway_form().AddedVorCount > 0) {
    // The airway form's own VORs go, and its route ends at the destination.
    selection_.candidates().CandCount -= airways_.airway_form().AddedVorCount;
    airways_.airway_form().AddedVorCount = 0;
    EndSelection();
    return;
  }
  ShowSelectionList();
}

}  // namespace planner
