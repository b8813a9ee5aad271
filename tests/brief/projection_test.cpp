#include "brief/projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using brief::GeoPoint;
using brief::LambertConformal;
using brief::MapXY;

TEST(Projection, CentredOnTheRouteWithTheStandardParallelsAtASixthOfItsSpan) {
  // KSEA to KSFO, longitudes west positive as the library keeps them.
  std::vector<GeoPoint> route = {{47.45, 122.31}, {37.62, 122.37}};
  LambertConformal p = LambertConformal::Around(route);
  EXPECT_NEAR(p.StandardParallel1(), 37.62 + 9.83 / 6, 1e-9);
  EXPECT_NEAR(p.StandardParallel2(), 37.62 + 5 * 9.83 / 6, 1e-9);
  MapXY centre = p.Project({(47.45 + 37.62) / 2, (122.31 + 122.37) / 2});
  EXPECT_NEAR(centre.east, 0, 1e-6);
  EXPECT_NEAR(centre.north, 0, 1e-6);
  // North is up, west is left; a degree of latitude is 60 nm within the
  // scale error of the cone (under 1 % between the parallels).
  MapXY seattle = p.Project(route[0]), frisco = p.Project(route[1]);
  EXPECT_GT(seattle.north, frisco.north);
  EXPECT_LT(p.Project({42.5, 123.5}).east, p.Project({42.5, 121.5}).east);
  EXPECT_NEAR((seattle.north - frisco.north) / (9.83 * 60), 1.0, 0.01);
}

TEST(Projection, ConformalAnEastWestRouteAndOneOnTheEquatorStillProject) {
  for (double latitude : {40.0, 0.0, -33.0}) {
    SCOPED_TRACE(latitude);
    LambertConformal p = LambertConformal::Around({{latitude, 80}, {latitude, 70}});
    // A small square stays square: the same scale north and east.
    GeoPoint c{latitude, 75};
    MapXY o = p.Project(c), n = p.Project({latitude + 0.01, 75}),
          e = p.Project({latitude, 75 - 0.01 / std::cos(latitude * M_PI / 180)});
    double north = std::hypot(n.east - o.east, n.north - o.north);
    double east = std::hypot(e.east - o.east, e.north - o.north);
    EXPECT_NEAR(north / east, 1.0, 1e-3);
    EXPECT_TRUE(std::isfinite(o.east) && std::isfinite(o.north));
  }
}

TEST(Projection, DistanceToTheRoute) {
  std::vector<MapXY> line = {{0, 0}, {100, 0}};
  EXPECT_DOUBLE_EQ(brief::DistanceToPolyline({50, 30}, line), 30);
  EXPECT_DOUBLE_EQ(brief::DistanceToPolyline({130, 40}, line), 50);
}

}  // namespace
