#include "navlog/navlog.h"

#include <algorithm>
#include <cmath>

#include "navlog/course.h"
#include "planner/distance.h"

namespace navlog {

namespace {

constexpr double kMinutesPerHour = 60;

int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

// The planner's formula, so that the log and the route display agree; it
// takes longitudes west positive, as the library keeps them.
double LegDistance(const route::Point& a, const route::Point& b) {
  return planner::GreatCircleDistance(
      static_cast<float>(-a.longitude), static_cast<float>(a.latitude),
      static_cast<float>(-b.longitude), static_cast<float>(b.latitude));
}

void FlyLeg(NavLogLeg& leg, const NavlogSettings& s) {
  if (!leg.true_course) {
    leg.minutes = 0;  // nothing to fly
    if (s.fuel_per_hour > 0) leg.fuel = 0;
    return;
  }
  if (s.true_airspeed <= 0) return;
  WindSolution w = SolveWindTriangle(*leg.true_course, s.true_airspeed, leg.wind);
  leg.outcome = w.outcome;
  if (w.outcome != WindSolution::Outcome::kFlown) return;
  leg.correction = Whole(w.correction);
  leg.true_heading = NormalisedDegrees(*leg.true_course + *leg.correction);
  leg.magnetic_heading = NormalisedDegrees(*leg.true_heading - leg.whole_variation);
  leg.ground_speed = w.ground_speed;
  leg.minutes = leg.distance / w.ground_speed * kMinutesPerHour;
  if (s.fuel_per_hour > 0) leg.fuel = *leg.minutes / kMinutesPerHour * s.fuel_per_hour;
}

}  // namespace

int NormalisedDegrees(int degrees) {
  int d = degrees % 360;
  return d <= 0 ? d + 360 : d;
}

NavLog BuildNavLog(const route::Route& route, const NavlogSettings& settings,
                   const MagneticModel& model, FlightDate today) {
  const std::vector<route::Point>& points = route.points;
  NavLog log;
  log.settings = settings;
  log.date = settings.date.value_or(today);
  log.year = DecimalYear(log.date.year, log.date.month, log.date.day);
  log.date_outside_model = !model.IsValidAt(log.year);

  for (size_t i = 1; i < points.size(); ++i) {
    const route::Point& a = points[i - 1];
    const route::Point& b = points[i];
    NavLogLeg leg;
    leg.number = static_cast<int>(i);
    leg.from = a.name;
    leg.to = b.name;
    if (!b.airway.empty()) leg.airway = airway_network::AirwayOfLeg{b.airway, b.airway_mea_ft};
    leg.distance = LegDistance(a, b);
    log.total_distance += leg.distance;
    leg.so_far = log.total_distance;
    if (leg.distance > 0) {
      // The courses take longitudes west positive, as the library keeps them;
      // the model takes them east positive.
      LatLon from{a.latitude, -a.longitude}, to{b.latitude, -b.longitude};
      LatLon mid = Midpoint(from, to);
      leg.variation = model.Field(mid.latitude, -mid.longitude, 0, log.year).declination;
      leg.whole_variation = Whole(leg.variation);
      leg.true_course = WholeCourse(InitialCourse(from, to));
      leg.magnetic_course = NormalisedDegrees(*leg.true_course - leg.whole_variation);
    }
    leg.wind = settings.WindOfLeg(leg.number);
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
  }
  if (!log.legs.empty()) {
    log.total_minutes = minutes;
    log.total_fuel = fuel;
  }
  log.reserve_fuel = settings.reserve_minutes / kMinutesPerHour * settings.fuel_per_hour;
  if (log.total_fuel && settings.fuel_per_hour > 0 && settings.fuel_on_board > 0) {
    log.fuel_at_destination = settings.fuel_on_board - *log.total_fuel;
    log.reserve_kept = *log.fuel_at_destination >= log.reserve_fuel;
  }
  return log;
}

void PutLegFigures(const NavLog& log, route::Route& route) {
  for (const NavLogLeg& leg : log.legs) {
    size_t at = static_cast<size_t>(leg.number);
    if (at < route.points.size())
      route.points[at].leg = route::LegFigures{leg.distance, leg.true_course, leg.magnetic_course};
  }
}

}  // namespace navlog
