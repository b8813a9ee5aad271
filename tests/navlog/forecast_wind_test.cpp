#include "navlog/forecast_wind.h"

#include <gtest/gtest.h>

namespace {

using navlog::ForecastAt;
using navlog::LatLon;
using navlog::PlacedStation;
using navlog::Wind;
using winds::LevelForecast;

LevelForecast W(int direction, int speed, std::optional<int> t = std::nullopt) {
  return {direction, speed, false, t};
}
constexpr LevelForecast kLightAndVariable{0, 0, true, std::nullopt};

PlacedStation At(double lat, double lon, std::map<int, LevelForecast> levels) {
  return {{lat, lon}, {"STN", std::move(levels)}};
}

// Worked by hand: winds as the vectors they blow from (east, north), a
// wind from 270 at 20 being (-20, 0). The point is 45N 122W throughout; a
// degree of latitude is 60 nm.
TEST(ForecastWind, InterpolatedInAltitudeAndWeighedByDistanceAsVectors) {
  const LatLon point{45, 122};
  struct Case {
    const char* what;
    std::vector<PlacedStation> stations;
    int altitude;
    Wind wind;
    std::optional<int> temperature;
  } const cases[] = {
      {"two stations as far: (-20,0) and (0,20) halved is (-10,10)",
       {At(45, 121, {{9000, W(270, 20, -2)}}), At(45, 123, {{9000, W(360, 20, 4)}})},
       9000,
       {315, 14},
       1},
      {"60 and 120 nm weigh 4:1: (4(-25)+25)/5 = -15",
       {At(46, 122, {{9000, W(270, 25, -5)}}), At(43, 122, {{9000, W(90, 25, 5)}})},
       9000,
       {270, 15},
       -3},
      {"a station within a mile takes the whole weight",
       {At(45, 122.01, {{9000, W(180, 10, 7)}}), At(45.5, 122, {{9000, W(360, 50, -9)}})},
       9000,
       {180, 10},
       7},
      {"halfway between 6000 and 9000",
       {At(45, 122, {{6000, W(270, 20, 10)}, {9000, W(360, 20, 4)}})},
       7500,
       {315, 14},
       7},
      {"8500: 5/6 of the way, (-3.33,16.67) is 349 at 17; 10 - 6 x 5/6 = 5",
       {At(45, 122, {{6000, W(270, 20, 10)}, {9000, W(360, 20, 4)}})},
       8500,
       {349, 17},
       5},
      {"below the lowest level it is held",
       {At(45, 122, {{9000, W(240, 26, 3)}, {12000, W(250, 36, -3)}})},
       4000,
       {240, 26},
       3},
      {"above the highest too",
       {At(45, 122, {{34000, W(250, 80, -50)}, {39000, W(260, 90, -56)}})},
       45000,
       {260, 90},
       -56},
      {"no temperature at 3000: the wind halfway, the temperature of 6000",
       {At(45, 122, {{3000, W(230, 14)}, {6000, W(240, 20, 4)}})},
       4500,
       {236, 17},
       4},
      {"light and variable is no wind",
       {At(45, 121, {{9000, kLightAndVariable}}), At(45, 123, {{9000, W(90, 20)}})},
       9000,
       {90, 10},
       std::nullopt},
      {"a station beyond 400 nm is not taken (52N is 420 nm away)",
       {At(46, 122, {{9000, W(270, 25)}}), At(52, 122, {{9000, W(90, 99)}})},
       9000,
       {270, 25},
       std::nullopt},
      {"winds that cancel are calm",
       {At(45, 121, {{9000, W(270, 20)}}), At(45, 123, {{9000, W(90, 20)}})},
       9000,
       {0, 0},
       std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<navlog::ForecastAtPoint> at = ForecastAt(c.stations, point, c.altitude);
    ASSERT_TRUE(at) << c.what;
    EXPECT_EQ(at->wind, c.wind) << c.what << ": " << at->wind.direction << "/" << at->wind.speed;
    EXPECT_EQ(at->temperature_c, c.temperature) << c.what;
  }
}

TEST(ForecastWind, NoneWithoutAStationWithin400Miles) {
  EXPECT_FALSE(ForecastAt({At(52, 122, {{9000, W(90, 20)}})}, {45, 122}, 9000));
  EXPECT_FALSE(ForecastAt({}, {45, 122}, 9000));
}

}  // namespace
