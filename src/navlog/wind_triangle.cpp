#include "navlog/wind_triangle.h"

#include <cmath>
#include <numbers>

namespace navlog {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Ground speeds below this (knots) make no way: rounding, not flight.
constexpr double kLeastGroundSpeed = 1e-6;
}  // namespace

WindSolution SolveWindTriangle(double true_course, double true_airspeed, Wind wind) {
  WindSolution s;
  double angle = (wind.direction - true_course) * kRadiansPerDegree;
  double cross = wind.speed * std::sin(angle);  // from the right positive
  double head = wind.speed * std::cos(angle);   // against the course positive
  double ratio = cross / true_airspeed;
  if (std::fabs(ratio) <= 1) {
    s.correction = std::asin(ratio) / kRadiansPerDegree;
    s.ground_speed = true_airspeed * std::cos(std::asin(ratio)) - head;
  }
  if (std::fabs(ratio) > 1 || s.ground_speed < kLeastGroundSpeed) {
    s.outcome = wind.speed > true_airspeed ? WindSolution::Outcome::kWindExceedsAirspeed
                                           : WindSolution::Outcome::kWindEqualsAirspeed;
    s.ground_speed = 0;
  }
  return s;
}

}  // namespace navlog
