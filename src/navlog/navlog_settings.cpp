#include "navlog/navlog_settings.h"

#include <algorithm>
#include <cstdio>

#include "navlog/setting_text.h"

namespace navlog {

namespace {

constexpr int kMostAirspeed = 999;
constexpr double kMostFuelPerHour = 9999;
constexpr double kMostFuel = 99999;
constexpr int kMostReserve = 600;
constexpr char kRoute[] = "route";

// "wind.3": leg 3 of the setting kind "wind"; nullopt for another name.
std::optional<int> LegOfName(std::string_view name, std::string_view kind) {
  std::string prefix = std::string(kind) + ".";
  if (!name.starts_with(prefix)) return std::nullopt;
  return WholeNumber(name.substr(prefix.size()));
}

int LegCount(const std::vector<RoutePoint>& route) {
  return std::max(0, static_cast<int>(route.size()) - 1);
}

std::string LegsText(int count) {
  if (count == 0) return "no legs";
  return std::to_string(count) + (count == 1 ? " leg" : " legs");
}

// Leg n of the route when it has one; false with the message otherwise.
bool CheckLeg(const std::string& name, int leg, const std::vector<RoutePoint>& route,
              std::string& error) {
  if (leg >= 1 && leg <= LegCount(route)) return true;
  error = name + ": the route has " + LegsText(LegCount(route));
  return false;
}

LegSetting& LegSettingOf(NavlogSettings& s, const std::vector<RoutePoint>& route, int leg) {
  const RoutePoint& from = route[static_cast<size_t>(leg - 1)];
  const RoutePoint& to = route[static_cast<size_t>(leg)];
  for (LegSetting& l : s.legs)
    if (l.from == EndOf(from) && l.to == EndOf(to)) return l;
  s.legs.push_back(
      {EndOf(from), EndOf(to), leg, LabelOf(from) + "-" + LabelOf(to), std::nullopt, std::nullopt});
  return s.legs.back();
}

void DropEmptyLegSettings(NavlogSettings& s) {
  std::erase_if(s.legs, [](const LegSetting& l) { return !l.wind && !l.altitude_ft; });
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string ClockSetting(int minutes) {
  std::string t = ClockText(minutes);
  return t.substr(0, 2) + t.substr(3, 2) + "Z";
}

struct Described {
  const char* name;
  const char* help;
};

constexpr Described kSettings[] = {
    {"tas", "true airspeed, knots 0..999 (0: none)"},
    {"wind", "the route's wind DIR/SPEED, degrees true and knots (270/25)"},
    {"wind.N", "the wind of leg N (rows N to N+1), or route for the route's"},
    {"alt", "cruise altitude, feet (6500) or FL085, or none"},
    {"alt.N", "the cruise altitude of leg N, or route for the route's"},
    {"rules", "cruising altitude rules (VFR 91.159, IFR 91.179), or vfr|ifr"},
    {"dep", "departure time UTC, 1430Z or 14:30, or none"},
    {"fuel", "fuel burn an hour (any unit: gallons, litres, pounds)"},
    {"onboard", "fuel on board at departure, in the same unit"},
    {"reserve", "reserve to keep at the destination, minutes 0..600"},
    {"date", "date of the flight YYYY-MM-DD, or today"},
};

const char* HelpOf(std::string_view name) {
  for (const Described& d : kSettings)
    if (name == d.name) return d.help;
  return "";
}

}  // namespace

const LegSetting* NavlogSettings::LegOf(const RoutePoint& from, const RoutePoint& to) const {
  for (const LegSetting& l : legs)
    if (l.from == EndOf(from) && l.to == EndOf(to)) return &l;
  return nullptr;
}

Wind NavlogSettings::WindOfLeg(const RoutePoint& from, const RoutePoint& to) const {
  const LegSetting* own = LegOf(from, to);
  return own && own->wind ? *own->wind : wind;
}

std::optional<int> LegCruiseAltitude(const NavlogSettings& settings, const RoutePoint& from,
                                     const RoutePoint& to) {
  const LegSetting* own = settings.LegOf(from, to);
  return own && own->altitude_ft ? own->altitude_ft : settings.altitude_ft;
}

bool IsNavlogSetting(std::string_view name) {
  std::string n = Lower(Trim(name));
  for (const Described& d : kSettings)
    if (n == d.name) return true;
  return LegOfName(n, "wind").has_value() || LegOfName(n, "alt").has_value();
}

bool SetNavlogSetting(NavlogSettings& settings, std::string_view name, std::string_view value,
                      const std::vector<RoutePoint>& route, std::string& error) {
  std::string n = Lower(Trim(name));
  std::string v = Trim(value);
  auto refuse = [&](const std::string& takes) {
    error = n + " takes " + takes + ", not \"" + std::string(value) + "\"";
    return false;
  };
  NavlogSettings s = settings;
  if (n == "tas") {
    std::optional<int> tas = WholeNumber(v);
    if (!tas || !InRange(*tas, 0, kMostAirspeed)) return refuse("knots 0..999 (0: none)");
    s.true_airspeed = *tas;
  } else if (n == "wind") {
    std::optional<Wind> wind = ParseWind(v);
    if (!wind) return refuse("DIR/SPEED, as 270/25 (degrees true, knots)");
    s.wind = *wind;
  } else if (std::optional<int> leg = LegOfName(n, "wind")) {
    if (!CheckLeg(n, *leg, route, error)) return false;
    std::optional<Wind> wind = ParseWind(v);
    if (!wind && Lower(v) != kRoute)
      return refuse("DIR/SPEED, as 300/40, or route (the route's wind)");
    LegSettingOf(s, route, *leg).wind = wind;
  } else if (n == "alt") {
    std::optional<int> feet = ParseAltitude(v);
    if (!feet && Lower(v) != "none") return refuse("feet 100..60000 (6500), FL085, or none");
    s.altitude_ft = feet;
  } else if (std::optional<int> leg = LegOfName(n, "alt")) {
    if (!CheckLeg(n, *leg, route, error)) return false;
    std::optional<int> feet = ParseAltitude(v);
    if (!feet && Lower(v) != kRoute)
      return refuse("feet 100..60000 (6500), FL085, or route (the route's altitude)");
    LegSettingOf(s, route, *leg).altitude_ft = feet;
  } else if (n == "rules") {
    std::optional<FlightRules> rules = ParseFlightRules(v);
    if (!rules) return refuse("vfr or ifr");
    s.rules = *rules;
  } else if (n == "dep") {
    std::optional<int> minutes = ParseClockTime(v);
    if (!minutes && Lower(v) != "none") return refuse("a time UTC, 1430Z or 14:30, or none");
    s.departure = minutes;
  } else if (n == "fuel" || n == "onboard") {
    std::optional<double> fuel = Number(v);
    double most = n == "fuel" ? kMostFuelPerHour : kMostFuel;
    if (!fuel || !InRange(*fuel, 0, most))
      return refuse(n == "fuel" ? "a burn an hour 0..9999" : "fuel on board 0..99999");
    (n == "fuel" ? s.fuel_per_hour : s.fuel_on_board) = static_cast<float>(*fuel);
  } else if (n == "reserve") {
    std::optional<int> minutes = WholeNumber(v);
    if (!minutes || !InRange(*minutes, 0, kMostReserve)) return refuse("minutes 0..600");
    s.reserve_minutes = *minutes;
  } else if (n == "date") {
    std::optional<FlightDate> date = ParseFlightDate(v);
    if (!date && Lower(v) != "today") return refuse("YYYY-MM-DD, as 2026-12-25, or today");
    s.date = date;
  } else {
    error = "no such setting: " + n;
    return false;
  }
  DropEmptyLegSettings(s);
  settings = std::move(s);
  return true;
}

bool SetNavlogSetting(NavlogSettings& settings, std::string_view name, std::string_view value,
                      std::string& error) {
  return SetNavlogSetting(settings, name, value, {}, error);
}

std::optional<std::string> NavlogSettingValue(const NavlogSettings& s, std::string_view name,
                                              const std::vector<RoutePoint>& route,
                                              std::string& error) {
  std::string n = Lower(Trim(name));
  if (n == "tas") return std::to_string(s.true_airspeed);
  if (n == "wind") return WindText(s.wind);
  if (n == "alt") return s.altitude_ft ? AltitudeText(*s.altitude_ft) : "none";
  if (n == "rules") return Lower(FlightRulesText(s.rules));
  if (n == "dep") return s.departure ? ClockSetting(*s.departure) : "none";
  if (n == "fuel") return Number(s.fuel_per_hour);
  if (n == "onboard") return Number(s.fuel_on_board);
  if (n == "reserve") return std::to_string(s.reserve_minutes);
  if (n == "date") return s.date ? FlightDateText(*s.date) : "today";
  for (const char* kind : {"wind", "alt"}) {
    std::optional<int> leg = LegOfName(n, kind);
    if (!leg) continue;
    if (!CheckLeg(n, *leg, route, error)) return std::nullopt;
    const LegSetting* own =
        s.LegOf(route[static_cast<size_t>(*leg - 1)], route[static_cast<size_t>(*leg)]);
    if (std::string_view(kind) == "wind") return own && own->wind ? WindText(*own->wind) : kRoute;
    return own && own->altitude_ft ? AltitudeText(*own->altitude_ft) : kRoute;
  }
  error = "no such setting: " + n;
  return std::nullopt;
}

std::vector<NavlogSettingLine> NavlogSettingLines(const NavlogSettings& s,
                                                  const std::vector<RoutePoint>& route) {
  std::vector<NavlogSettingLine> lines;
  std::string unused;
  for (const Described& d : kSettings) {
    std::string kind = d.name;
    if (!kind.ends_with(".N")) {
      lines.push_back({d.name, *NavlogSettingValue(s, d.name, route, unused), d.help});
      continue;
    }
    kind.resize(kind.size() - 2);
    for (int leg = 1; leg <= LegCount(route); ++leg) {
      std::string name = kind + "." + std::to_string(leg);
      std::string value = *NavlogSettingValue(s, name, route, unused);
      if (value != kRoute) lines.push_back({name, value, HelpOf(d.name)});
    }
  }
  return lines;
}

std::string NavlogSettingsHelp() {
  std::string out;
  for (const Described& d : kSettings) {
    std::string name = d.name;
    out +=
        "    " + name + std::string(name.size() < 14 ? 14 - name.size() : 1, ' ') + d.help + "\n";
  }
  return out;
}

std::vector<LegSetting> StaleLegSettings(const NavlogSettings& settings,
                                         const std::vector<RoutePoint>& route) {
  std::vector<LegSetting> stale;
  for (const LegSetting& l : settings.legs) {
    bool found = false;
    for (size_t i = 1; i < route.size() && !found; ++i)
      found = l.from == EndOf(route[i - 1]) && l.to == EndOf(route[i]);
    if (!found) stale.push_back(l);
  }
  return stale;
}

NavlogSettings WithoutStaleLegSettings(const NavlogSettings& settings,
                                       const std::vector<RoutePoint>& route) {
  NavlogSettings s = settings;
  std::vector<LegSetting> stale = StaleLegSettings(settings, route);
  std::erase_if(s.legs, [&](const LegSetting& l) {
    return std::find(stale.begin(), stale.end(), l) != stale.end();
  });
  // The numbers the legs that stay have now, for the next message.
  for (LegSetting& l : s.legs)
    for (size_t i = 1; i < route.size(); ++i)
      if (l.from == EndOf(route[i - 1]) && l.to == EndOf(route[i])) {
        l.number = static_cast<int>(i);
        break;
      }
  return s;
}

std::string DroppedLegsNote(const std::vector<LegSetting>& dropped) {
  if (dropped.empty()) return "";
  bool winds = false, altitudes = false;
  std::string legs;
  for (const LegSetting& l : dropped) {
    winds = winds || l.wind;
    altitudes = altitudes || l.altitude_ft;
    legs += (legs.empty() ? "" : ", ") + std::to_string(l.number) + " " + l.label;
  }
  std::string what = winds && altitudes ? "leg winds and altitudes"
                     : winds            ? "leg winds"
                                        : "leg altitudes";
  return what + " dropped: " + legs + " (the route changed)";
}

}  // namespace navlog
