#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navlog/navlog_values.h"
#include "navlog/route_point.h"
#include "navlog/wind_triangle.h"

namespace navlog {

// What the pilot set for one leg of his own, kept with the leg's two points.
struct LegSetting {
  LegEnd from, to;
  int number = 0;     // the leg's number when it was last seen, for messages
  std::string label;  // "SEA-MCKEN", from the points' identifiers
  std::optional<Wind> wind;
  std::optional<int> altitude_ft;
  bool operator==(const LegSetting&) const = default;
};

// What the pilot tells the log about the airplane and the day.
struct NavlogSettings {
  static constexpr int kNoAirspeed = 0;
  static constexpr int kDefaultReserveMinutes = 45;

  int true_airspeed = kNoAirspeed;  // knots; 0: not given, so no headings or times
  Wind wind;                        // for every leg without one of its own
  float fuel_per_hour = 0;          // in the pilot's unit (gallons, litres, pounds)
  float fuel_on_board = 0;
  int reserve_minutes = kDefaultReserveMinutes;
  std::optional<FlightDate> date;  // none: the day the log is made
  std::optional<int> altitude_ft;  // the cruise altitude of every leg without its own
  FlightRules rules = FlightRules::kVfr;
  std::optional<int> departure;  // minutes after midnight UTC
  std::vector<LegSetting> legs;  // at most one for each pair of points

  bool operator==(const NavlogSettings&) const = default;

  // The leg's own setting, or nullptr.
  const LegSetting* LegOf(const RoutePoint& from, const RoutePoint& to) const;
  Wind WindOfLeg(const RoutePoint& from, const RoutePoint& to) const;
};

// The cruise altitude of the leg from one point to the next, feet: its own,
// else the route's, else none.
std::optional<int> LegCruiseAltitude(const NavlogSettings& settings, const RoutePoint& from,
                                     const RoutePoint& to);

// The settings as "vxrt set" and the screen take them: tas, wind, wind.N,
// fuel, onboard, reserve, date, alt, alt.N, rules, dep. Names count without
// case; a leg's N counts in the route as it stands.
bool IsNavlogSetting(std::string_view name);
// False with a message for a value the setting does not take, or a leg the
// route does not have.
bool SetNavlogSetting(NavlogSettings& settings, std::string_view name, std::string_view value,
                      const std::vector<RoutePoint>& route, std::string& error);
// The same for the settings of the whole route (a leg's are refused).
bool SetNavlogSetting(NavlogSettings& settings, std::string_view name, std::string_view value,
                      std::string& error);
// The value as "set" takes it ("120", "300/40", "route"); nullopt with a
// message for a name that is none, or a leg the route does not have.
std::optional<std::string> NavlogSettingValue(const NavlogSettings& settings, std::string_view name,
                                              const std::vector<RoutePoint>& route,
                                              std::string& error);
struct NavlogSettingLine {
  std::string name, value, help;
};
// Every setting with its value and what it takes; wind.N and alt.N for
// each leg that has its own.
std::vector<NavlogSettingLine> NavlogSettingLines(const NavlogSettings& settings,
                                                  const std::vector<RoutePoint>& route);
// Name, values and meaning of each, one a line, for --help.
std::string NavlogSettingsHelp();

// The legs' own settings whose two points no longer follow each other in
// the route, and the settings without them.
std::vector<LegSetting> StaleLegSettings(const NavlogSettings& settings,
                                         const std::vector<RoutePoint>& route);
NavlogSettings WithoutStaleLegSettings(const NavlogSettings& settings,
                                       const std::vector<RoutePoint>& route);
// "leg winds dropped: 3 SEA-MCKEN (the route changed)"; "" for none.
std::string DroppedLegsNote(const std::vector<LegSetting>& dropped);

// The bytes kept in the worksheet's own area of the block; Decode gives the
// defaults for bytes it does not know. Leg winds of an older block were kept
// by leg number: route gives them their points.
std::vector<uint8_t> EncodeNavlogSettings(const NavlogSettings& settings);
NavlogSettings DecodeNavlogSettings(const std::vector<uint8_t>& bytes,
                                    const std::vector<RoutePoint>& route);

}  // namespace navlog
