#pragma once
#include <optional>
#include <string>
#include <vector>

#include "navlog/course.h"
#include "navlog/wind_triangle.h"
#include "winds/forecast.h"

namespace navlog {

// A station of the winds aloft forecast where the library puts it.
struct PlacedStation {
  LatLon position;
  winds::StationForecast forecast;
};

// The forecast at one point and altitude.
struct ForecastAtPoint {
  Wind wind;                         // whole degrees and knots; calm as 0/0
  std::optional<int> temperature_c;  // none where no station near has one
  int stations = 0;                  // how many were taken
};

inline constexpr double kForecastReachNm = 400;

// Each station within 400 nm gives its wind at the altitude, linear in
// altitude between the two levels around it as north and east components,
// and held at its lowest level below that (and at its highest above); the
// stations' winds are weighed 1/d² by their distance d to the point, as
// vectors, and a station within a mile takes the whole weight. The
// temperature likewise, from the levels that have one. Nullopt when no
// station is near enough.
std::optional<ForecastAtPoint> ForecastAt(const std::vector<PlacedStation>& stations, LatLon point,
                                          int altitude_ft);

}  // namespace navlog
