#include "routefiles/route_string.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "airway_network/airway_name.h"
#include "common/text.h"
#include "routefiles/route_word_forms.h"

namespace routefiles {

namespace {

constexpr int kMinutesPerDegree = 60;

std::string PointWord(const route::Point& p) {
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
    while (in >> word) {
      // The FAA's dotted form: KSEA..SEA.V23.OED..KSFO, ".." direct.
      if (word.find('.') == std::string::npos) {
        words.push_back(word);
        continue;
      }
      size_t start = 0;
      for (size_t dot = word.find('.'); start <= word.size(); dot = word.find('.', start)) {
        if (dot == std::string::npos) dot = word.size();
        if (dot > start)
          words.push_back(word.substr(start, dot - start));
        else if (start > 0 && dot < word.size())
          words.emplace_back(kDirect);
        start = dot + 1;
      }
    }
  }
  return words;
}

bool IsAirwayWord(std::string_view word) {
  return common::Upper(word) == kDirect || airway_network::ParseAirwayName(word).has_value();
}

bool IsRouteString(const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (IsAirwayWord(w) || ParseCoordinateWord(w) || ParseSpeedLevel(w) || SplitPointSuffix(w))
      return true;
  return false;
}

std::vector<std::string> PointAndAirwayWords(const std::vector<std::string>& words,
                                             RouteStringExtras& extras) {
  std::vector<std::string> kept;
  auto take = [&extras](const SpeedLevel& group) {
    if (!extras.speed_level)
      extras.speed_level = group;
    else
      extras.notes.push_back(group.text + ": a change of speed or level on the way is left out");
  };
  for (const std::string& word : words) {
    if (std::optional<SpeedLevel> group = ParseSpeedLevel(word)) {
      take(*group);
      continue;
    }
    std::optional<PointSuffix> suffix = SplitPointSuffix(word);
    if (!suffix) {
      kept.push_back(word);
      continue;
    }
    if (suffix->speed_level)
      take(*suffix->speed_level);
    else
      extras.notes.push_back(suffix->point + "/" + suffix->runway +
                             ": the runway is left out, the route takes the airport");
    kept.push_back(suffix->point);
  }
  return kept;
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
  std::string_view lat, lon;
  char north_south = 0, east_west = 0;
  if (!w.empty() && (w[0] == 'N' || w[0] == 'S')) {
    // N4727W12219: each hemisphere before its digits.
    size_t ew = w.find_first_of("EW", 1);
    if (ew == std::string::npos) return std::nullopt;
    north_south = w[0];
    east_west = w[ew];
    lat = std::string_view(w).substr(1, ew - 1);
    lon = std::string_view(w).substr(ew + 1);
  } else {
    // 4727N12219W, 472700N1221900W, 4727N/12219W: each after them.
    size_t ns = w.find_first_of("NS");
    if (ns == std::string::npos || w.size() < ns + 2) return std::nullopt;
    north_south = w[ns];
    east_west = w.back();
    lat = std::string_view(w).substr(0, ns);
    lon = std::string_view(w).substr(ns + 1, w.size() - ns - 2);
    if (lon.starts_with('/')) lon.remove_prefix(1);
  }
  if (east_west != 'E' && east_west != 'W') return std::nullopt;
  // Whole degrees, degrees and minutes, or degrees, minutes and seconds.
  if (!IsDigits(lat) || !IsDigits(lon) || lon.size() != lat.size() + 1 ||
      (lat.size() != 2 && lat.size() != 4 && lat.size() != 6))
    return std::nullopt;
  auto degrees = [](std::string_view digits, size_t whole) -> std::optional<double> {
    double value = DigitsValue(digits.substr(0, whole));
    double unit = 1;
    for (size_t at = whole; at < digits.size(); at += 2) {
      int part = DigitsValue(digits.substr(at, 2));
      if (part >= kMinutesPerDegree) return std::nullopt;
      unit *= kMinutesPerDegree;
      value += part / unit;
    }
    return value;
  };
  std::optional<double> latitude = degrees(lat, 2), longitude = degrees(lon, 3);
  if (!latitude || !longitude || *latitude > 90 || *longitude > 180) return std::nullopt;
  Coordinates c{*latitude, *longitude};
  if (north_south == 'S') c.latitude = -c.latitude;
  if (east_west == 'E') c.longitude_west = -c.longitude_west;
  return c;
}

std::string WriteRouteString(const route::Route& plan) {
  const std::vector<route::Point>& points = plan.points;
  if (points.empty()) return "";
  std::string text = PointWord(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const route::Point& p = points[i];
    if (p.airway_passes && i + 1 < points.size()) continue;
    if (!p.airway.empty()) text += " " + p.airway;
    text += " " + PointWord(p);
  }
  return text;
}

}  // namespace routefiles
