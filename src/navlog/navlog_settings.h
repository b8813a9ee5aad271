#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navlog/wind_triangle.h"

namespace navlog {

struct FlightDate {
  int year = 0, month = 0, day = 0;
  bool operator==(const FlightDate&) const = default;
};

// What the pilot tells the log about the airplane and the day.
struct NavlogSettings {
  static constexpr int kNoAirspeed = 0;
  static constexpr int kDefaultReserveMinutes = 45;

  int true_airspeed = kNoAirspeed;  // knots; 0: not given, so no headings or times
  Wind wind;                        // for every leg without one of its own
  std::map<int, Wind> leg_winds;    // by leg number, 1 = rows 1 to 2
  float fuel_per_hour = 0;          // in the pilot's unit (gallons, litres, pounds)
  float fuel_on_board = 0;
  int reserve_minutes = kDefaultReserveMinutes;
  std::optional<FlightDate> date;  // none: the day the log is made

  bool operator==(const NavlogSettings&) const = default;
  Wind WindOfLeg(int leg) const;
};

// The settings as "vxrt set" and the screen take them: tas, wind, wind.N,
// fuel, onboard, reserve, date. Names count without case.
bool IsNavlogSetting(std::string_view name);
// False with a message for a value the setting does not take.
bool SetNavlogSetting(NavlogSettings& settings, std::string_view name, std::string_view value,
                      std::string& error);
// Name, values and meaning of each, one a line, for --help.
std::string NavlogSettingsHelp();

// "270/25"; nullopt for anything else. Directions 1..360 (0 only with no
// speed), speeds 0..250 knots.
std::optional<Wind> ParseWind(std::string_view text);
std::string WindText(Wind wind);
// "2026-12-25", a real calendar day of the years 1900..2099.
std::optional<FlightDate> ParseFlightDate(std::string_view text);
std::string FlightDateText(FlightDate date);
int DaysInMonth(int year, int month);

// The bytes kept in the worksheet's own area of the block; Decode gives the
// defaults for bytes it does not know.
std::vector<uint8_t> EncodeNavlogSettings(const NavlogSettings& settings);
NavlogSettings DecodeNavlogSettings(const std::vector<uint8_t>& bytes);

}  // namespace navlog
