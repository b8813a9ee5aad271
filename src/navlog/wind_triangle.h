#pragma once

namespace navlog {

// A wind as a forecast gives it: the direction it blows from, degrees true,
// and its speed in knots.
struct Wind {
  int direction = 0;
  int speed = 0;
  bool operator==(const Wind&) const = default;
};

// What a wind does to one leg flown at a true airspeed.
struct WindSolution {
  enum class Outcome {
    kFlown,                // heading and ground speed below
    kWindExceedsAirspeed,  // no heading holds the course, or none makes way along it
    kWindEqualsAirspeed,   // the wind as strong as the airplane, against it or across
  };
  Outcome outcome = Outcome::kFlown;
  double correction = 0;    // wind correction angle, degrees, right positive
  double ground_speed = 0;  // knots
};

// The wind triangle for a true course (degrees) at a true airspeed (knots,
// above 0).
WindSolution SolveWindTriangle(double true_course, double true_airspeed, Wind wind);

}  // namespace navlog
