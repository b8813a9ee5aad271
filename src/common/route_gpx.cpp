#include "common/route_gpx.h"

#include "common/basic_format.h"
#include "common/lat_lon_text.h"
#include "common/library_lookup.h"
#include "common/text.h"

namespace common {

namespace {

constexpr size_t kTagAt = 10;  // characters 11 and 12 of a waypoint name
constexpr int kNameColumn = 1, kLatitudeColumn = 2, kLongitudeColumn = 3;

bool IsIntersection(int n) {
  return n > library::kIntersectionBase &&
         n <= library::kIntersectionBase + library::kIntersectionCount;
}

}  // namespace

WorksheetState::Position RowPosition(const WorksheetState& ws, int r) {
  size_t row = static_cast<size_t>(r);
  int n = static_cast<int>(RoundHalfEven(ws.RouteNavaid[row]));
  if (!Trimmed(LibraryIdent(ws, n)).empty()) return LibraryPosition(ws, n);
  if (IsIntersection(n))
    return ws.IntersectionPos[static_cast<size_t>(n - library::kIntersectionBase)];
  std::optional<float> lat = ParseDegreesText(ws.RouteText[row][kLatitudeColumn]);
  std::optional<float> lon = ParseDegreesText(ws.RouteText[row][kLongitudeColumn]);
  return {lat.value_or(0), lon.value_or(0)};
}

std::string GpxPointType(const WorksheetState& ws, int n) {
  if (IsIntersection(n)) return "intersection";
  if (n >= 1 && n < library::kFirstWaypoint) return "VOR";
  if (n < library::kFirstWaypoint || n >= library::kFirstUserWaypoint) return "user waypoint";
  std::string name = LibraryIdent(ws, n);
  if (name.size() < kTagAt + 2 || name[kTagAt] != '/') return "airport";
  switch (name[kTagAt + 1]) {
    case 'V':
      return "VOR";
    case 'N':
      return "NDB";
    default:
      return "other";
  }
}

gpx::Point RowGpxPoint(const WorksheetState& ws, int r) {
  size_t row = static_cast<size_t>(r);
  WorksheetState::Position pos = RowPosition(ws, r);
  gpx::Point p;
  p.latitude = pos[0];
  p.longitude = -pos[1];
  p.name = PrintableText(Trimmed(ws.RouteText[row][kNameColumn]));
  p.type = GpxPointType(ws, static_cast<int>(RoundHalfEven(ws.RouteNavaid[row])));
  return p;
}

}  // namespace common
