#include "routefiles/fms_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "routefiles/plan_altitude.h"

namespace routefiles {

namespace {

// The row type codes of the format.
constexpr int kAirport = 1, kNdb = 2, kVor = 3, kFix = 11, kLatLon = 28;
constexpr char kDirect[] = "DRCT";
constexpr char kDepartureVia[] = "ADEP";
constexpr char kDestinationVia[] = "ADES";
constexpr int kVersion = 1100;
// X-Plane 8 to 10 wrote it; X-Plane 11 still loads it.
constexpr int kLegacyVersion = 3;
// The line is mandatory; a library of no known cycle gets the bundled one's.
constexpr char kUnknownCycle[] = "1310";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// In version 3 a row of type 0 ends the plan.
constexpr int kLegacyEnd = 0;

int TypeCode(route::PointKind kind) {
  switch (kind) {
    case route::PointKind::kAirport:
      return kAirport;
    case route::PointKind::kNdb:
      return kNdb;
    case route::PointKind::kVor:
      return kVor;
    case route::PointKind::kOther:  // a fix the library tags with no kind of its own
    case route::PointKind::kFix:
      return kFix;
    case route::PointKind::kUser:
      return kLatLon;
  }
  return kLatLon;
}

std::optional<route::PointKind> KindOfCode(int code) {
  switch (code) {
    case kAirport:
      return route::PointKind::kAirport;
    case kNdb:
      return route::PointKind::kNdb;
    case kVor:
      return route::PointKind::kVor;
    case kFix:
      return route::PointKind::kFix;
    case kLatLon:
      return route::PointKind::kUser;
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

std::string Ident(const route::Point& p) {
  std::string ident =
      Column(p.kind == route::PointKind::kUser && !p.name.empty() ? p.name : p.ident);
  return ident.empty() ? "WPT" : ident;
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The lines of a plan, counted from 1, with their line ends dropped.
class Lines {
 public:
  explicit Lines(std::string_view text) : in_(std::string(text)) {}
  bool Next() {
    ++number_;
    if (!std::getline(in_, line_)) return false;
    if (number_ == 1 && std::string_view(line_).starts_with(kByteOrderMark))
      line_.erase(0, kByteOrderMark.size());
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return true;
  }
  const std::string& line() const { return line_; }
  int number() const { return number_; }

 private:
  std::istringstream in_;
  std::string line_;
  int number_ = 0;
};

std::optional<int> Integer(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One point row of either version; empty error when it reads.
std::string ReadPoint(const std::string& line, bool with_via, route::Point& p) {
  std::istringstream words(line);
  std::string code, ident, via, altitude, latitude, longitude;
  words >> code >> ident;
  if (with_via) words >> via;
  words >> altitude >> latitude >> longitude;
  std::optional<double> lat = Number(latitude), lon = Number(longitude);
  std::optional<int> type = Integer(code);
  std::optional<route::PointKind> kind = type ? KindOfCode(*type) : std::nullopt;
  if (!kind) return "\"" + code + "\" is no point type of the format";
  if (longitude.empty() || !Number(altitude))
    return with_via ? "a point row needs six columns" : "a point row needs five columns";
  if (!lat || std::fabs(*lat) > 90) return "latitude " + latitude + " is outside -90..90";
  if (!lon || std::fabs(*lon) > 180) return "longitude " + longitude + " is outside -180..180";
  p.kind = *kind;
  p.ident = ident;
  if (p.kind == route::PointKind::kUser)
    for (char& c : p.name = ident)
      if (c == '_') c = ' ';
  p.latitude = *lat;
  p.longitude = *lon;
  if (via != kDirect && via != kDepartureVia && via != kDestinationVia) p.airway = via;
  return "";
}

// Version 3: a line of 1 and a line of a count X-Plane never trusted (the
// points less one), then the points to the end or to a row of type 0.
PlanRead ReadLegacy(Lines& lines) {
  for (int header = 0; header < 2; ++header) {
    if (!lines.Next())
      return PlanRefused("the file is cut short: it ends before its points", lines.number() - 1);
    std::istringstream words(lines.line());
    long number = 0;
    if (!(words >> number))
      return PlanRefused("a version 3 plan has a number here", lines.number());
  }
  PlanRead read;
  while (lines.Next()) {
    const std::string& line = lines.line();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::istringstream words(line);
    std::string code;
    words >> code;
    if (Integer(code) == kLegacyEnd) break;
    route::Point p;
    if (std::string error = ReadPoint(line, false, p); !error.empty())
      return PlanRefused(error, lines.number());
    read.plan.points.push_back(std::move(p));
  }
  if (read.plan.points.empty()) return PlanRefused("the file holds no points", 0);
  read.ok = true;
  return read;
}

}  // namespace

std::string FmsCycle(std::string_view cycle) {
  // "2013.10": the year's last two digits and the cycle's number.
  size_t dot = cycle.find('.');
  if (dot == 4 && cycle.size() == 7)
    return std::string(cycle.substr(2, 2)) + std::string(cycle.substr(5));
  if (cycle.size() == 4 && Integer(std::string(cycle))) return std::string(cycle);
  return kUnknownCycle;
}

std::string WriteFms(const route::Route& plan) {
  std::string out =
      "I\n" + std::to_string(kVersion) + " Version\nCYCLE " + FmsCycle(plan.cycle) + "\n";
  const std::vector<route::Point>& points = plan.points;
  if (points.empty()) return out + "NUMENR 0\n";
  bool from_airport = points.front().kind == route::PointKind::kAirport;
  bool to_airport = points.size() > 1 && points.back().kind == route::PointKind::kAirport;
  out += std::string(from_airport ? "ADEP " : "DEP ") + Ident(points.front()) + "\n";
  out += std::string(to_airport ? "ADES " : "DES ") + Ident(points.back()) + "\n";
  out += "NUMENR " + std::to_string(points.size()) + "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    const route::Point& p = points[i];
    std::string via = p.airway.empty() ? kDirect : Column(p.airway);
    if (i == 0 && from_airport) via = kDepartureVia;
    if (i + 1 == points.size() && to_airport) via = kDestinationVia;
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " %.6f %.6f %.6f\n",
                  static_cast<double>(PointAltitude(plan, i)), p.latitude, p.longitude);
    out += std::to_string(TypeCode(p.kind)) + " " + Ident(p) + " " + via + numbers;
  }
  return out;
}

PlanRead ReadFms(std::string_view text) {
  Lines lines(text);
  if (!lines.Next() || (lines.line() != "I" && lines.line() != "A"))
    return PlanRefused("not an X-Plane flight plan: it does not begin with a line \"I\"", 1);
  if (!lines.Next())
    return PlanRefused("the file is cut short: it ends before its version", lines.number());
  {
    std::istringstream words(lines.line());
    int version = 0;
    words >> version;
    if (version == kLegacyVersion) return ReadLegacy(lines);
    if (version != kVersion)
      return PlanRefused("version \"" + lines.line() +
                             "\" is not 1100 or 3, the plans of X-Plane 11 and 12 and before",
                         lines.number());
  }
  PlanRead read;
  long entries = -1;
  while (entries < 0 && lines.Next()) {
    std::istringstream words(lines.line());
    std::string key;
    words >> key;
    if (key == "NUMENR" && !(words >> entries))
      return PlanRefused("NUMENR without a number", lines.number());
  }
  if (entries < 0)
    return PlanRefused("the file is cut short: there is no NUMENR line", lines.number() - 1);
  if (entries == 0) return PlanRefused("the file holds no points: NUMENR is 0", lines.number());
  for (long i = 0; i < entries; ++i) {
    if (!lines.Next())
      return PlanRefused("the file is cut short: NUMENR says " + std::to_string(entries) +
                             " points, it holds " + std::to_string(i),
                         lines.number() - 1);
    route::Point p;
    if (std::string error = ReadPoint(lines.line(), true, p); !error.empty())
      return PlanRefused(error, lines.number());
    read.plan.points.push_back(std::move(p));
  }
  read.ok = true;
  return read;
}

}  // namespace routefiles
