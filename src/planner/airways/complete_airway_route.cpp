#include "common/basic_format.h"
#include "common/machine_routines.h"
#include "library/pair_number.h"
#include "planner/airways/airway_planner.h"
#include "planner/table_index.h"

namespace planner {

namespace {

constexpr float kIntersectionsAbove = 5999;  // inserted intersections are 6001 and up
constexpr int kPairLength = 2;
constexpr int kNoLinkFrequency = 5000;
constexpr int kNoLinkTicks = 10;
// The last entry an intersection may take: the one after it is the
// destination's.
constexpr int kLastBeforeDestination = PlannedRoute::kStorage - 2;

}  // namespace

AirwayOutcome AirwayPlanner::CompleteAirwayRoute() {
  PlannedRoute& plan = plan_;
  if (airway_form_.IntersectionsOption == "YES" && airway_form_.AirwayKind < airway_kind::kJet &&
      plan.PlanCount > 2)
    InsertAirwayIntersections();

  context_.PromptDisk2();
  size_t destination =
      TableIndex(ws_.WsParam[common::param::kDestinationRow], common::WorksheetState::kRouteRows);
  auto entry = static_cast<size_t>(++plan.PlanCount);
  plan.PlanNavaid[entry] = ws_.RouteNavaid[destination];
  plan.PlanIdent[entry] = ws_.RouteText[destination][1];
  plan.PlanLat[entry] = ws_.WsParam[common::param::kDestinationLat];
  plan.PlanLon[entry] = ws_.WsParam[common::param::kDestinationLon];

  float& request = ws_.WsParam[common::param::kRequest];
  if (request > 0) {
    // Asked for by the worksheet through the planning chart: the route goes
    // straight back, on the text screen.
    request = 0;
    if (machine_.graphics().Active()) machine_.graphics().TextScreen();
    context_.HandBackRoute();
  }
  return AirwayOutcome::kPlanned;
}

// Between the start VOR and the last VOR, the named intersections of each
// Victor airway segment go in, in the order of travel.
void AirwayPlanner::InsertAirwayIntersections() {
  PlannedRoute& plan = plan_;
  const AirwayLinks& links = airway_links_;
  for (int p = 2; p <= plan.PlanCount - 1; ++p) {
    auto at = static_cast<size_t>(p);
    if (plan.PlanNavaid[at] > kIntersectionsAbove) continue;
    int k = 0;
    // A point that is no loadable VOR has no links that lead on either: the
    // pass ends there rather than reading the links of the point before.
    if (LoadAirways(plan.PlanNavaid[at])) {
      for (int row = 1; row <= AirwayLinks::kRows && k == 0; ++row)
        if (static_cast<float>(links.LinkVor[static_cast<size_t>(row)]) == plan.PlanNavaid[at + 1])
          k = row;
    }
    if (k == 0) {
      common::PlayTone(machine_, kNoLinkFrequency, kNoLinkTicks);
      return;
    }
    const std::string pairs = links.LinkIntersections[static_cast<size_t>(k)];
    for (size_t j = pairs.size() / kPairLength; j >= 1; --j) {
      int32_t x = vx::library::DecodePairNumber(
          std::string_view(pairs).substr(kPairLength * (j - 1), kPairLength));
      // Above 3999 is no intersection; 0 names none either, and would come
      // back to the worksheet as 6000, outside the intersection numbers.
      if (x > common::library::kIntersectionCount || x < 1) continue;
      if (plan.PlanCount + 1 > kLastBeforeDestination) return;
      ++plan.PlanCount;
      for (int e = plan.PlanCount; e > p + 1; --e) {
        auto to = static_cast<size_t>(e);
        plan.PlanNavaid[to] = plan.PlanNavaid[to - 1];
        plan.PlanIdent[to] = plan.PlanIdent[to - 1];
        plan.PlanLat[to] = plan.PlanLat[to - 1];
        plan.PlanLon[to] = plan.PlanLon[to - 1];
      }
      auto xi = static_cast<size_t>(x);
      plan.PlanNavaid[at + 1] = static_cast<float>(common::library::kIntersectionBase + x);
      plan.PlanIdent[at + 1] = ws_.IntersectionName[xi];
      plan.PlanLon[at + 1] = ws_.IntersectionPos[xi][1];
      plan.PlanLat[at + 1] = ws_.IntersectionPos[xi][0];
    }
  }
}

}  // namespace planner
