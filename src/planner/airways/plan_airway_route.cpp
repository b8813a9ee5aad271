#include <bit>

#include "common/basic_format.h"
#include "common/machine_routines.h"
#include "planner/airways/airway_planner.h"
#include "planner/distance.h"
#include "planner/table_index.h"

namespace planner {

namespace {

constexpr int kJetScanRows = 12;
constexpr int kMostRoutePoints = 90;  // beyond it the route is completed as it is
constexpr int kMostBacktracks = 3;
constexpr int kExclusionMet = -99;
constexpr float kPreferredMargin = 1.1f;
constexpr int kBacktrackFrequency = 2000;
constexpr int kGiveUpFrequency = 400;
constexpr int kSearchToneTicks = 5;

size_t VorIndex(float number) { return TableIndex(number, common::library::kVorCount); }

int16_t RoundedTotal(float miles) { return static_cast<int16_t>(common::RoundHalfEven(miles)); }

}  // namespace

AirwayOutcome AirwayPlanner::PlanAirwayRoute() {
  PlannedRoute& plan = plan_;
  const AirwayForm& form = airway_form_;
  plan.PlanCount = 2;
  size_t departure =
      TableIndex(ws_.WsParam[common::param::kDepartureRow], common::WorksheetState::kRouteRows);
  plan.PlanIdent[1] = ws_.RouteText[departure][1];
  plan.PlanNavaid[1] = ws_.RouteNavaid[departure];
  plan.PlanLat[1] = ws_.WsParam[common::param::kDepartureLat];
  plan.PlanLon[1] = ws_.WsParam[common::param::kDepartureLon];
  size_t start = VorIndex(form.StartVor);
  plan.PlanIdent[2] = ws_.VorIdent[start];
  plan.PlanNavaid[2] = form.StartVor;
  plan.PlanLat[2] = ws_.VorPos[start][0];
  plan.PlanLon[2] = ws_.VorPos[start][1];

  airway_search_ = AirwaySearch{};
  airway_search_.current_vor = static_cast<int>(common::RoundHalfEven(plan.PlanNavaid[2]));
  airway_search_.target = form.MidpointVor > 0 ? form.MidpointVor : form.LastVor;
  while (AirwaySearchStep()) {
  }
  return CompleteAirwayRoute();
}

// One step from the current VOR; false when the route is to be completed.
bool AirwayPlanner::AirwaySearchStep() {
  AirwaySearch& search = airway_search_;
  const PlannedRoute& plan = plan_;
  const AirwayLinks& links = airway_links_;
  if (!LoadAirways(static_cast<float>(search.current_vor))) return false;
  if (AirwaySearchRepeats()) {
    common::PlayTone(machine_, kGiveUpFrequency, kSearchToneTicks);
    return false;
  }

  int scan_rows = airway_form_.AirwayKind == airway_kind::kJet ? kJetScanRows : AirwayLinks::kRows;
  auto last = static_cast<size_t>(plan.PlanCount);
  size_t target = VorIndex(search.target);
  search.candidate_count = 0;
  search.preferred_row = 0;
  for (int k = 1; k <= scan_rows; ++k) {
    int v = links.LinkVor[static_cast<size_t>(k)];
    // Jet neighbours are not filtered when loaded: a number beyond the VOR
    // table names no VOR and is passed over like an empty row.
    if (static_cast<float>(v) == plan.PlanNavaid[last - 1] || v < 1 ||
        v > common::library::kVorCount)
      continue;
    if (v == search.excluded_vor) {
      search.exclusion_mark = kExclusionMet;
      continue;
    }
    if (static_cast<float>(v) == search.target) {
      search.target_hit = 1;
      return AppendAirwayVor(v);
    }
    const common::WorksheetState::Position& pos = ws_.VorPos[static_cast<size_t>(v)];
    float d = GreatCircleDistance(pos[1], pos[0], ws_.VorPos[target][1], ws_.VorPos[target][0]);
    int16_t total =
        RoundedTotal(GreatCircleDistance(pos[1], pos[0], plan.PlanLon[last], plan.PlanLat[last]));
    total = RoundedTotal(static_cast<float>(total) + d);
    auto i = static_cast<size_t>(++search.candidate_count);
    search.candidate_total[i] = total;
    search.candidate_remaining[i] = d;
    search.candidate_vor[i] = v;
    if (airway_form_.PreferredAirway ==
        static_cast<float>(links.LinkAirway[static_cast<size_t>(k)]))
      search.preferred_row = static_cast<int>(i);
  }
  if (search.candidate_count == 0) return AirwayDeadEnd();

  float best_total = AirwaySearch::kFarAway;
  int best = 0;
  for (int i = 1; i <= search.candidate_count; ++i) {
    auto total = static_cast<float>(search.candidate_total[static_cast<size_t>(i)]);
    if (total < best_total) {
      best_total = total;
      best = i;
    }
  }
  // The margin is worked out in single precision, so a total exactly 10 %
  // above the best is not below it.
  int p = search.preferred_row;
  if (airway_form_.PreferredAirway >= 1 && p > 0 &&
      static_cast<float>(search.candidate_total[static_cast<size_t>(p)]) <
          kPreferredMargin * best_total) {
    search.excluded_vor = 0;
    return AcceptAirwayRow(p);
  }
  if (search.candidate_remaining[static_cast<size_t>(best)] < search.remaining) {
    search.excluded_vor = 0;
    search.exclusion_mark = 0;
    return AcceptAirwayRow(best);
  }
  // No progress toward the target.
  if (search.exclusion_mark < 0 || plan.PlanCount < 2 || search.backtracks > kMostBacktracks) {
    common::PlayTone(machine_, kGiveUpFrequency, kSearchToneTicks);
    return false;
  }
  return AirwayDeadEnd();
}

bool AirwayPlanner::AcceptAirwayRow(int row) {
  AirwaySearch& search = airway_search_;
  search.previous_remaining = search.remaining;
  search.remaining = search.candidate_remaining[static_cast<size_t>(row)];
  return AppendAirwayVor(search.candidate_vor[static_cast<size_t>(row)]);
}

bool AirwayPlanner::AppendAirwayVor(int vor) {
  PlannedRoute& plan = plan_;
  AirwaySearch& search = airway_search_;
  auto entry = static_cast<size_t>(++plan.PlanCount);
  auto v = static_cast<size_t>(vor);
  plan.PlanNavaid[entry] = static_cast<float>(vor);
  plan.PlanIdent[entry] = ws_.VorIdent[v];
  plan.PlanLon[entry] = ws_.VorPos[v][1];
  plan.PlanLat[entry] = ws_.VorPos[v][0];
  if (plan.PlanCount > kMostRoutePoints) return false;
  if (search.target_hit) {
    search.target_hit = 0;
    if (search.target != airway_form_.MidpointVor) return false;  // the last VOR: done
    search.target = airway_form_.LastVor;
    search.remaining = search.previous_remaining;
  }
  search.current_vor = vor;
  return true;
}

bool AirwayPlanner::AirwayDeadEnd() {
  PlannedRoute& plan = plan_;
  AirwaySearch& search = airway_search_;
  // An entered start VOR is never backed out of.
  if (airway_form_.StartVorEntered == 1 && plan.PlanCount < 3) return false;
  if (plan.PlanCount <= 1) return false;
  common::PlayTone(machine_, kBacktrackFrequency, kSearchToneTicks);
  ++search.backtracks;
  search.excluded_vor =
      static_cast<int>(common::RoundHalfEven(plan.PlanNavaid[static_cast<size_t>(plan.PlanCount)]));
  --plan.PlanCount;
  search.current_vor =
      static_cast<int>(common::RoundHalfEven(plan.PlanNavaid[static_cast<size_t>(plan.PlanCount)]));
  search.remaining = search.previous_remaining;
  return true;
}

// The backtrack limit is tested only when a step makes no progress, never at
// a dead end, so two dead-end neighbours of one VOR would be backed out of in
// turn for ever. Once the limit is passed a step depends only on the route
// and the search state; a state met twice means such a loop, and the search
// gives up as it does when it makes no progress.
bool AirwayPlanner::AirwaySearchRepeats() {
  AirwaySearch& search = airway_search_;
  if (search.backtracks <= kMostBacktracks) return false;
  const PlannedRoute& plan = plan_;
  std::vector<uint32_t> state;
  state.reserve(static_cast<size_t>(plan.PlanCount) + 5);
  for (int i = 1; i <= plan.PlanCount; ++i)
    state.push_back(std::bit_cast<uint32_t>(plan.PlanNavaid[static_cast<size_t>(i)]));
  state.push_back(std::bit_cast<uint32_t>(search.target));
  state.push_back(std::bit_cast<uint32_t>(search.remaining));
  state.push_back(std::bit_cast<uint32_t>(search.previous_remaining));
  state.push_back(static_cast<uint32_t>(search.excluded_vor));
  state.push_back(static_cast<uint32_t>(search.exclusion_mark));
  return !search.states_seen.insert(std::move(state)).second;
}

}  // namespace planner
