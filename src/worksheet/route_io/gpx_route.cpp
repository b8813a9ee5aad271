#include "worksheet/route_io/gpx_route.h"

#include "common/basic_format.h"
#include "common/route_gpx.h"
#include "gpx/gpx.h"
#include "navlog/navlog_text.h"
#include "routefiles/route_file_format.h"
#include "worksheet/route_io/gpx_match.h"

namespace worksheet {

namespace {

namespace lib = common::library;

constexpr char kCreator[] = "vxrt";

std::string Plural(size_t count, const std::string& one, const std::string& more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

}  // namespace

std::string RouteGpxText(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         const RouteRows& rows, const navlog::NavLog& log) {
  gpx::Route route;
  for (int r = 1; r <= rows.Count(); ++r) {
    gpx::Point p = common::RowGpxPoint(ws, r);
    p.comment = common::GpxText(
        PointIdentifier(ws, details, static_cast<int>(common::RoundHalfEven(rows.Row(r).navaid))));
    if (r >= 2 && static_cast<size_t>(r - 1) <= log.legs.size())
      p.description = common::GpxText(navlog::LegDescription(log.legs[static_cast<size_t>(r - 2)]));
    route.points.push_back(std::move(p));
  }
  if (!route.points.empty()) {
    route.name = route.points.front().name;
    if (route.points.size() > 1) route.name += " - " + route.points.back().name;
  }
  return gpx::WriteRoutes({route}, kCreator);
}

std::string PointIdentifier(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                            int n) {
  if (n > lib::kIntersectionBase && n <= lib::kIntersectionBase + lib::kIntersectionCount)
    return Trimmed(ws.IntersectionName[static_cast<size_t>(n - lib::kIntersectionBase)]);
  const LibraryDetails& d = details.Get(n);
  return d.full_ident.empty() ? d.ident : d.full_ident;
}

std::string TooLargeMessage(const std::string& file_label, uint64_t size) {
  constexpr uint64_t kMegabyte = 1024 * 1024;
  auto megabytes = [](uint64_t bytes) {
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
  };
  return file_label + ": " + megabytes(size) + " is more than any route file holds (" +
         megabytes(routefiles::kLargestRouteFile) + " at most)";
}

GpxImport ImportGpxRoute(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         RouteRows& rows, std::string_view text, const std::string& file_label) {
  gpx::ReadResult read = gpx::ReadRoute(text, RouteRows::kMaxRows);
  std::string source = gpx::SourceName(read.source);
  if (read.too_many > 0)
    return {false, file_label + ": " + Plural(read.too_many, "point", "points") + " in its " +
                       source + "; the worksheet holds " + std::to_string(RouteRows::kMaxRows) +
                       " rows at most"};
  if (!read.ok)
    return {false, file_label + (read.line > 0 ? ", line " + std::to_string(read.line) : "") +
                       ": " + read.error};
  std::vector<RowContent> imported;
  size_t from_library = 0;
  for (size_t i = 0; i < read.points.size(); ++i) {
    const gpx::Point& p = read.points[i];
    std::optional<int> n = MatchLibraryPoint(ws, details, p);
    std::optional<RowContent> row;
    if (n) row = PointRow(ws, details, *n);
    if (row) ++from_library;
    imported.push_back(row ? *row : OwnPointRow(p, static_cast<int>(i + 1)));
  }
  rows.Clear();
  for (const RowContent& row : imported) rows.Insert(rows.Count() + 1, row);
  size_t own = imported.size() - from_library;
  return {true, file_label + ": " + Plural(imported.size(), "point", "points") + " from its " +
                    source + (own > 0 ? ", " + std::to_string(own) + " not in the library" : "")};
}

}  // namespace worksheet
