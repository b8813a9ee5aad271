#include "geo.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace vx::nav {
namespace {

constexpr double kNmPerDegree = 60.0;
constexpr double kDegreesPerHalfTurn = 180.0;

// "24 N", "66 W", "10 S", "20 E": one coordinate with its side.
std::string Side(double value, char positive, char negative) {
  std::ostringstream text;
  text << std::abs(value) << ' ' << (value < 0 ? negative : positive);
  return text.str();
}

}  // namespace

bool GeoBox::Contains(double latitude, double longitude) const {
  return latitude >= south_ && latitude <= north_ && longitude >= east_ && longitude <= west_;
}

std::string GeoBox::Describe() const {
  return "latitude " + Side(south_, 'N', 'S') + " .. " + Side(north_, 'N', 'S') + ", longitude " +
         Side(east_, 'W', 'E') + " .. " + Side(west_, 'W', 'E');
}

double DistanceNm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double mid = (latitude1 + latitude2) / 2.0 * std::numbers::pi / kDegreesPerHalfTurn;
  const double north = latitude2 - latitude1;
  const double west = (longitude2 - longitude1) * std::cos(mid);
  return kNmPerDegree * std::hypot(north, west);
}

}  // namespace vx::nav
