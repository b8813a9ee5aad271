#include "routefiles/fms_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace routefiles {

namespace {

// The row type codes of the format.
constexpr int kAirport = 1, kNdb = 2, kVor = 3, kFix = 11, kLatLon = 28;
constexpr char kDirect[] = "DRCT";
constexpr char kDepartureVia[] = "ADEP";
constexpr char kDestinationVia[] = "ADES";
constexpr int kVersion = 1100;

int TypeCode(PointKind kind) {
  switch (kind) {
    case PointKind::kAirport:
      return kAirport;
    case PointKind::kNdb:
      return kNdb;
    case PointKind::kVor:
      return kVor;
    case PointKind::kOther:  // a fix the library tags with no kind of its own
    case PointKind::kFix:
      return kFix;
    case PointKind::kUser:
      return kLatLon;
  }
  return kLatLon;
}

std::optional<PointKind> KindOfCode(int code) {
  switch (code) {
    case kAirport:
      return PointKind::kAirport;
    case kNdb:
      return PointKind::kNdb;
    case kVor:
      return PointKind::kVor;
    case kFix:
      return PointKind::kFix;
    case kLatLon:
      return PointKind::kUser;
    default:
      return std::nullopt;
  }
}

// A column holds printable ASCII and no blank: a user point's name keeps
// its words joined by "_", anything else unprintable is a "?".
std::string Column(std::string text) {
  for (char& c : text)
    if (c == ' ')
      c = '_';
    else if (c < '!' || c > '~')
      c = '?';
  return text;
}

std::string Ident(const PlanPoint& p) {
  std::string ident = Column(p.kind == PointKind::kUser && !p.name.empty() ? p.name : p.ident);
  return ident.empty() ? "WPT" : ident;
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

std::string WriteFms(const FlightPlan& plan) {
  std::string out = "I\n" + std::to_string(kVersion) + " Version\nCYCLE 1310\n";
  const std::vector<PlanPoint>& points = plan.points;
  if (points.empty()) return out + "NUMENR 0\n";
  bool from_airport = points.front().kind == PointKind::kAirport;
  bool to_airport = points.size() > 1 && points.back().kind == PointKind::kAirport;
  out += std::string(from_airport ? "ADEP " : "DEP ") + Ident(points.front()) + "\n";
  out += std::string(to_airport ? "ADES " : "DES ") + Ident(points.back()) + "\n";
  out += "NUMENR " + std::to_string(points.size()) + "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    const PlanPoint& p = points[i];
    std::string via = p.airway.empty() ? kDirect : Column(p.airway);
    if (i == 0 && from_airport) via = kDepartureVia;
    if (i + 1 == points.size() && to_airport) via = kDestinationVia;
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " %.6f %.6f %.6f\n", 0.0, p.latitude, p.longitude);
    out += std::to_string(TypeCode(p.kind)) + " " + Ident(p) + " " + via + numbers;
  }
  return out;
}

PlanRead ReadFms(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  auto next = [&]() {
    ++number;
    if (!std::getline(lines, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  if (!next() || (line != "I" && line != "A"))
    return PlanRefused("not an X-Plane flight plan: it does not begin with a line \"I\"", 1);
  if (!next()) return PlanRefused("the file is cut short: it ends before its version", number);
  {
    std::istringstream words(line);
    int version = 0;
    words >> version;
    if (version != kVersion)
      return PlanRefused("version \"" + line + "\" is not 1100, the X-Plane 11 and 12 plans",
                         number);
  }
  PlanRead read;
  long entries = -1;
  while (entries < 0 && next()) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "NUMENR" && !(words >> entries))
      return PlanRefused("NUMENR without a number", number);
  }
  if (entries < 0) return PlanRefused("the file is cut short: there is no NUMENR line", number - 1);
  if (entries == 0) return PlanRefused("the file holds no points: NUMENR is 0", number);
  for (long i = 0; i < entries; ++i) {
    if (!next())
      return PlanRefused("the file is cut short: NUMENR says " + std::to_string(entries) +
                             " points, it holds " + std::to_string(i),
                         number - 1);
    std::istringstream words(line);
    std::string code, ident, via, altitude, latitude, longitude;
    words >> code >> ident >> via >> altitude >> latitude >> longitude;
    std::optional<double> lat = Number(latitude), lon = Number(longitude);
    int type = 0;
    auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), type);
    std::optional<PointKind> kind =
        ec == std::errc() && end == code.data() + code.size() ? KindOfCode(type) : std::nullopt;
    if (!kind) return PlanRefused("\"" + code + "\" is no point type of the format", number);
    if (longitude.empty() || !Number(altitude))
      return PlanRefused("a point row needs six columns", number);
    if (!lat || std::fabs(*lat) > 90)
      return PlanRefused("latitude " + latitude + " is outside -90..90", number);
    if (!lon || std::fabs(*lon) > 180)
      return PlanRefused("longitude " + longitude + " is outside -180..180", number);
    PlanPoint p;
    p.kind = *kind;
    p.ident = ident;
    if (p.kind == PointKind::kUser)
      for (char& c : p.name = ident)
        if (c == '_') c = ' ';
    p.latitude = *lat;
    p.longitude = *lon;
    if (via != kDirect && via != kDepartureVia && via != kDestinationVia) p.airway = via;
    read.plan.points.push_back(std::move(p));
  }
  read.ok = true;
  return read;
}

}  // namespace routefiles
