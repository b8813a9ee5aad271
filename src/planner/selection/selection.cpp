#include "planner/selection/waypoint_selection.h"

#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "planner/distance.h"
#include "planner/selection/selection_rounding.h"
#include "planner/selection_layout.h"

namespace planner {

namespace {

// The route stops growing here: 91 points and the destination fit the
// storage and the worksheet's hand-back area.
constexpr int kLastChosenPoint = 90;
// An empty window is widened upwards by this step until the factor reaches
// kWidestFactor, so factors 1.0, 1.2 .. 2.8 are tried.
constexpr float kWidenStep = 0.2f;
constexpr float kWidestFactor = 3.0f;

constexpr int kCheckingRow = 10;
constexpr int kCheckingColumn = 14;

size_t At(int i) { return static_cast<size_t>(i); }

}  // namespace

WaypointSelection::WaypointSelection(PlannerContext& context)
    : context_(context),
      machine_(context.machine()),
      ws_(context.ws()),
      screen_(context.screen()),
      plan_(context.plan()) {}

void WaypointSelection::PrepareSelection() {
  SetSpacing();
  RouteEnd departure = context_.Departure();
  RouteEnd destination = context_.Destination();
  window_.DirectDist = FlatDistance(departure.lat, departure.lon, destination.lat, destination.lon);
  // The worksheet may store a switch without its trailing blank; every
  // comparison here is with "NO ".
  for (std::string& option : ws_.SelectOption)
    if (option == "NO") option = kNo;
}

bool WaypointSelection::AllOptionsOff() const {
  for (const std::string& option : ws_.SelectOption)
    if (option != kNo) return false;
  return true;
}

void WaypointSelection::SelectWaypoints() {
  RouteEnd departure = context_.Departure();
  PlannedRoute& p = plan_;
  p.PlanCount = 1;
  p.PlanIdent[1] = departure.name;
  p.PlanNavaid[1] = departure.navaid;
  p.PlanLat[1] = departure.lat;
  p.PlanLon[1] = departure.lon;
  window_.WindowLow = window_.SpacingLow;
  window_.WindowHigh = window_.SpacingHigh;
  IndexCandidates();
  RouteEnd destination = context_.Destination();
  for (;;) {
    std::optional<int> chosen = NextWaypoint(destination);
    if (!chosen) return;
    size_t k = At(*chosen);
    int i = ++p.PlanCount;
    p.PlanNavaid[At(i)] = candidates_.CandNavaid[k];
    p.PlanIdent[At(i)] = candidates_.CandIdent[k];
    p.PlanLon[At(i)] = candidates_.CandLon[k];
    p.PlanLat[At(i)] = candidates_.CandLat[k];
    if (p.PlanCount > kLastChosenPoint) return;
    window_.WindowLow = candidates_.CandDist[k] + window_.SpacingLow;
    window_.WindowHigh = candidates_.CandDist[k] + window_.SpacingHigh;
    // Close enough to the destination: the next window would reach it.
    if (window_.WindowHigh >= window_.DirectDist) return;
  }
}

// One step: passes over the candidates with a widening window until one is
// chosen, or nothing more can be.
std::optional<int> WaypointSelection::NextWaypoint(const RouteEnd& destination) {
  window_.WidenFactor = 1.0f;
  for (;;) {
    if (selection_index_.all_options_off) return std::nullopt;
    if (context_.ShowsSelectionScreens()) {
      screen_.BlinkColours();
      screen_.PrintAt(kCheckingRow, kCheckingColumn, "Checking");
      screen_.TextColours();
    }
    FillAcceptedList();
    if (accepted_.count > 0) {
      const PlannedRoute& p = plan_;
      float lastLat = p.PlanLat[At(p.PlanCount)];
      float lastLon = p.PlanLon[At(p.PlanCount)];
      for (int a = 1; a <= accepted_.count; ++a) {
        size_t e = At(accepted_.index[At(a)]);
        float lat = candidates_.CandLat[e];
        float lon = candidates_.CandLon[e];
        float score = FlatDistance(lastLat, lastLon, lat, lon) +
                      FlatDistance(lat, lon, destination.lat, destination.lon);
        accepted_.score[At(a)] = static_cast<int16_t>(RoundMiles(score));
      }
      if (std::optional<int> k = ChooseAccepted()) return k;
    }
    window_.WidenFactor += kWidenStep;
    if (window_.WidenFactor >= kWidestFactor) return std::nullopt;
  }
}

std::optional<int> WaypointSelection::ChooseAccepted() {
  AcceptedList& a = accepted_;
  if (ws_.SelectOption[0] != kYes) {
    // The shortest way on; the first met wins a tie.
    int best = 1;
    for (int i = 2; i <= a.count; ++i)
      if (a.score[At(i)] < a.score[At(best)]) best = i;
    return a.index[At(best)];
  }
  // Only VORs with DME: the best scores first, then the first that has DME.
  // Equal scores change places too, so among equals the later one is tried
  // first.
  for (int i = 1; i <= a.count - 1; ++i)
    for (int j = 1; j <= a.count - i; ++j)
      if (a.score[At(j)] >= a.score[At(j + 1)]) {
        std::swap(a.score[At(j)], a.score[At(j + 1)]);
        std::swap(a.index[At(j)], a.index[At(j + 1)]);
      }
  for (int i = 1; i <= a.count; ++i) {
    int e = a.index[At(i)];
    if (common::VorHasDme(machine_, candidates_.CandNavaid[At(e)])) return e;
  }
  return std::nullopt;
}

void WaypointSelection::AppendDestination() {
  RouteEnd destination = context_.Destination();
  PlannedRoute& p = plan_;
  if (destination.navaid != p.PlanNavaid[At(p.PlanCount)]) {
    int i = ++p.PlanCount;
    p.PlanLat[At(i)] = destination.lat;
    p.PlanLon[At(i)] = destination.lon;
    p.PlanNavaid[At(i)] = destination.navaid;
    p.PlanIdent[At(i)] = destination.name;
  }
}

}  // namespace planner
