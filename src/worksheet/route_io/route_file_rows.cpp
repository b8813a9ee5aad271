#include "worksheet/route_io/route_file_rows.h"

#include "worksheet/route_io/navlog_route.h"

#include "common/basic_format.h"
#include "common/route_gpx.h"
#include "worksheet/route_io/gpx_match.h"
#include "worksheet/route_io/route_string_rows.h"

namespace worksheet {

namespace {

using routefiles::PointKind;

struct KindType {
  PointKind kind;
  const char* gpx_type;  // as common::GpxPointType names it
};
constexpr KindType kKinds[] = {{PointKind::kAirport, "airport"},
                               {PointKind::kVor, "VOR"},
                               {PointKind::kNdb, "NDB"},
                               {PointKind::kFix, "intersection"},
                               {PointKind::kUser, "user waypoint"}};

PointKind KindOf(const std::string& gpx_type) {
  if (gpx_type == "other") return PointKind::kFix;
  for (const KindType& k : kKinds)
    if (gpx_type == k.gpx_type) return k.kind;
  return PointKind::kUser;
}

std::string GpxType(PointKind kind) {
  for (const KindType& k : kKinds)
    if (k.kind == kind) return k.gpx_type;
  return "";
}

routefiles::FlightPlan PlanOfRows(pc::Dos& dos, const common::WorksheetState& ws,
                                  const LibraryDetailsTable& details, const RouteRows& rows) {
  routefiles::FlightPlan plan;
  for (int r = 1; r <= rows.Count(); ++r) {
    gpx::Point g = common::RowGpxPoint(ws, r);
    routefiles::PlanPoint p;
    int n = static_cast<int>(common::RoundHalfEven(rows.Row(r).navaid));
    p.ident = common::GpxText(PointIdentifier(ws, details, n));
    p.name = g.name;
    if (p.ident.empty()) p.ident = p.name;
    p.kind = KindOf(g.type);
    p.latitude = g.latitude;
    p.longitude = g.longitude;
    plan.points.push_back(std::move(p));
  }
  int first = 1;
  for (const AirwayRun& run : AirwayRuns(dos, ws, rows)) {
    for (int r = first + 1; r <= run.last_row; ++r)
      plan.points[static_cast<size_t>(r - 1)].airway = run.airway;
    first = run.last_row;
  }
  return plan;
}

std::string Plural(size_t count, const std::string& one, const std::string& more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

}  // namespace

std::string RouteFileText(routefiles::RouteFileFormat format, pc::Machine& machine,
                          const common::WorksheetState& ws, const LibraryDetailsTable& details,
                          const RouteRows& rows) {
  if (format == routefiles::RouteFileFormat::kGpx)
    return RouteGpxText(ws, details, rows, RowsNavLog(machine, ws, rows));
  return routefiles::WritePlan(format, PlanOfRows(machine.dos(), ws, details, rows));
}

GpxImport ImportRouteFile(routefiles::RouteFileFormat format, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, RouteRows& rows,
                          std::string_view text, const std::string& file_label) {
  if (format == routefiles::RouteFileFormat::kGpx)
    return ImportGpxRoute(ws, details, rows, text, file_label);
  routefiles::PlanRead read = routefiles::ReadPlan(format, text);
  if (!read.ok)
    return {false, file_label + (read.line > 0 ? ", line " + std::to_string(read.line) : "") +
                       ": " + read.error};
  const std::vector<routefiles::PlanPoint>& points = read.plan.points;
  if (points.size() > static_cast<size_t>(RouteRows::kMaxRows))
    return {false, file_label + ": " + Plural(points.size(), "point", "points") +
                       " in its plan; the worksheet holds " + std::to_string(RouteRows::kMaxRows) +
                       " rows at most"};
  std::vector<RowContent> imported;
  size_t own = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const routefiles::PlanPoint& p = points[i];
    // Matched as a GPX point: the name a row shows where the file has it,
    // the identifier beside it, the kind.
    gpx::Point g{p.latitude, p.longitude, p.name.empty() ? p.ident : p.name,
                 p.ident,    "",          GpxType(p.kind)};
    std::optional<int> n = MatchLibraryPoint(ws, details, g);
    std::optional<RowContent> row;
    if (n) row = PointRow(ws, details, *n);
    if (!row) ++own;
    imported.push_back(row ? *row : OwnPointRow(g, static_cast<int>(i + 1)));
  }
  rows.Clear();
  for (const RowContent& row : imported) rows.Insert(rows.Count() + 1, row);
  return {true, file_label + ": " + Plural(imported.size(), "point", "points") + " from its " +
                    routefiles::FormatName(format) + " plan" +
                    (own > 0 ? ", " + std::to_string(own) + " not in the library" : "")};
}

}  // namespace worksheet
