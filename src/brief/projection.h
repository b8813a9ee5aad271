#pragma once
#include <vector>

namespace brief {

// A position as the library keeps it: degrees, north and west positive.
struct GeoPoint {
  double latitude = 0, longitude = 0;
};

// Nautical miles east and north of the projection's centre.
struct MapXY {
  double east = 0, north = 0;
};

// Lambert conformal conic on the sphere, centred on a route: the standard
// parallels at one sixth and five sixths of the route's latitude span, the
// central meridian and the origin in the middle of its box. Conformal, so
// courses and shapes look as on a sectional chart, and near true scale
// across the route. A route centred on the equator (the cone flattens out)
// gets Mercator, its limit.
class LambertConformal {
 public:
  static LambertConformal Around(const std::vector<GeoPoint>& points);

  MapXY Project(GeoPoint p) const;
  double CentralMeridianEast() const { return lon0_; }
  double StandardParallel1() const { return phi1_; }  // degrees
  double StandardParallel2() const { return phi2_; }

 private:
  LambertConformal(double phi1, double phi2, double phi0, double lon0);

  double phi1_, phi2_, phi0_, lon0_;  // degrees, longitudes east positive
  double n_ = 0, f_ = 0, rho0_ = 0;
};

// Nautical miles from p to the nearest point of the polyline, measured on
// the projection (near true scale around the route).
double DistanceToPolyline(MapXY p, const std::vector<MapXY>& line);

}  // namespace brief
