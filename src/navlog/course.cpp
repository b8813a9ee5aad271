#include "navlog/course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace navlog {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kMilesPerDegree = 60;
constexpr double kNmPerRadian = 60 / kRadiansPerDegree;  // a minute of arc is a mile

double Radians(double degrees) { return degrees * kRadiansPerDegree; }
// West-positive longitude in degrees to east-positive radians.
double EastRadians(double west_longitude) { return -west_longitude * kRadiansPerDegree; }
}  // namespace

double InitialCourse(LatLon from, LatLon to) {
  double lat1 = Radians(from.latitude), lat2 = Radians(to.latitude);
  double dlon = EastRadians(to.longitude) - EastRadians(from.longitude);
  double y = std::sin(dlon) * std::cos(lat2);
  double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dlon);
  double course = std::atan2(y, x) / kRadiansPerDegree;
  return course < 0 ? course + 360 : course;
}

double GreatCircleMiles(LatLon from, LatLon to) {
  // The haversine form: exact for legs of a fraction of a mile, where the
  // cosine form loses its digits.
  double lat1 = Radians(from.latitude), lat2 = Radians(to.latitude);
  double dlon = EastRadians(to.longitude) - EastRadians(from.longitude);
  double h = std::pow(std::sin((lat2 - lat1) / 2), 2) +
             std::cos(lat1) * std::cos(lat2) * std::pow(std::sin(dlon / 2), 2);
  double arc = 2 * std::asin(std::sqrt(std::min(1.0, h)));
  return arc / kRadiansPerDegree * kMilesPerDegree;
}

LatLon Midpoint(LatLon from, LatLon to) {
  double lat1 = Radians(from.latitude), lat2 = Radians(to.latitude);
  double lon1 = EastRadians(from.longitude);
  double dlon = EastRadians(to.longitude) - lon1;
  double bx = std::cos(lat2) * std::cos(dlon);
  double by = std::cos(lat2) * std::sin(dlon);
  double lat = std::atan2(std::sin(lat1) + std::sin(lat2), std::hypot(std::cos(lat1) + bx, by));
  double lon = lon1 + std::atan2(by, std::cos(lat1) + bx);
  return {lat / kRadiansPerDegree, -lon / kRadiansPerDegree};
}

LatLon PointAlong(LatLon from, double true_course, double distance_nm) {
  double lat1 = Radians(from.latitude), lon1 = EastRadians(from.longitude);
  double course = Radians(true_course), angle = distance_nm / kNmPerRadian;
  double lat = std::asin(std::sin(lat1) * std::cos(angle) +
                         std::cos(lat1) * std::sin(angle) * std::cos(course));
  double lon = lon1 + std::atan2(std::sin(course) * std::sin(angle) * std::cos(lat1),
                                 std::cos(angle) - std::sin(lat1) * std::sin(lat));
  return {lat / kRadiansPerDegree, -lon / kRadiansPerDegree};
}

int WholeCourse(double degrees) {
  int whole = static_cast<int>(std::nearbyint(std::fmod(degrees, 360)));
  whole %= 360;
  if (whole <= 0) whole += 360;
  return whole;
}

}  // namespace navlog
