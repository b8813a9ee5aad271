#include "navlog/forecast_wind.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace navlog {

namespace {

constexpr double kWholeWeightNm = 1;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kCalmKnots = 0.5;

// The wind as the vector it blows from: east and north components, knots.
struct WindVector {
  double east = 0, north = 0;
};

WindVector VectorOf(const winds::LevelForecast& level) {
  if (level.light_and_variable) return {};
  double a = level.direction * kRadiansPerDegree;
  return {level.speed * std::sin(a), level.speed * std::cos(a)};
}

Wind WindOf(WindVector v) {
  double speed = std::hypot(v.east, v.north);
  if (speed < kCalmKnots) return {0, 0};
  double direction = std::atan2(v.east, v.north) / kRadiansPerDegree;
  return {WholeCourse(direction), static_cast<int>(std::nearbyint(speed))};
}

// Between the levels around the altitude: the fraction of the way from
// the lower to the upper, 0 when held at one.
template <typename Levels>
std::pair<typename Levels::const_iterator, typename Levels::const_iterator> Around(
    const Levels& levels, int altitude, double& fraction) {
  fraction = 0;
  auto upper = levels.lower_bound(altitude);
  if (upper == levels.end()) return {std::prev(upper), std::prev(upper)};  // above the highest
  if (upper == levels.begin() || upper->first == altitude) return {upper, upper};
  auto lower = std::prev(upper);
  fraction = static_cast<double>(altitude - lower->first) / (upper->first - lower->first);
  return {lower, upper};
}

std::optional<WindVector> WindAtAltitude(const winds::StationForecast& station, int altitude) {
  if (station.levels.empty()) return std::nullopt;
  double f = 0;
  auto [lower, upper] = Around(station.levels, altitude, f);
  WindVector a = VectorOf(lower->second), b = VectorOf(upper->second);
  return WindVector{a.east + (b.east - a.east) * f, a.north + (b.north - a.north) * f};
}

std::optional<double> TemperatureAtAltitude(const winds::StationForecast& station, int altitude) {
  std::map<int, int> temperatures;
  for (const auto& [feet, level] : station.levels)
    if (level.temperature_c) temperatures[feet] = *level.temperature_c;
  if (temperatures.empty()) return std::nullopt;
  double f = 0;
  auto [lower, upper] = Around(temperatures, altitude, f);
  return lower->second + (upper->second - lower->second) * f;
}

}  // namespace

std::optional<ForecastAtPoint> ForecastAt(const std::vector<PlacedStation>& stations, LatLon point,
                                          int altitude_ft) {
  struct Near {
    const PlacedStation* station;
    double distance;
    double weight;
  };
  std::vector<Near> near;
  const Near* nearest = nullptr;
  for (const PlacedStation& s : stations) {
    double d = GreatCircleMiles(point, s.position);
    if (d <= kForecastReachNm && !s.forecast.levels.empty()) near.push_back({&s, d, 1 / (d * d)});
  }
  if (near.empty()) return std::nullopt;
  for (const Near& n : near)
    if (!nearest || n.distance < nearest->distance) nearest = &n;
  // The station at the point is the forecast there.
  if (nearest->distance <= kWholeWeightNm) {
    Near only = *nearest;
    only.weight = 1;
    near = {only};
  }

  WindVector wind;
  double wind_weight = 0, temperature = 0, temperature_weight = 0;
  for (const Near& n : near) {
    std::optional<WindVector> v = WindAtAltitude(n.station->forecast, altitude_ft);
    if (v) {
      wind.east += v->east * n.weight;
      wind.north += v->north * n.weight;
      wind_weight += n.weight;
    }
    if (std::optional<double> t = TemperatureAtAltitude(n.station->forecast, altitude_ft)) {
      temperature += *t * n.weight;
      temperature_weight += n.weight;
    }
  }
  ForecastAtPoint at;
  at.wind = WindOf({wind.east / wind_weight, wind.north / wind_weight});
  if (temperature_weight > 0)
    at.temperature_c = static_cast<int>(std::nearbyint(temperature / temperature_weight));
  at.stations = static_cast<int>(near.size());
  return at;
}

}  // namespace navlog
