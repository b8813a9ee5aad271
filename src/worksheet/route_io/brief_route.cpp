#include "worksheet/route_io/brief_route.h"

#include "common/basic_format.h"
#include "common/route_gpx.h"
#include "navlog/log_format.h"
#include "navlog/navlog_columns.h"
#include "navlog/navlog_text.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/route_io/route_of_rows.h"
#include "worksheet/route_io/route_string_read.h"

namespace worksheet {

namespace {

namespace lib = common::library;

constexpr char kDegree[] = "\xC2\xB0";
constexpr char kOutOfDate[] = " out of date";

brief::GeoPoint At(const common::WorksheetState::Position& p) { return {p[0], p[1]}; }

brief::PointKind KindOf(route::PointKind kind) {
  switch (kind) {
    case route::PointKind::kAirport:
      return brief::PointKind::kAirport;
    case route::PointKind::kVor:
      return brief::PointKind::kVor;
    case route::PointKind::kNdb:
      return brief::PointKind::kNdb;
    case route::PointKind::kFix:
      return brief::PointKind::kIntersection;
    default:
      return brief::PointKind::kOther;
  }
}

// A point of the route as the map labels it: the identifier a chart shows
// (the row's name for a point of no library entry), and the frequency of a
// VOR or an NDB.
brief::MapPoint MapPointOf(const route::Point& p, const LibraryDetails& details) {
  brief::MapPoint m;
  m.ident = p.ident.empty() ? p.name : p.ident;
  m.kind = KindOf(p.kind);
  m.at = {p.latitude, -p.longitude};
  if (m.kind == brief::PointKind::kVor || m.kind == brief::PointKind::kNdb)
    m.frequency = details.frequency;
  return m;
}

brief::FaintNetwork Faint(const BriefingSources& run,
                          const airway_network::AirwayNetwork& airways) {
  const common::WorksheetState& ws = run.ws;
  brief::FaintNetwork faint;
  int vors = static_cast<int>(ws.LibraryCount[1]);
  for (int n = 1; n <= vors && n <= lib::kVorCount; ++n) {
    const LibraryDetails& d = run.details.Get(n);
    if (!d.ident.empty())
      faint.vors.push_back({d.ident, d.frequency, brief::PointKind::kVor, At(ws.VorPos[n])});
  }
  int waypoints = static_cast<int>(ws.LibraryCount[2]);
  for (int i = 1; i <= waypoints && i <= lib::kWaypointCount; ++i)
    if (common::LibraryPointKind(ws, lib::kFirstWaypoint + i - 1) == route::PointKind::kAirport)
      faint.airports.push_back(At(ws.WptPos[static_cast<size_t>(i)]));
  // A point the library does not hold has no position (0, 0): its links
  // are not drawn.
  auto position = [&](int point) -> std::optional<brief::GeoPoint> {
    common::WorksheetState::Position p{};
    int k = point - lib::kIntersectionBase;
    if (point >= 1 && point <= vors && point <= lib::kVorCount)
      p = ws.VorPos[static_cast<size_t>(point)];
    else if (k >= 1 && k <= lib::kIntersectionCount)
      p = ws.IntersectionPos[static_cast<size_t>(k)];
    if (p[0] == 0 && p[1] == 0) return std::nullopt;
    return At(p);
  };
  for (const std::vector<int>& chain : airways.Chains(airway_network::AirwayKind::kVictor))
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      std::optional<brief::GeoPoint> a = position(chain[i]), b = position(chain[i + 1]);
      if (a && b) faint.airways.push_back({*a, *b});
    }
  return faint;
}

brief::LogTable LogTable(const navlog::NavLog& log) {
  brief::LogTable table;
  table.lines_per_row = navlog::kNavLogLinesPerLeg;
  for (const navlog::NavLogColumn& c : navlog::NavLogColumns())
    table.columns.push_back(
        {c.heading, c.line, c.align == navlog::NavLogColumn::Align::kRight, c.yields_to_note});
  for (const navlog::NavLogLeg& leg : log.legs)
    table.rows.push_back({navlog::NavLogCells(leg), navlog::LegNote(leg)});
  return table;
}

}  // namespace

brief::Briefing RouteBriefing(const BriefingSources& run) {
  // The network the navigation log screen uses, so the legs are its legs.
  airway_network::AirwayNetwork airways(ReadAirwayFiles(run.machine.dos(), run.ws));
  route::Route route = RouteOfRows(run.ws, run.details, run.rows, airways);
  navlog::NavLog log = RouteNavLog(run.machine, run.ws, run.details, route);
  brief::Briefing b;
  for (size_t i = 0; i < route.points.size(); ++i) {
    int n = static_cast<int>(common::RoundHalfEven(run.rows.Row(static_cast<int>(i) + 1).navaid));
    b.route.push_back(MapPointOf(route.points[i], run.details.Get(n)));
  }
  if (!b.route.empty()) b.departure = b.route.front().ident, b.destination = b.route.back().ident;
  for (const navlog::NavLogLeg& leg : log.legs)
    b.legs.push_back({leg.magnetic_course ? navlog::Degrees(*leg.magnetic_course) + kDegree : "",
                      navlog::OneDecimal(leg.distance), leg.airway ? leg.airway->name : ""});
  b.faint = Faint(run, airways);
  b.cycle = run.cycle_text;
  if (b.cycle.ends_with(kOutOfDate)) {
    b.out_of_date = true;
    b.cycle.resize(b.cycle.size() - std::string(kOutOfDate).size());
  }
  b.date = navlog::FlightDateText(log.date);
  b.settings = navlog::NavLogSettingsLine(log);
  b.log = LogTable(log);
  b.totals = navlog::NavLogTotalLines(log);
  for (const std::string& w : navlog::NavLogWarnings(log)) b.totals.push_back(w);
  b.winds = navlog::NavLogWindsLine(log);
  b.route_string = RouteStringOfRows(run.machine.dos(), run.ws, run.details, run.rows);
  return b;
}

std::optional<std::string> RouteBriefingPdf(const BriefingSources& run, std::string& error) {
  if (!NavlogRouteProblem(run.rows).empty()) {
    error = "a briefing needs two rows or more";
    return std::nullopt;
  }
  std::optional<brief::PageSize> size = brief::ParsePageSize(run.page);
  if (!size) {
    error = "brief.page takes " + std::string(brief::kPageSizeNames) + ", not \"" + run.page + "\"";
    return std::nullopt;
  }
  return brief::BriefingPdf(RouteBriefing(run), *size, error);
}

}  // namespace worksheet
