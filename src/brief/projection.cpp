#include "brief/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brief {

namespace {

constexpr double kEarthRadiusNm = 3440.065;
constexpr double kFlatCone = 1e-9;
constexpr double kSameParallel = 1e-9;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

double TanHalf(double phi) { return std::tan(std::numbers::pi / 4 + phi / 2); }

// The longitude difference brought into -180..180 degrees, in radians.
double DeltaLongitude(double lon, double lon0) {
  double d = std::remainder(lon - lon0, 360.0);
  return Radians(d);
}

}  // namespace

LambertConformal LambertConformal::Around(const std::vector<GeoPoint>& points) {
  if (points.empty()) return LambertConformal(0, 0, 0, 0);
  double south = points.front().latitude, north = south;
  // Longitudes east positive, taken round the first point so that a route
  // across the antimeridian has a box of its own width.
  double first = -points.front().longitude, west = first, east = first;
  for (const GeoPoint& p : points) {
    south = std::min(south, p.latitude);
    north = std::max(north, p.latitude);
    double lon = first + std::remainder(-p.longitude - first, 360.0);
    west = std::min(west, lon);
    east = std::max(east, lon);
  }
  double span = north - south;
  return LambertConformal(south + span / 6, south + 5 * span / 6, (south + north) / 2,
                          (west + east) / 2);
}

LambertConformal::LambertConformal(double phi1, double phi2, double phi0, double lon0)
    : phi1_(phi1), phi2_(phi2), phi0_(phi0), lon0_(lon0) {
  double p1 = Radians(phi1), p2 = Radians(phi2);
  if (std::abs(p1 - p2) < kSameParallel)
    n_ = std::sin(p1);
  else
    n_ = std::log(std::cos(p1) / std::cos(p2)) / std::log(TanHalf(p2) / TanHalf(p1));
  if (std::abs(n_) < kFlatCone) return;
  f_ = std::cos(p1) * std::pow(TanHalf(p1), n_) / n_;
  rho0_ = kEarthRadiusNm * f_ / std::pow(TanHalf(Radians(phi0)), n_);
}

MapXY LambertConformal::Project(GeoPoint p) const {
  double phi = Radians(std::clamp(p.latitude, -89.9, 89.9));
  double dl = DeltaLongitude(-p.longitude, lon0_);
  if (std::abs(n_) < kFlatCone)
    return {kEarthRadiusNm * dl,
            kEarthRadiusNm * (std::log(TanHalf(phi)) - std::log(TanHalf(Radians(phi0_))))};
  double rho = kEarthRadiusNm * f_ / std::pow(TanHalf(phi), n_);
  double theta = n_ * dl;
  return {rho * std::sin(theta), rho0_ - rho * std::cos(theta)};
}

double DistanceToPolyline(MapXY p, const std::vector<MapXY>& line) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < line.size(); ++i) {
    MapXY a = line[i], b = i + 1 < line.size() ? line[i + 1] : line[i];
    double dx = b.east - a.east, dy = b.north - a.north;
    double length2 = dx * dx + dy * dy;
    double t =
        length2 > 0
            ? std::clamp(((p.east - a.east) * dx + (p.north - a.north) * dy) / length2, 0.0, 1.0)
            : 0;
    best = std::min(best, std::hypot(p.east - (a.east + t * dx), p.north - (a.north + t * dy)));
  }
  return best;
}

}  // namespace brief
