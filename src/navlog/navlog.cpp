#include "navlog/navlog.h"

#include <algorithm>
#include <cmath>

#include "navlog/course.h"
#include "navlog/cruise_altitude.h"
#include "winds/bulletin_read.h"
#include "winds/for_use.h"

namespace navlog {

namespace {

constexpr double kMinutesPerHour = 60;

int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

void FlyLeg(NavLogLeg& leg, const NavlogSettings& s) {
  if (!leg.true_course) {
    leg.minutes = 0;  // nothing to fly
    if (s.fuel_per_hour > 0) leg.fuel = 0;
    return;
  }
  if (s.true_airspeed <= 0) return;
  // At the course as it is: the whole degrees shown would move the ground
  // speed by a knot or two.
  WindSolution w = SolveWindTriangle(leg.exact_course, s.true_airspeed, leg.wind);
  leg.outcome = w.outcome;
  if (w.outcome != WindSolution::Outcome::kFlown) return;
  leg.correction = Whole(w.correction);
  leg.true_heading = NormalisedDegrees(*leg.true_course + *leg.correction);
  leg.magnetic_heading = NormalisedDegrees(*leg.true_heading - leg.whole_variation);
  leg.ground_speed = w.ground_speed;
  leg.minutes = leg.distance / w.ground_speed * kMinutesPerHour;
  if (s.fuel_per_hour > 0) leg.fuel = *leg.minutes / kMinutesPerHour * s.fuel_per_hour;
}

// The leg's wind: its own, else the forecast's at its midpoint and
// altitude, else the route's.
void TakeWind(NavLogLeg& leg, const RoutePoint& a, const RoutePoint& b, LatLon mid,
              const NavlogSettings& s, const LogForecast* forecast, LogForecastUse* use) {
  leg.wind = s.WindOfLeg(a, b);
  const LegSetting* own = s.LegOf(a, b);
  leg.wind_source = own && own->wind ? WindSource::kLeg : WindSource::kRoute;
  if (!forecast) return;
  if (!leg.altitude_ft) {
    use->legs_without_altitude = true;
    return;
  }
  std::optional<ForecastAtPoint> at = ForecastAt(forecast->stations, mid, *leg.altitude_ft);
  if (!at) {
    leg.no_forecast_near = true;
    return;
  }
  leg.oat_c = at->temperature_c;
  if (leg.wind_source == WindSource::kLeg) return;
  leg.wind = at->wind;
  leg.wind_source = WindSource::kForecast;
}

LogForecastUse ForecastUse(const LogForecast& forecast, const NavlogSettings& s, FlightDate date) {
  LogForecastUse use;
  winds::Forecast headers{forecast.bulletins, {}};
  use.validity = winds::ValidityText(headers);
  if (!forecast.bulletins.empty()) use.based_on = forecast.bulletins.front().based_on;
  use.stations = static_cast<int>(forecast.stations.size());
  use.departure_minute = s.departure;
  if (use.departure_minute && !forecast.bulletins.empty()) {
    int before_month = date.month == 1 ? 12 : date.month - 1;
    int before_year = date.month == 1 ? date.year - 1 : date.year;
    use.departure_in_use =
        winds::InForUsePeriod(forecast.bulletins.front(),
                              {date.day, *use.departure_minute, DaysInMonth(date.year, date.month),
                               DaysInMonth(before_year, before_month)});
  }
  return use;
}

void CheckAltitude(NavLogLeg& leg, FlightRules rules) {
  if (!leg.altitude_ft) return;
  leg.below_mea = leg.airway && leg.airway->mea_ft > 0 && *leg.altitude_ft < leg.airway->mea_ft;
  if (leg.magnetic_course)
    leg.altitude_problem = CruisingAltitudeProblem(*leg.altitude_ft, *leg.magnetic_course, rules);
}

}  // namespace

int NormalisedDegrees(int degrees) {
  int d = degrees % 360;
  return d <= 0 ? d + 360 : d;
}

NavLog BuildNavLog(const route::Route& route, const NavlogSettings& settings,
                   const MagneticModel& model, FlightDate today, const LogForecast* forecast) {
  const std::vector<route::Point>& points = route.points;
  NavLog log;
  log.settings = settings;
  log.date = settings.date.value_or(today);
  log.year = DecimalYear(log.date.year, log.date.month, log.date.day);
  log.date_outside_model = !model.IsValidAt(log.year);
  log.dropped = StaleLegSettings(settings, points);
  if (forecast) log.forecast = ForecastUse(*forecast, settings, log.date);

  for (size_t i = 1; i < points.size(); ++i) {
    const RoutePoint& a = points[i - 1];
    const RoutePoint& b = points[i];
    NavLogLeg leg;
    leg.number = static_cast<int>(i);
    leg.from = a.name;
    leg.to = b.name;
    leg.from_ident = LabelOf(a);
    leg.to_ident = LabelOf(b);
    leg.frequency = b.frequency;
    if (!b.airway.empty()) leg.airway = airway_network::AirwayOfLeg{b.airway, b.airway_mea_ft};
    // The courses take longitudes west positive, as the library keeps them;
    // the route has them east positive.
    LatLon from{a.latitude, -a.longitude}, to{b.latitude, -b.longitude};
    leg.distance = GreatCircleMiles(from, to);
    log.total_distance += leg.distance;
    leg.so_far = log.total_distance;
    LatLon mid = leg.distance > 0 ? Midpoint(from, to) : from;
    if (leg.distance > 0) {
      // The model takes east longitudes.
      leg.variation = model.Field(mid.latitude, -mid.longitude, 0, log.year).declination;
      leg.whole_variation = Whole(leg.variation);
      leg.exact_course = InitialCourse(from, to);
      leg.true_course = WholeCourse(leg.exact_course);
      leg.magnetic_course = NormalisedDegrees(*leg.true_course - leg.whole_variation);
    }
    leg.altitude_ft = LegCruiseAltitude(settings, a, b);
    TakeWind(leg, a, b, mid, settings, forecast, log.forecast ? &*log.forecast : nullptr);
    CheckAltitude(leg, settings.rules);
    FlyLeg(leg, settings);
    log.legs.push_back(std::move(leg));
  }

  // Sums so far, blank from the first leg that cannot be flown on.
  std::optional<double> minutes = 0, fuel = 0;
  for (NavLogLeg& leg : log.legs) {
    leg.remaining = std::max(0.0, log.total_distance - leg.so_far);
    minutes = minutes && leg.minutes ? std::optional(*minutes + *leg.minutes) : std::nullopt;
    fuel = fuel && leg.fuel ? std::optional(*fuel + *leg.fuel) : std::nullopt;
    leg.minutes_so_far = minutes;
    leg.fuel_so_far = fuel;
    if (settings.departure && minutes) leg.eta = *settings.departure + Whole(*minutes);
  }
  if (!log.legs.empty()) {
    log.total_minutes = minutes;
    log.total_fuel = fuel;
    log.arrival = log.legs.back().eta;
  }
  log.reserve_fuel = settings.reserve_minutes / kMinutesPerHour * settings.fuel_per_hour;
  if (log.total_fuel && settings.fuel_per_hour > 0 && settings.fuel_on_board > 0) {
    log.fuel_at_destination = settings.fuel_on_board - *log.total_fuel;
    log.reserve_kept = *log.fuel_at_destination >= log.reserve_fuel;
  }
  return log;
}

void PutLegFigures(const NavLog& log, route::Route& route) {
  route.rules = log.settings.rules;
  for (const NavLogLeg& leg : log.legs) {
    size_t at = static_cast<size_t>(leg.number);
    if (at < route.points.size())
      route.points[at].leg =
          route::LegFigures{leg.distance, leg.true_course, leg.magnetic_course, leg.altitude_ft};
  }
}

}  // namespace navlog
