#include "worksheet/route_io/route_match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "common/route_gpx.h"
#include "common/text.h"
#include "worksheet/route_io/point_index.h"
#include "worksheet/rows/lat_lon_text.h"
#include "worksheet/rows/point_search.h"

namespace worksheet {

namespace {

namespace lib = common::library;

constexpr double kNmPerDegree = 60;
constexpr size_t kNameLength = 14;  // as much of column 1 as the modules show
// Latitude a point may differ by and still be near: a little over the radius.
constexpr double kNearDegrees = 2 * kMatchRadiusNm / kNmPerDegree;

struct Candidate {
  int number = 0;
  int score = 0;
  double distance = 0;
};

std::vector<std::string> PointLabels(const route::Point& p) {
  std::vector<std::string> labels;
  for (const std::string* text : {&p.name, &p.ident})
    if (std::string label = common::Upper(common::Trimmed(*text)); !label.empty())
      labels.push_back(label);
  return labels;
}

// The name a row of the point would show: its name, else its identifier.
std::string PointName(const route::Point& p) {
  std::string name = common::Trimmed(p.name);
  return name.empty() ? common::Trimmed(p.ident) : name;
}

std::vector<std::string> LibraryLabels(const common::WorksheetState& ws,
                                       const LibraryDetailsTable& details, int n,
                                       const std::string& row_name) {
  std::vector<std::string> labels{common::Upper(row_name)};
  if (n > lib::kIntersectionBase) {
    labels.push_back(common::Upper(
        common::Trimmed(ws.IntersectionName[static_cast<size_t>(n - lib::kIntersectionBase)])));
    return labels;
  }
  if (std::string name = common::Upper(common::Trimmed(details.Get(n).name)); !name.empty())
    labels.push_back(name);
  for (std::string& ident : LibraryIdentifiers(ws, details, n)) labels.push_back(std::move(ident));
  return labels;
}

bool Shares(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (const std::string& x : a)
    if (std::find(b.begin(), b.end(), x) != b.end()) return true;
  return false;
}

// The library's points and the airway intersections with their positions,
// found once for all the points of a route.
struct Place {
  int number = 0;
  common::WorksheetState::Position position{};
};
std::vector<Place> PlacesToTry(const common::WorksheetState& ws) {
  std::vector<int> numbers = NumbersInUse(ws);
  for (int i = 1; i <= lib::kIntersectionCount; ++i)
    if (!common::Trimmed(ws.IntersectionName[static_cast<size_t>(i)]).empty())
      numbers.push_back(lib::kIntersectionBase + i);
  std::vector<Place> places;
  places.reserve(numbers.size());
  for (int n : numbers) places.push_back({n, LibraryPointPosition(ws, n)});
  return places;
}

// Printable ASCII as the rows hold it; a character of any other kind (one
// UTF-8 sequence) becomes one "?".
std::string RowText(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xC0) continue;
    out += byte >= ' ' && byte <= '~' ? c : '?';
  }
  return out;
}

// A point a plan names only by identifier, kind and region: the library's
// point of all three (a fix may be an intersection or an other point of the
// library; the region counts where both know one).
std::optional<int> ByIdentifierKindAndRegion(const common::WorksheetState& ws,
                                             const LibraryDetailsTable& details,
                                             const PointIndex& index, const route::Point& p) {
  for (int n : index.Candidates(p.ident)) {
    route::PointKind kind = common::LibraryPointKind(ws, n);
    const std::string& region = details.Region(n);
    if ((kind == p.kind ||
         (p.kind == route::PointKind::kFix && kind == route::PointKind::kOther)) &&
        (p.region.empty() || region.empty() || region == p.region))
      return n;
  }
  return std::nullopt;
}

}  // namespace

common::WorksheetState::Position LibraryPointPosition(const common::WorksheetState& ws, int n) {
  if (n > lib::kIntersectionBase)
    return ws.IntersectionPos[static_cast<size_t>(n - lib::kIntersectionBase)];
  return common::LibraryPosition(ws, n);
}

double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = std::numbers::pi / 180;
  double a = std::pow(std::sin((lat2 - lat1) * kRadians / 2), 2) +
             std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) *
                 std::pow(std::sin((lon2 - lon1) * kRadians / 2), 2);
  double angle = 2 * std::asin(std::min(1.0, std::sqrt(a)));
  return angle / kRadians * kNmPerDegree;
}

namespace {

// MatchLibraryPoint among the places of the library.
std::optional<int> MatchAmong(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                              const std::vector<Place>& places, const route::Point& point) {
  std::vector<std::string> labels = PointLabels(point);
  if (labels.empty()) return std::nullopt;
  std::string name = common::Upper(PointName(point));
  std::optional<Candidate> best;
  for (const auto& [n, pos] : places) {
    if (std::fabs(pos[0] - point.latitude) > kNearDegrees) continue;
    // The library keeps west positive.
    double distance = DistanceNm(point.latitude, point.longitude, pos[0], -pos[1]);
    if (distance > kMatchRadiusNm) continue;
    std::optional<RowContent> row = PointRow(ws, details, n);
    if (!row) continue;
    const std::string& row_name = row->text[column::kName];
    if (!Shares(labels, LibraryLabels(ws, details, n, row_name))) continue;
    Candidate c{n, 0, distance};
    if (common::LibraryPointKind(ws, n) == point.kind) c.score += 2;
    if (!name.empty() && common::Upper(row_name) == name) c.score += 1;
    if (!best || c.score > best->score || (c.score == best->score && c.distance < best->distance))
      best = c;
  }
  if (!best) return std::nullopt;
  return best->number;
}

}  // namespace

std::optional<int> MatchLibraryPoint(const common::WorksheetState& ws,
                                     const LibraryDetailsTable& details,
                                     const route::Point& point) {
  return MatchAmong(ws, details, PlacesToTry(ws), point);
}

RowContent OwnPointRow(const route::Point& point, int n) {
  std::string name;
  for (const std::string* text : {&point.name, &point.ident})
    if (name.empty()) name = common::Trimmed(RowText(*text));
  if (name.empty()) name = "POINT " + std::to_string(n);
  RowContent row;
  row.text[column::kName] = common::Trimmed(name.substr(0, std::min(kNameLength, name.size())));
  row.text[column::kLatitude] = LatitudeText(static_cast<float>(point.latitude));
  row.text[column::kLongitude] = LongitudeText(static_cast<float>(-point.longitude));
  return row;
}

MatchedRows MatchRoute(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                       const route::Route& route) {
  MatchedRows matched;
  PointIndex index(ws, details);
  std::vector<Place> places = PlacesToTry(ws);
  for (size_t i = 0; i < route.points.size(); ++i) {
    const route::Point& p = route.points[i];
    if (!p.has_position) {
      std::optional<int> n = ByIdentifierKindAndRegion(ws, details, index, p);
      if (!n) {
        matched.error = p.ident + ": not in the library, and the plan gives no position for it";
        return matched;
      }
      matched.rows.push_back(*PointRow(ws, details, *n));
      continue;
    }
    std::optional<int> n = MatchAmong(ws, details, places, p);
    std::optional<RowContent> row;
    if (n) row = PointRow(ws, details, *n);
    if (!row) ++matched.own;
    matched.rows.push_back(row ? *row : OwnPointRow(p, static_cast<int>(i + 1)));
  }
  return matched;
}

}  // namespace worksheet
