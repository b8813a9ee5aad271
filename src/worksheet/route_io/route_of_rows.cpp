#include "worksheet/route_io/route_of_rows.h"

#include <algorithm>

#include "common/basic_format.h"
#include "common/route_gpx.h"
#include "common/text.h"

namespace worksheet {

namespace {

namespace lib = common::library;

int Number(const RowContent& row) { return static_cast<int>(common::RoundHalfEven(row.navaid)); }

// Where a route string may leave points out: a point inside a run of legs
// along one airway, where following the airway from the run's first point
// to the point after it gives the rows in between.
void MarkAirwayRuns(route::Route& route, const std::vector<int>& numbers,
                    const airway_network::AirwayNetwork& airways) {
  std::vector<route::Point>& points = route.points;
  size_t start = 0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const std::string& airway = points[i].airway;
    std::optional<airway_network::Airway> parsed = airway_network::ParseAirwayName(airway);
    if (!parsed || points[i + 1].airway != airway) {
      start = i;
      continue;
    }
    std::optional<std::vector<int>> path = airways.Follow(*parsed, numbers[start], numbers[i + 1]);
    points[i].airway_passes = path && std::equal(path->begin(), path->end(),
                                                 numbers.begin() + static_cast<long>(start) + 1,
                                                 numbers.begin() + static_cast<long>(i) + 2);
    if (!points[i].airway_passes) start = i;
  }
}

}  // namespace

std::string PointIdentifier(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                            int n) {
  if (n > lib::kIntersectionBase && n <= lib::kIntersectionBase + lib::kIntersectionCount)
    return common::Trimmed(ws.IntersectionName[static_cast<size_t>(n - lib::kIntersectionBase)]);
  const LibraryDetails& d = details.Get(n);
  return d.full_ident.empty() ? d.ident : d.full_ident;
}

route::Point LibraryRoutePoint(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                               int n, const RowContent& row, common::WorksheetState::Position pos) {
  route::Point p;
  p.ident = common::PrintableText(PointIdentifier(ws, details, n));
  p.name = common::PrintableText(common::Trimmed(row.text[column::kName]));
  p.kind = common::LibraryPointKind(ws, n);
  p.frequency = details.Get(n).frequency;
  p.region = details.Region(n);
  p.latitude = pos[0];
  p.longitude = -pos[1];  // the library keeps west positive
  return p;
}

route::Route RouteOfRows(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         const RouteRows& rows, const airway_network::AirwayNetwork& airways) {
  route::Route route;
  std::vector<int> numbers;
  for (int r = 1; r <= rows.Count(); ++r) {
    int n = Number(rows.Row(r));
    numbers.push_back(n);
    route::Point p = LibraryRoutePoint(ws, details, n, rows.Row(r), rows.Position(r));
    if (r >= 2)
      if (std::optional<airway_network::AirwayOfLeg> airway =
              airway_network::LegAirway(airways, numbers[numbers.size() - 2], n)) {
        p.airway = airway->name;
        p.airway_mea_ft = airway->mea_ft;
      }
    route.points.push_back(std::move(p));
  }
  MarkAirwayRuns(route, numbers, airways);
  return route;
}

}  // namespace worksheet
