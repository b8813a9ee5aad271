#pragma once
// Positions and the region box, in the library's convention: decimal degrees,
// latitude north positive, longitude WEST positive.

#include <string>

namespace vx::nav {

struct GeoBox {
  double south_ = 0.0;
  double north_ = 0.0;
  double west_ = 0.0;  // the larger longitude (west positive)
  double east_ = 0.0;

  bool Contains(double latitude, double longitude) const;
  std::string Describe() const;  // "24..50 N, 66..125 W"
};

// Contiguous United States.
inline constexpr GeoBox kUsBox{24.0, 50.0, 125.0, 66.0};

// Flat-earth distance in nautical miles; good enough to tell whether two
// records of the data name the same place.
double DistanceNm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace vx::nav
