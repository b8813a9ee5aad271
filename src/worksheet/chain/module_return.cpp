#include "worksheet/chain/module_return.h"

#include <vector>

#include "common/basic_format.h"
#include "planner/distance.h"
#include "worksheet/chain/route_set_file.h"

namespace worksheet {

namespace {

namespace param = common::param;

// WsParam(101..203) can carry at most this many points.
constexpr int kMostReturnedPoints = common::WorksheetState::kParamCount - param::kFirstRoutePoint;

int Whole(float value) { return static_cast<int>(common::RoundHalfEven(value)); }

std::string Plural(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The planner's first window reaches out to this many spacings; a
// destination nearer than that needs no waypoint at all.
constexpr float kFirstWindowReach = 1.5f;

// An automatic plan with no point at all between ends farther apart than the
// first window reaches: the planner found nothing to go on with.
bool NothingInReach(const common::WorksheetState& ws, const RouteRows& rows, int dep, int dest) {
  if (!(ws.VorSpacing > 0)) return false;
  common::WorksheetState::Position from = rows.Position(dep), to = rows.Position(dest);
  float direct = planner::GreatCircleDistance(from[1], from[0], to[1], to[0]);
  return direct > kFirstWindowReach * ws.VorSpacing;
}

ModuleResult TakeRoute(common::WorksheetState& ws, RouteRows& rows,
                       const LibraryDetailsTable& details) {
  int count = std::min(Whole(ws.WsParam[param::kRouteCount]), kMostReturnedPoints);
  ws.WsParam[param::kRouteCount] = 0;
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i)
    numbers.push_back(Whole(ws.WsParam[static_cast<size_t>(param::kFirstRoutePoint + i)]));

  ModuleResult result{ModuleReturn::kRoute, ""};
  int dep = rows.Departure(), dest = rows.Destination();
  if (dep == 0 || dest <= dep) {
    result.message = "A route came back but the worksheet has no departure and destination for it";
    result.trouble = true;
    return result;
  }
  // The route runs from the departure to the destination; those rows stay.
  size_t first = 0, last = numbers.size();
  if (last > first && numbers[first] == Whole(rows.Row(dep).navaid)) ++first;
  if (last > first && numbers[last - 1] == Whole(rows.Row(dest).navaid)) --last;
  std::vector<RowContent> points;
  int unknown = 0;
  for (size_t i = first; i < last; ++i) {
    if (std::optional<RowContent> row = PointRow(ws, details, numbers[i]))
      points.push_back(*row);
    else
      ++unknown;
  }
  if (points.empty() && unknown == 0 && NothingInReach(ws, rows, dep, dest)) {
    result.message = "No waypoint in reach of the departure at " +
                     std::to_string(Whole(ws.VorSpacing)) + " nm spacing: choose a larger spacing";
    result.trouble = result.failed = true;
    return result;
  }
  int fitted = rows.ReplaceBetween(points);
  result.message = "Route: " + Plural(fitted, "point") + " between departure and destination";
  if (unknown > 0) result.message += "; " + Plural(unknown, "unknown number") + " left out";
  if (fitted < static_cast<int>(points.size()))
    result.message +=
        "; " + std::to_string(static_cast<int>(points.size()) - fitted) + " over 99 rows left out";
  result.trouble = unknown > 0 || fitted < static_cast<int>(points.size());
  return result;
}

ModuleResult RecallRouteSet(pc::Machine& machine, common::WorksheetState& ws, RouteRows& rows,
                            const LibraryDetailsTable& details) {
  int position = Whole(ws.WsParam[param::kLoranSetPosition]);
  std::array<int, kRouteSetPoints + 1> numbers = ReadRouteSetPoints(machine, position);
  // Points after the last one in use are 0; rows keep their places, since the
  // set's LORAN routes name them by row.
  int count = 0;
  for (int i = 1; i <= RouteRows::kMaxRows; ++i)
    if (numbers[static_cast<size_t>(i)] != 0) count = i;
  rows.Clear();
  int unknown = 0;
  for (int i = 1; i <= count; ++i) {
    std::optional<RowContent> row = PointRow(ws, details, numbers[static_cast<size_t>(i)]);
    if (!row) ++unknown;
    rows.Insert(i, row.value_or(RowContent{}));
  }
  ModuleResult result{ModuleReturn::kRouteSetRecall, "LORAN route set " + std::to_string(position) +
                                                         ": " + Plural(count, "point")};
  if (unknown > 0) result.message += ", " + std::to_string(unknown) + " not in the library";
  return result;
}

}  // namespace

ModuleResult TakeModuleResults(pc::Machine& machine, common::WorksheetState& ws, RouteRows& rows,
                               const LibraryDetailsTable& details) {
  rows.Normalise();
  float code = ws.WsParam[param::kRequest];
  if (code == common::request::kAltQ) return {ModuleReturn::kAltQ, ""};
  if (code == common::request::kRecallLoranSet) return RecallRouteSet(machine, ws, rows, details);
  if (Whole(ws.WsParam[param::kRouteCount]) >= 1) return TakeRoute(ws, rows, details);
  return {};
}

}  // namespace worksheet
