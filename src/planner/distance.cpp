#include "planner/distance.h"

#include <cmath>

namespace planner {

namespace {
constexpr float kMilesPerDegree = 60;
constexpr float kCosineSquared = 0.4705f;
constexpr double kDegreesPerRadian = 57.29577951;
constexpr float kSamePointDegrees = 0.0001f;
constexpr float kNearlyOne = 0.9999999f;  // rounds to the single just below 1
}  // namespace

float FlatDistance(float lat1, float lon1, float lat2, float lon2) {
  float dLat = lat1 - lat2;
  float dLon = lon1 - lon2;
  float s = dLat * dLat + dLon * dLon * kCosineSquared;
  return kMilesPerDegree * std::sqrt(s);
}

float GreatCircleDistance(float lon1, float lat1, float lon2, float lat2) {
  if (std::fabs(lon1 - lon2) < kSamePointDegrees && std::fabs(lat1 - lat2) < kSamePointDegrees)
    return 0;
  auto rlon1 = static_cast<float>(lon1 / kDegreesPerRadian);
  auto rlat1 = static_cast<float>(lat1 / kDegreesPerRadian);
  auto rlon2 = static_cast<float>(lon2 / kDegreesPerRadian);
  auto rlat2 = static_cast<float>(lat2 / kDegreesPerRadian);
  float q = static_cast<float>(std::cos(double{rlon2} - rlon1) * std::cos(double{rlat1}) *
                                   std::cos(double{rlat2}) +
                               std::sin(double{rlat1}) * std::sin(double{rlat2}));
  if (q > kNearlyOne) return 0;
  double arc = 90 - std::atan(q / std::sqrt(1 - double{q} * q)) * kDegreesPerRadian;
  return static_cast<float>(arc * kMilesPerDegree);
}

}  // namespace planner
