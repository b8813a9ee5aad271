#include "routefiles/plan_altitude.h"

#include <algorithm>

namespace routefiles {

namespace {

int LegAltitude(const route::Point& p) {
  return p.leg && p.leg->altitude_ft ? *p.leg->altitude_ft : 0;
}

}  // namespace

int PointAltitude(const route::Route& plan, size_t i) {
  const std::vector<route::Point>& points = plan.points;
  if (i >= points.size() || points[i].kind == route::PointKind::kAirport) return 0;
  if (i == 0) return points.size() > 1 ? LegAltitude(points[1]) : 0;
  return LegAltitude(points[i]);
}

int CruiseAltitude(const route::Route& plan) {
  int highest = 0;
  for (const route::Point& p : plan.points) highest = std::max(highest, LegAltitude(p));
  return highest;
}

}  // namespace routefiles
