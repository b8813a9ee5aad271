#include "common/route_gpx.h"

#include "common/basic_format.h"
#include "common/lat_lon_text.h"
#include "common/library_lookup.h"
#include "common/text.h"

namespace common {

namespace {

constexpr size_t kTagAt = 10;  // characters 11 and 12 of a waypoint name
constexpr int kNameColumn = 1, kLatitudeColumn = 2, kLongitudeColumn = 3;

struct KindType {
  route::PointKind kind;
  const char* type;
};
constexpr KindType kGpxTypes[] = {
    {route::PointKind::kAirport, "airport"},  {route::PointKind::kVor, "VOR"},
    {route::PointKind::kNdb, "NDB"},          {route::PointKind::kOther, "other"},
    {route::PointKind::kFix, "intersection"}, {route::PointKind::kUser, "user waypoint"}};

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

route::PointKind LibraryPointKind(const WorksheetState& ws, int n) {
  using route::PointKind;
  if (IsIntersection(n)) return PointKind::kFix;
  if (n >= 1 && n < library::kFirstWaypoint) return PointKind::kVor;
  if (n < library::kFirstWaypoint || n >= library::kFirstUserWaypoint) return PointKind::kUser;
  std::string name = LibraryIdent(ws, n);
  if (name.size() < kTagAt + 2 || name[kTagAt] != '/') return PointKind::kAirport;
  switch (name[kTagAt + 1]) {
    case 'V':
      return PointKind::kVor;
    case 'N':
      return PointKind::kNdb;
    default:
      return PointKind::kOther;
  }
}

std::string GpxType(route::PointKind kind) {
  for (const KindType& k : kGpxTypes)
    if (k.kind == kind) return k.type;
  return "";
}

route::PointKind KindOfGpxType(std::string_view type) {
  std::string upper = Upper(type);
  for (const KindType& k : kGpxTypes)
    if (upper == Upper(k.type)) return k.kind;
  return route::PointKind::kUser;
}

gpx::Point RowGpxPoint(const WorksheetState& ws, int r) {
  size_t row = static_cast<size_t>(r);
  WorksheetState::Position pos = RowPosition(ws, r);
  gpx::Point p;
  p.latitude = pos[0];
  p.longitude = -pos[1];
  p.name = PrintableText(Trimmed(ws.RouteText[row][kNameColumn]));
  p.type = GpxType(LibraryPointKind(ws, static_cast<int>(RoundHalfEven(ws.RouteNavaid[row]))));
  return p;
}

}  // namespace common
