#include "loran/export_order.h"

#include <algorithm>
#include <utility>

#include "common/basic_format.h"

namespace loran {

namespace {
// Puts every point outside the waypoint range behind the waypoints.
constexpr int kOutsideRangeOffset = 10000;

bool InWaypointRange(long n) {
  return n >= common::library::kFirstWaypoint && n < common::library::kFirstUserWaypoint;
}
}  // namespace

int ExportedPointCount(const common::WorksheetState& ws) {
  return std::clamp<int>(ws.RouteCount, 0, kLastUsablePoint);
}

int BuildExportOrder(const common::WorksheetState& ws, ExportOrderTable& order) {
  order.fill(ExportOrderEntry{});
  int count = ExportedPointCount(ws);
  int in_range = 0;
  for (int i = 1; i <= count; ++i) {
    // A damaged number is held to a range where the offset cannot overflow.
    long n = std::clamp<long>(common::RoundHalfEven(ws.RouteNavaid[static_cast<size_t>(i)]),
                              -100000, 100000);
    bool waypoint = InWaypointRange(n);
    if (waypoint) ++in_range;
    order[static_cast<size_t>(i)] =
        ExportOrderEntry{static_cast<int>(waypoint ? n : n + kOutsideRangeOffset), i};
  }
  // Neighbours swap only on a strictly greater key, so equal keys keep
  // their worksheet order.
  for (int pass = 1; pass <= count - 1; ++pass)
    for (int k = 1; k <= count - pass; ++k)
      if (order[static_cast<size_t>(k)].key > order[static_cast<size_t>(k + 1)].key)
        std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(k + 1)]);
  return in_range;
}

int LoranNumber(const ExportOrderTable& order, int route_count, int point) {
  int count = std::clamp(route_count, 0, kLastUsablePoint);
  for (int i = 1; i <= count; ++i)
    if (order[static_cast<size_t>(i)].point == point) return i;
  return 0;
}

}  // namespace loran
