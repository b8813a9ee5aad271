#include "worksheet/route_io/brief_route.h"

#include "common/basic_format.h"
#include "navlog/log_format.h"
#include "navlog/navlog_columns.h"
#include "navlog/navlog_text.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/route_io/route_string_rows.h"

namespace worksheet {

namespace {

namespace lib = common::library;
using vx::library::WaypointKind;

constexpr char kDegree[] = "\xC2\xB0";
constexpr char kOutOfDate[] = " out of date";

brief::GeoPoint At(const common::WorksheetState::Position& p) { return {p[0], p[1]}; }

brief::PointKind KindOf(WaypointKind kind) {
  switch (kind) {
    case WaypointKind::kAirport:
      return brief::PointKind::kAirport;
    case WaypointKind::kVor:
      return brief::PointKind::kVor;
    case WaypointKind::kNdb:
      return brief::PointKind::kNdb;
    default:
      return brief::PointKind::kOther;
  }
}

// A row as the map labels it: the identifier a chart shows, and the
// frequency of a VOR or an NDB.
brief::MapPoint RoutePoint(const BriefingSources& run, int row) {
  RowContent content = run.rows.Row(row);
  int n = static_cast<int>(common::RoundHalfEven(content.navaid));
  brief::MapPoint p;
  p.at = At(run.rows.Position(row));
  p.ident = Trimmed(content.text[column::kName]);
  if (n > lib::kIntersectionBase && n - lib::kIntersectionBase <= lib::kIntersectionCount) {
    p.kind = brief::PointKind::kIntersection;
    p.ident = Trimmed(run.ws.IntersectionName[static_cast<size_t>(n - lib::kIntersectionBase)]);
    return p;
  }
  const LibraryDetails& d = run.details.Get(n);
  if (n < 1 || n > lib::kLastUserWaypoint || d.ident.empty()) return p;
  p.ident = d.full_ident.empty() ? d.ident : d.full_ident;
  p.kind = KindOf(d.kind);
  if (p.kind == brief::PointKind::kVor || p.kind == brief::PointKind::kNdb)
    p.frequency = d.frequency;
  return p;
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
    if (run.details.Get(lib::kFirstWaypoint + i - 1).kind == WaypointKind::kAirport)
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
  navlog::NavLog log = RowsNavLog(run.machine, run.ws, run.rows, airways);
  brief::Briefing b;
  for (int r = 1; r <= run.rows.Count(); ++r) b.route.push_back(RoutePoint(run, r));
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
