#include "worksheet/route_io/route_file_rows.h"

#include "common/library_cycle.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/route_io/route_match.h"
#include "worksheet/route_io/route_of_rows.h"

namespace worksheet {

namespace {

std::string Plural(size_t count, const std::string& one, const std::string& more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

}  // namespace

std::string RouteFileText(routefiles::RouteFileFormat format, pc::Machine& machine,
                          const common::WorksheetState& ws, const LibraryDetailsTable& details,
                          const RouteRows& rows) {
  route::Route route = RouteOfRows(ws, details, rows, LibraryAirways(machine.dos(), ws));
  route.cycle = common::CheckLibraryCycle(machine, ws).cycle;
  navlog::PutLegFigures(RouteNavLog(machine, ws, details, route), route);
  return routefiles::WritePlan(format, route);
}

RouteFileImport ImportRouteFile(routefiles::RouteFileFormat format,
                                const common::WorksheetState& ws,
                                const LibraryDetailsTable& details, RouteRows& rows,
                                std::string_view text, const std::string& file_label) {
  routefiles::PlanRead read =
      routefiles::ReadPlan(format, text, static_cast<size_t>(RouteRows::kMaxRows));
  if (read.too_many > 0)
    return {false, file_label + ": " + Plural(read.too_many, "point", "points") + " in its " +
                       read.source + "; the worksheet holds " +
                       std::to_string(RouteRows::kMaxRows) + " rows at most"};
  if (!read.ok)
    return {false, file_label + (read.line > 0 ? ", line " + std::to_string(read.line) : "") +
                       ": " + read.error};
  MatchedRows matched = MatchRoute(ws, details, read.plan);
  if (!matched.error.empty()) return {false, file_label + ": " + matched.error};
  rows.Clear();
  for (const RowContent& row : matched.rows) rows.Insert(rows.Count() + 1, row);
  std::string source = format == routefiles::RouteFileFormat::kGpx
                           ? read.source
                           : routefiles::FormatName(format) + " plan";
  return {true,
          file_label + ": " + Plural(matched.rows.size(), "point", "points") + " from its " +
              source +
              (matched.own > 0 ? ", " + std::to_string(matched.own) + " not in the library" : "")};
}

std::string TooLargeMessage(const std::string& file_label, uint64_t size) {
  constexpr uint64_t kMegabyte = 1024 * 1024;
  auto megabytes = [](uint64_t bytes) {
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB";
  };
  return file_label + ": " + megabytes(size) + " is more than any route file holds (" +
         megabytes(routefiles::kLargestRouteFile) + " at most)";
}

}  // namespace worksheet
