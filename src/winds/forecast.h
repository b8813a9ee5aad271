#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace winds {

// One level of a station in the winds and temperatures aloft forecast: the
// wind it blows from, degrees true, and knots; light and variable (the
// product's 9900) is direction 0 and speed 0, calm for the wind triangle.
struct LevelForecast {
  int direction = 0;
  int speed = 0;
  bool light_and_variable = false;
  std::optional<int> temperature_c;  // none at 3000 ft, nor near the ground
  bool operator==(const LevelForecast&) const = default;
};

// A station by its identifier (SEA, PDX, 5AF) with the levels it has, by
// altitude in feet; levels too near the ground are not there.
struct StationForecast {
  std::string id;
  std::map<int, LevelForecast> levels;
};

// The header of one bulletin, as its lines give it; an empty text where a
// line was not there.
struct BulletinHeader {
  std::string heading;   // "FBUS31 KWNO 310158"
  std::string product;   // "FD1US1"
  std::string based_on;  // "310000Z"
  std::string valid;     // "310600Z"
  std::string for_use;   // "0200-0900Z"
  std::vector<int> altitudes;
  int temps_negative_above = 24000;
};

// A file of one or more bulletins (a low-level and a high-level one, one
// after the other) with the levels of each station put together.
struct Forecast {
  std::vector<BulletinHeader> bulletins;
  std::vector<StationForecast> stations;  // in the order of the file
};

}  // namespace winds
