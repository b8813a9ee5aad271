#include "planner/distance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using planner::FlatDistance;
using planner::GreatCircleDistance;

TEST(Distance, EdgeCases) {
  struct Case {
    const char* what;
    float lat1, lon1, lat2, lon2;
    float flat, great, tolerance;
  } cases[] = {
      {"same point", 47.45f, 122.31f, 47.45f, 122.31f, 0, 0, 0},
      {"one degree of latitude", 10, 100, 11, 100, 60, 60, 0.01f},
      {"one degree of longitude on the equator", 0, 100, 0, 101, 60 * std::sqrt(0.4705f), 60,
       0.01f},
      {"east and west alike", 0, -1, 0, 1, 60 * std::sqrt(0.4705f * 4), 120, 0.02f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FlatDistance(c.lat1, c.lon1, c.lat2, c.lon2), c.flat, c.tolerance) << c.what;
    EXPECT_NEAR(GreatCircleDistance(c.lon1, c.lat1, c.lon2, c.lat2), c.great, c.tolerance)
        << c.what;
  }
  EXPECT_NEAR(FlatDistance(0, 100, 0, 101), 41.16f, 0.01f);
}

TEST(Distance, GreatCircleIsZeroForVeryClosePoints) {
  EXPECT_EQ(GreatCircleDistance(100, 40, 100.00005f, 40.00005f), 0);  // below 0.0001 degree
  // q above 0.9999999: points closer than about 1.7 nautical miles.
  EXPECT_EQ(GreatCircleDistance(100, 40, 100, 40.02f), 0);
  EXPECT_GT(GreatCircleDistance(100, 40, 100, 40.05f), 2.5f);
}

TEST(Distance, GreatCircleKnownRoute) {
  // Seattle to San Francisco, about 590 nautical miles.
  EXPECT_NEAR(GreatCircleDistance(122.309f, 47.449f, 122.375f, 37.619f), 590, 3);
}

// The degrees per radian are held in double precision. Near q = 1 the arc
// cosine magnifies the constant's last digits: the single 57.29577951f puts
// this 56-mile leg 0.013 miles short. The value is the formula worked out
// independently with each step rounded to a single where it says so.
TEST(Distance, GreatCircleTakesTheConstantInDoublePrecision) {
  EXPECT_FLOAT_EQ(GreatCircleDistance(88.46f, 45.48f, 89.69f, 45.84f), 55.925545f);
}

}  // namespace
