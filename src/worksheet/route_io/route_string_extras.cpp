#include "worksheet/route_io/route_string_extras.h"

#include "navlog/course.h"
#include "navlog/magnetic_model.h"
#include "worksheet/route_io/navlog_route.h"

namespace worksheet {

route::Point RadialDistancePoint(pc::Dos& dos, const common::WorksheetState& ws,
                                 common::WorksheetState::Position vor,
                                 const routefiles::RadialDistance& where, const std::string& word) {
  pc::DosDate today = dos.Today();
  navlog::FlightDate date =
      NavlogSettingsOf(ws).date.value_or(navlog::FlightDate{today.year, today.month, today.day});
  double year = navlog::DecimalYear(date.year, date.month, date.day);
  // The library keeps west positive; the model takes east positive.
  double variation = navlog::MagneticModel::Wmm2025().Field(vor[0], -vor[1], 0, year).declination;
  navlog::LatLon at =
      navlog::PointAlong({vor[0], vor[1]}, where.radial + variation, where.distance_nm);
  route::Point point;
  point.name = word;
  point.latitude = at.latitude;
  point.longitude = -at.longitude;
  return point;
}

std::vector<std::string> TakeRouteStringExtras(common::WorksheetState& ws,
                                               const routefiles::RouteStringExtras& extras) {
  std::vector<std::string> notes = extras.notes;
  const std::optional<routefiles::SpeedLevel>& group = extras.speed_level;
  if (!group) return notes;
  navlog::NavlogSettings settings = NavlogSettingsOf(ws);
  std::string error;
  if (group->knots &&
      navlog::SetNavlogSetting(settings, "tas", std::to_string(*group->knots), error)) {
    StoreNavlogSettings(ws, settings);
    notes.push_back(group->text + ": true airspeed " + std::to_string(*group->knots) +
                    " kt for the navigation log");
  } else if (group->knots) {
    notes.push_back(group->text + ": " + std::to_string(*group->knots) +
                    " kt is no true airspeed the log takes (" + error + ")");
  } else {
    notes.push_back(group->text + ": a Mach number is no true airspeed; the log's is kept");
  }
  // The level is the cruise altitude; VFR as the level says the rules.
  settings = NavlogSettingsOf(ws);
  std::string name = group->feet ? "alt" : "rules";
  std::string value = group->feet ? std::to_string(*group->feet) : "vfr";
  if (navlog::SetNavlogSetting(settings, name, value, error)) {
    StoreNavlogSettings(ws, settings);
    notes.push_back(group->text + (group->feet ? ": cruise altitude " + value + " ft" : ": VFR") +
                    " for the navigation log");
  } else {
    notes.push_back(group->text + ": level " + value + " ft is no cruise altitude the log takes (" +
                    error + ")");
  }
  return notes;
}

}  // namespace worksheet
