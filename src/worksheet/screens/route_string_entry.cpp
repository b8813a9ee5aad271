#include "worksheet/screens/route_string_entry.h"

#include "routefiles/route_string.h"
#include "worksheet/route_io/route_match.h"
#include "worksheet/route_io/route_string_extras.h"
#include "worksheet/route_io/route_string_read.h"

namespace worksheet {

RouteStringInsert InsertRouteString(WorksheetRun& run, int at, const std::string& text,
                                    const PointIndex& index) {
  RouteStringRead read = ReadRouteString(run.machine().dos(), run.ws(), run.details(), index,
                                         routefiles::RouteWords({text}));
  if (!read.ok) return {false, read.error};
  MatchedRows matched = MatchRoute(run.ws(), run.details(), read.route);
  if (!matched.error.empty()) return {false, matched.error};
  const std::vector<RowContent>& added = matched.rows;
  RouteRows& rows = run.rows();
  if (rows.Count() + static_cast<int>(added.size()) > RouteRows::kMaxRows)
    return {false, std::to_string(added.size()) + " points do not fit: the worksheet holds " +
                       std::to_string(RouteRows::kMaxRows) + " rows at most"};
  RouteRows::Snapshot before = rows.Take();
  for (size_t i = 0; i < added.size(); ++i) rows.Insert(at + static_cast<int>(i), added[i]);
  run.RememberRows(std::move(before));
  std::vector<std::string> notes = TakeRouteStringExtras(run.ws(), read.extras);
  std::string count = std::to_string(added.size()) + " points";
  if (notes.empty()) return {true, count + " of the route string added; U takes them back"};
  // The message row has room for the count and the first note.
  return {true, count + " added; " + notes.front()};
}

}  // namespace worksheet
