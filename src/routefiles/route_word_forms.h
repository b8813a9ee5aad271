#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace routefiles {

// Whether text is one or more digits, and the number they make.
bool IsDigits(std::string_view text);
int DigitsValue(std::string_view digits);

// The words a pilot or a flight planning service puts in a route string
// beside points and airways, each told by its form alone.

// An ICAO speed and level group: N0120A080 (120 knots at 8000 ft),
// N0450F350, K0220S1000 (km/h; tens of metres), M082F350 (Mach), or VFR as
// the level.
struct SpeedLevel {
  std::string text;          // as typed, upper case
  std::optional<int> knots;  // the true airspeed; none for a Mach number
  std::optional<int> feet;   // the cruise level; none for VFR
};
std::optional<SpeedLevel> ParseSpeedLevel(std::string_view word);

// A point with something after a "/": a runway (KSEA/16L) or a speed and
// level group from there on (SEA/N0120A080). Nullopt for any other word.
struct PointSuffix {
  std::string point;
  std::string runway;  // "16L"; empty when the suffix is a group
  std::optional<SpeedLevel> speed_level;
};
std::optional<PointSuffix> SplitPointSuffix(std::string_view word);

// A point by radial and distance from a VOR: SEA270015 is SEA's radial 270
// (magnetic) at 15 nm.
struct RadialDistance {
  std::string station;  // "SEA"
  int radial = 0;       // degrees magnetic, 0..360
  int distance_nm = 0;  // 1..999
};
std::optional<RadialDistance> ParseRadialDistance(std::string_view word);

// The form of a departure or arrival procedure's name: letters and one
// digit, perhaps a letter after it (HAROB6, BLOKR7, AARCH2).
bool HasProcedureForm(std::string_view word);

}  // namespace routefiles
