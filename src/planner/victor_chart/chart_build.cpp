#include <string>
#include <utility>

#include "common/basic_format.h"
#include "planner/chart/chart_window.h"
#include "planner/distance.h"
#include "planner/table_index.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {

constexpr size_t kShortIdent = 3;

// The last three characters of a name after its trailing blanks.
std::string ShortIdent(std::string name) {
  name.erase(name.find_last_not_of(' ') + 1);
  return name.size() > kShortIdent ? name.substr(name.size() - kShortIdent) : name;
}

size_t Vor(float number) { return TableIndex(number, common::library::kVorCount); }

}  // namespace

// The route starts at the departure and goes first to the starting VOR.
void VictorChart::StartChart() {
  context_.PromptDisk3();
  PlannedRoute& plan = context_.plan();
  RouteEnd departure = context_.Departure();
  plan.PlanNavaid[1] = departure.navaid;
  plan.PlanIdent[1] = ShortIdent(departure.name);
  plan.PlanLat[1] = departure.lat;
  plan.PlanLon[1] = departure.lon;
  size_t start = Vor(tables_.ChartStartVor);
  plan.PlanNavaid[2] = tables_.ChartStartVor;
  plan.PlanIdent[2] = ws_.VorIdent[start];
  plan.PlanLat[2] = ws_.VorPos[start][0];
  plan.PlanLon[2] = ws_.VorPos[start][1];
  plan.PlanCount = 2;
  tables_.PlanLeg.fill({});
}

void VictorChart::BuildChart() {
  FillFirstLevel();
  SortFirstLevel();
  FillSecondLevel();
  SetChartBounds();
  chart_.WindowOnly = true;
  ComputeChartWindow(chart_);
}

// Every Victor connection of the current VOR, with the distance that would
// be left to the last VOR through its neighbour.
void VictorChart::FillFirstLevel() {
  const PlannedRoute& plan = context_.plan();
  auto current = static_cast<size_t>(plan.PlanCount);
  tables_.FirstLevelCount = airways_.LoadAirways(plan.PlanNavaid[current]) ? LinkCount() : 0;
  const AirwayLinks& links = airways_.airway_links();
  const common::WorksheetState::Position& target = ws_.VorPos[Vor(tables_.ChartLastVor)];
  for (int k = 1; k <= tables_.FirstLevelCount; ++k) {
    auto at = static_cast<size_t>(k);
    FirstLevelRow& row = tables_.FirstLevelChoices[at];
    row.vor = links.LinkVor[at];
    row.airway = links.LinkAirway[at];
    row.mea = links.LinkMea[at];
    const common::WorksheetState::Position& next = ws_.VorPos[Vor(static_cast<float>(row.vor))];
    float d1 = GreatCircleDistance(plan.PlanLon[current], plan.PlanLat[current], next[1], next[0]);
    float d2 = GreatCircleDistance(next[1], next[0], target[1], target[0]);
    row.remaining = static_cast<int32_t>(
        common::RoundHalfEven(static_cast<double>(common::RoundHalfEven(d1)) + d2));
  }
}

// Smallest remaining distance first; rows of equal distance keep the order
// in which their links were loaded.
void VictorChart::SortFirstLevel() {
  auto& rows = tables_.FirstLevelChoices;
  int count = tables_.FirstLevelCount;
  for (int i = 1; i <= count - 1; ++i)
    for (int j = 1; j <= count - i; ++j) {
      auto at = static_cast<size_t>(j);
      if (rows[at].remaining > rows[at + 1].remaining) std::swap(rows[at], rows[at + 1]);
    }
}

// The connections of the best first-level VOR. A chart without a
// first-level row has no best VOR: the first chart then hands the route
// over as it stands; a later one shows no second level rather than the
// choices of a VOR that is no neighbour of this one.
void VictorChart::FillSecondLevel() {
  tables_.SecondLevelCount = 0;
  const FirstLevelRow& best = tables_.FirstLevelChoices[1];
  if (tables_.FirstLevelCount == 0) {
    if (best.vor == 0) airways_.CompleteAirwayRoute();
    return;
  }
  if (!airways_.LoadAirways(static_cast<float>(best.vor))) return;
  tables_.SecondLevelCount = LinkCount();
  const AirwayLinks& links = airways_.airway_links();
  for (int k = 1; k <= tables_.SecondLevelCount; ++k) {
    auto at = static_cast<size_t>(k);
    tables_.SecondLevelChoices[at] = {links.LinkVor[at], links.LinkAirway[at], links.LinkMea[at]};
  }
}

// The last two legs of the route and every choice of both levels.
void VictorChart::SetChartBounds() {
  chart_.bounds = {90, 0, 180, 0};
  const PlannedRoute& plan = context_.plan();
  for (int e = plan.PlanCount > 2 ? plan.PlanCount - 2 : plan.PlanCount - 1; e <= plan.PlanCount;
       ++e) {
    auto at = static_cast<size_t>(e);
    furniture_.ExtendChartBounds(plan.PlanLat[at], plan.PlanLon[at]);
  }
  for (int k = 1; k <= tables_.FirstLevelCount; ++k) {
    const auto& pos =
        ws_.VorPos[Vor(static_cast<float>(tables_.FirstLevelChoices[static_cast<size_t>(k)].vor))];
    furniture_.ExtendChartBounds(pos[0], pos[1]);
  }
  for (int k = 1; k <= tables_.SecondLevelCount; ++k) {
    const auto& pos =
        ws_.VorPos[Vor(static_cast<float>(tables_.SecondLevelChoices[static_cast<size_t>(k)].vor))];
    furniture_.ExtendChartBounds(pos[0], pos[1]);
  }
}

}  // namespace planner
