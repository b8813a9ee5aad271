#include "navlog/wind_triangle.h"

#include <gtest/gtest.h>

namespace {

using navlog::SolveWindTriangle;
using navlog::Wind;
using Outcome = navlog::WindSolution::Outcome;

// Worked by hand at 100 kt true airspeed: WCA = asin(crosswind / TAS),
// GS = TAS cos(WCA) - headwind.
struct Case {
  const char* what;
  double course;
  Wind wind;
  Outcome outcome;
  double correction, ground_speed;
};

constexpr Case kCases[] = {
    {"calm", 90, {0, 0}, Outcome::kFlown, 0, 100},
    {"head", 360, {360, 20}, Outcome::kFlown, 0, 80},
    {"tail", 360, {180, 20}, Outcome::kFlown, 0, 120},
    // asin(0.2) = 11.537 degrees; 100 cos(11.537) = 97.980
    {"across from the right", 360, {90, 20}, Outcome::kFlown, 11.537, 97.980},
    {"across from the left", 360, {270, 20}, Outcome::kFlown, -11.537, 97.980},
    // crosswind 30 sin 45 = 21.213, headwind (tailwind) 21.213:
    // asin(0.21213) = 12.247, 100 cos(12.247) - 21.213 = 76.511
    {"quartering head from the left", 90, {45, 30}, Outcome::kFlown, -12.247, 76.511},
    {"quartering tail from the right", 90, {225, 30}, Outcome::kFlown, 12.247, 118.937},
    {"equal to the airspeed, head on", 360, {360, 100}, Outcome::kWindEqualsAirspeed, 0, 0},
    {"equal to the airspeed, across", 360, {90, 100}, Outcome::kWindEqualsAirspeed, 0, 0},
    {"equal to the airspeed, behind", 360, {180, 100}, Outcome::kFlown, 0, 200},
    {"above the airspeed, across", 360, {90, 120}, Outcome::kWindExceedsAirspeed, 0, 0},
    {"above the airspeed, ahead", 360, {10, 120}, Outcome::kWindExceedsAirspeed, 0, 0},
    {"above the airspeed, behind", 360, {180, 120}, Outcome::kFlown, 0, 220},
};

TEST(WindTriangle, MatchesHandWorkedCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    navlog::WindSolution s = SolveWindTriangle(c.course, 100, c.wind);
    EXPECT_EQ(s.outcome, c.outcome);
    if (c.outcome != Outcome::kFlown) {
      EXPECT_EQ(s.ground_speed, 0);
      continue;
    }
    EXPECT_NEAR(s.correction, c.correction, 0.001);
    EXPECT_NEAR(s.ground_speed, c.ground_speed, 0.001);
  }
}

}  // namespace
