#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gpx {

// A point as GPX has it: decimal degrees, north and east positive.
struct Point {
  double latitude = 0;
  double longitude = 0;
  std::string name;
  std::string comment;      // cmt
  std::string description;  // desc
  std::string type;
};

struct Route {
  std::string name;
  int number = 0;  // 0: none written
  std::vector<Point> points;
};

// A GPX 1.1 document holding these routes, in UTF-8. Texts are written as
// given; the caller keeps them to valid UTF-8.
std::string WriteRoutes(const std::vector<Route>& routes, std::string_view creator);

// Where the points of a read route came from.
enum class Source { kRoute, kTrack, kWaypoints };

struct ReadResult {
  bool ok = false;
  Source source = Source::kRoute;
  std::vector<Point> points;
  // When not ok: what is wrong, and the line it is on (0: no one line).
  std::string error;
  int line = 0;
  // When not ok for holding more points than asked for: how many.
  size_t too_many = 0;
};

// The route of a GPX file (1.0 or 1.1): the points of its first rte, else
// of its first trk (every segment, in order), else its wpt elements. A file
// that is not XML, not GPX, holds no points, or has a point without valid
// coordinates is refused whole, and so is one with more than most_points
// points where they come from, before any of them is read. Nothing outside
// the text is ever read: no document type, no external entity.
ReadResult ReadRoute(std::string_view text, size_t most_points = SIZE_MAX);

// "route", "track", "waypoints".
std::string SourceName(Source source);

}  // namespace gpx
