#include "worksheet/screens/route_string_entry.h"

#include "routefiles/route_string.h"
#include "worksheet/route_io/route_string_rows.h"

namespace worksheet {

RouteStringInsert InsertRouteString(WorksheetRun& run, int at, const std::string& text,
                                    const PointIndex& index) {
  RouteStringRead read = ReadRouteString(run.machine().dos(), run.ws(), run.details(), index,
                                         routefiles::RouteWords({text}));
  if (!read.ok) return {false, read.error};
  RouteRows& rows = run.rows();
  if (rows.Count() + static_cast<int>(read.rows.size()) > RouteRows::kMaxRows)
    return {false, std::to_string(read.rows.size()) + " points do not fit: the worksheet holds " +
                       std::to_string(RouteRows::kMaxRows) + " rows at most"};
  RouteRows::Snapshot before = rows.Take();
  for (size_t i = 0; i < read.rows.size(); ++i) rows.Insert(at + static_cast<int>(i), read.rows[i]);
  run.RememberRows(std::move(before));
  std::vector<std::string> notes = read.extras.notes;
  for (const std::string& note : TakeSpeedLevel(run.ws(), read.extras.speed_level))
    notes.push_back(note);
  std::string count = std::to_string(read.rows.size()) + " points";
  if (notes.empty()) return {true, count + " of the route string added; U takes them back"};
  // The message row has room for the count and the first note.
  return {true, count + " added; " + notes.front()};
}

}  // namespace worksheet
