#pragma once
#include <optional>
#include <string>
#include <vector>

#include "airway_network/airway_network.h"
#include "navlog/forecast_wind.h"
#include "navlog/magnetic_model.h"
#include "navlog/navlog_settings.h"
#include "navlog/route_point.h"
#include "navlog/wind_triangle.h"
#include "route/route.h"
#include "winds/forecast.h"

namespace navlog {

// The winds aloft forecast the log takes its winds from: the stations the
// library placed, and the bulletins' headers.
struct LogForecast {
  std::vector<PlacedStation> stations;
  std::vector<winds::BulletinHeader> bulletins;
};

// Where a leg's wind comes from: the leg's own wind wins over the
// forecast, and the route's wind is what is left.
enum class WindSource { kRoute, kLeg, kForecast };

// One leg of the log. Courses and headings are whole degrees 001..360 and
// variation whole degrees east positive, so that every column follows from
// the ones beside it as a pilot works them: MC = TC - var, TH = TC + WCA,
// MH = TH - var. Empty optionals are the blanks of the log.
struct NavLogLeg {
  int number = 0;  // 1 = rows 1 to 2
  std::string from, to;
  std::string from_ident, to_ident;
  std::string frequency;  // of the to-point: "116.80", "396"; empty for none
  std::optional<airway_network::AirwayOfLeg> airway;
  double distance = 0, so_far = 0, remaining = 0;  // nautical miles
  // No course on a leg of no length (shown "---"), nor anything that needs one.
  std::optional<int> true_course;
  double exact_course = 0;  // the course the wind triangle is solved at
  double variation = 0;     // at the leg's midpoint, degrees east positive, unrounded
  int whole_variation = 0;
  std::optional<int> magnetic_course;
  Wind wind;
  WindSource wind_source = WindSource::kRoute;
  std::optional<int> oat_c;        // outside air temperature, from the forecast
  bool no_forecast_near = false;   // a forecast, but no station within reach
  std::optional<int> altitude_ft;  // the leg's cruise altitude
  bool below_mea = false;
  std::string altitude_problem;  // what the cruising-altitude rules say against it
  // Only with a true airspeed and a course:
  std::optional<WindSolution::Outcome> outcome;
  std::optional<int> correction, true_heading, magnetic_heading;
  std::optional<double> ground_speed;  // knots, only when the leg is flown
  // Time in minutes and fuel; blank when the leg cannot be flown, and from
  // there on for the totals so far.
  std::optional<double> minutes, minutes_so_far, fuel, fuel_so_far;
  // With a departure time: the clock at the leg's end, minutes after the
  // departure day's midnight (1440 and more on the next day).
  std::optional<int> eta;
};

struct LogForecastUse {
  std::string validity;  // "FD1US1 VALID 310600Z FOR USE 0200-0900Z"
  std::string based_on;
  int stations = 0;
  bool legs_without_altitude = false;
  std::optional<int> departure_minute;  // UTC
  std::optional<bool> departure_in_use;
};

struct NavLog {
  std::vector<NavLogLeg> legs;
  NavlogSettings settings;
  FlightDate date;  // the day the variation is for
  double year = 0;  // that day as a decimal year
  bool date_outside_model = false;
  double total_distance = 0;
  std::optional<double> total_minutes, total_fuel;
  // With a fuel burn and fuel on board:
  std::optional<double> fuel_at_destination;
  double reserve_fuel = 0;  // the reserve minutes at the burn an hour
  std::optional<bool> reserve_kept;
  std::optional<int> arrival;  // as a leg's eta
  // The legs' own settings that no leg of the route has any more.
  std::vector<LegSetting> dropped;
  // With a forecast: its valid period and stations, and whether it was
  // used (not without a cruise altitude) and the departure lies in it.
  std::optional<LogForecastUse> forecast;
};

// The log of a route: a leg for each pair of consecutive points, each with
// the airway the route has for it. today is the date used when the settings
// name none; with a forecast, each leg without a wind of its own takes the
// forecast's at its midpoint and cruise altitude.
NavLog BuildNavLog(const route::Route& route, const NavlogSettings& settings,
                   const MagneticModel& model, FlightDate today,
                   const LogForecast* forecast = nullptr);

// The log's figures of each leg put into the route, at the point it ends
// at, and the rules it is flown by.
void PutLegFigures(const NavLog& log, route::Route& route);

// A course or heading brought into 001..360 after adding or subtracting.
int NormalisedDegrees(int degrees);

}  // namespace navlog
