#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "navlog/wind_triangle.h"
#include "route/route.h"

namespace navlog {

struct FlightDate {
  int year = 0, month = 0, day = 0;
  bool operator==(const FlightDate&) const = default;
};

using route::FlightRules;

inline constexpr int kMinutesPerDay = 24 * 60;
// Flight levels from here up: the US transition altitude.
inline constexpr int kFlightLevelsFrom = 18000;

// "270/25"; nullopt for anything else. Directions 1..360 (0 only with no
// speed), speeds 0..250 knots.
std::optional<Wind> ParseWind(std::string_view text);
std::string WindText(Wind wind);
bool IsValidWind(Wind wind);
// "2026-12-25", a real calendar day of the years 1900..2099.
std::optional<FlightDate> ParseFlightDate(std::string_view text);
std::string FlightDateText(FlightDate date);
int DaysInMonth(int year, int month);
// "6500" feet or "FL085", 100..60000 feet.
std::optional<int> ParseAltitude(std::string_view text);
bool IsValidAltitude(int feet);
// "6500" below the flight levels, "FL210" from them up.
std::string AltitudeText(int feet);
// "1430Z" or "14:30", UTC: minutes after midnight.
std::optional<int> ParseClockTime(std::string_view text);
// "14:30" for any count of minutes, the days dropped.
std::string ClockText(int minutes);
std::optional<FlightRules> ParseFlightRules(std::string_view text);
std::string FlightRulesText(FlightRules rules);  // "VFR", "IFR"

}  // namespace navlog
