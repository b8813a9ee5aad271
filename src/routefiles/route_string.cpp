#include "routefiles/route_string.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "airway_network/airway_name.h"
#include "common/text.h"

namespace routefiles {

namespace {

constexpr int kMinutesPerDegree = 60;

bool Digits(std::string_view text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return !text.empty();
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::string PointWord(const PlanPoint& p) {
  if (!p.ident.empty() && p.ident.find(' ') == std::string::npos && !IsAirwayWord(p.ident))
    return p.ident;
  return CoordinateWord(p.latitude, -p.longitude);
}

}  // namespace

std::vector<std::string> RouteWords(const std::vector<std::string>& texts) {
  std::vector<std::string> words;
  for (const std::string& text : texts) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
  }
  return words;
}

bool IsAirwayWord(std::string_view word) {
  return common::Upper(word) == kDirect || airway_network::ParseAirwayName(word).has_value();
}

bool IsRouteString(const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (IsAirwayWord(w)) return true;
  return false;
}

std::string CoordinateWord(double latitude, double longitude_west) {
  auto minutes = [](double degrees) {
    return static_cast<int>(std::lround(std::min(std::fabs(degrees), 180.0) * kMinutesPerDegree));
  };
  int lat = minutes(latitude), lon = minutes(longitude_west);
  char text[64];
  std::snprintf(text, sizeof text, "%02d%02d%c%03d%02d%c", lat / kMinutesPerDegree,
                lat % kMinutesPerDegree, latitude < 0 ? 'S' : 'N', lon / kMinutesPerDegree,
                lon % kMinutesPerDegree, longitude_west < 0 ? 'E' : 'W');
  return text;
}

std::optional<Coordinates> ParseCoordinateWord(std::string_view word) {
  std::string w = common::Upper(word);
  size_t ns = w.find_first_of("NS");
  if (ns != 2 && ns != 4) return std::nullopt;
  std::string_view lat = std::string_view(w).substr(0, ns),
                   lon = std::string_view(w).substr(ns + 1);
  if (lon.empty() || (lon.back() != 'E' && lon.back() != 'W')) return std::nullopt;
  char east_west = lon.back();
  lon.remove_suffix(1);
  if (!Digits(lat) || !Digits(lon) || lon.size() != (ns == 2 ? 3u : 5u)) return std::nullopt;
  auto degrees = [](std::string_view digits, size_t whole) {
    double value = Number(digits.substr(0, whole));
    if (digits.size() > whole)
      value += Number(digits.substr(whole)) / static_cast<double>(kMinutesPerDegree);
    return value;
  };
  Coordinates c{degrees(lat, 2), degrees(lon, 3)};
  bool minutes_ok = ns == 2 || (Number(lat.substr(2)) < kMinutesPerDegree &&
                                Number(lon.substr(3)) < kMinutesPerDegree);
  if (!minutes_ok || c.latitude > 90 || c.longitude_west > 180) return std::nullopt;
  if (w[ns] == 'S') c.latitude = -c.latitude;
  if (east_west == 'E') c.longitude_west = -c.longitude_west;
  return c;
}

std::string WriteRouteString(const FlightPlan& plan) {
  const std::vector<PlanPoint>& points = plan.points;
  if (points.empty()) return "";
  std::string text = PointWord(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const PlanPoint& p = points[i];
    if (p.airway_passes && i + 1 < points.size()) continue;
    if (!p.airway.empty()) text += " " + p.airway;
    text += " " + PointWord(p);
  }
  return text;
}

}  // namespace routefiles
