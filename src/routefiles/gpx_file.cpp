#include "routefiles/gpx_file.h"

#include <cstdio>

#include "common/route_gpx.h"
#include "common/text.h"
#include "gpx/gpx.h"

namespace routefiles {

namespace {

constexpr char kCreator[] = "vxrt";
constexpr char kNoCourse[] = "---";

std::string Degrees(int d) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", d);
  return text;
}

// "TC 197 MC 182 35.6 nm V23 MEA 5000 alt 6500"; "TC --- 0.0 nm" for a leg
// of no length.
std::string LegText(const route::Point& p) {
  const route::LegFigures& leg = *p.leg;
  std::string text = "TC " + (leg.true_course ? Degrees(*leg.true_course) : kNoCourse);
  if (leg.magnetic_course) text += " MC " + Degrees(*leg.magnetic_course);
  char distance[32];
  std::snprintf(distance, sizeof distance, " %.1f nm", leg.distance_nm);
  text += distance;
  if (!p.airway.empty()) text += " " + p.airway;
  if (!p.airway.empty() && p.airway_mea_ft > 0) text += " MEA " + std::to_string(p.airway_mea_ft);
  if (leg.altitude_ft) text += " alt " + std::to_string(*leg.altitude_ft);
  return text;
}

}  // namespace

std::string WriteGpx(const route::Route& plan) {
  gpx::Route route;
  for (const route::Point& p : plan.points) {
    gpx::Point g;
    g.latitude = p.latitude;
    g.longitude = p.longitude;
    g.name = common::PrintableText(p.name);
    g.comment = common::PrintableText(p.ident);
    if (p.leg) g.description = common::PrintableText(LegText(p));
    g.type = common::GpxType(p.kind);
    route.points.push_back(std::move(g));
  }
  if (!route.points.empty()) {
    route.name = route.points.front().name;
    if (route.points.size() > 1) route.name += " - " + route.points.back().name;
  }
  return gpx::WriteRoutes({route}, kCreator);
}

PlanRead ReadGpx(std::string_view text, size_t most_points) {
  gpx::ReadResult read = gpx::ReadRoute(text, most_points);
  PlanRead plan;
  plan.source = gpx::SourceName(read.source);
  plan.too_many = read.too_many;
  if (!read.ok) {
    plan.error = read.error;
    plan.line = read.line;
    return plan;
  }
  for (const gpx::Point& g : read.points) {
    route::Point p;
    p.ident = g.comment;
    // A point named only in its desc is known by that.
    p.name = g.name.empty() && g.comment.empty() ? g.description : g.name;
    p.kind = common::KindOfGpxType(g.type);
    p.latitude = g.latitude;
    p.longitude = g.longitude;
    plan.plan.points.push_back(std::move(p));
  }
  plan.ok = true;
  return plan;
}

}  // namespace routefiles
