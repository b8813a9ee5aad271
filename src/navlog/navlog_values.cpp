#include "navlog/navlog_values.h"

#include <cstdio>

#include "navlog/setting_text.h"

namespace navlog {

namespace {

constexpr int kMostWindSpeed = 250;
constexpr int kFirstYear = 1900, kLastYear = 2099;
constexpr int kLeastAltitude = 100, kMostAltitude = 60000;
constexpr int kFeetPerFlightLevel = 100;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidWind(Wind w) {
  return InRange(w.direction, 0, 360) && InRange(w.speed, 0, kMostWindSpeed) &&
         (w.direction > 0 || w.speed == 0);
}

std::optional<Wind> ParseWind(std::string_view text) {
  std::string t = Trim(text);
  size_t slash = t.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::optional<int> direction = WholeNumber(std::string_view(t).substr(0, slash));
  std::optional<int> speed = WholeNumber(std::string_view(t).substr(slash + 1));
  if (!direction || !speed) return std::nullopt;
  Wind wind{*direction, *speed};
  if (!IsValidWind(wind)) return std::nullopt;
  return wind;
}

std::string WindText(Wind wind) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d/%d", wind.direction, wind.speed);
  return text;
}

std::optional<FlightDate> ParseFlightDate(std::string_view text) {
  std::string t = Trim(text);
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  std::optional<int> year = WholeNumber(std::string_view(t).substr(0, 4));
  std::optional<int> month = WholeNumber(std::string_view(t).substr(5, 2));
  std::optional<int> day = WholeNumber(std::string_view(t).substr(8, 2));
  if (!year || !month || !day || !InRange(*year, kFirstYear, kLastYear) ||
      !InRange(*month, 1, 12) || !InRange(*day, 1, DaysInMonth(*year, *month)))
    return std::nullopt;
  return FlightDate{*year, *month, *day};
}

std::string FlightDateText(FlightDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

bool IsValidAltitude(int feet) { return InRange(feet, kLeastAltitude, kMostAltitude); }

std::optional<int> ParseAltitude(std::string_view text) {
  std::string t = Lower(Trim(text));
  std::optional<int> feet;
  if (t.starts_with("fl")) {
    std::string level = t.substr(2);
    // Three digits, as flight levels are written: FL085, FL350.
    if (level.size() != 3) return std::nullopt;
    std::optional<int> hundreds = WholeNumber(level);
    if (hundreds) feet = *hundreds * kFeetPerFlightLevel;
  } else {
    if (t.ends_with("ft")) t = Trim(t.substr(0, t.size() - 2));
    feet = WholeNumber(t);
  }
  if (!feet || !IsValidAltitude(*feet)) return std::nullopt;
  return feet;
}

std::string AltitudeText(int feet) {
  if (feet < kFlightLevelsFrom) return std::to_string(feet);
  char text[16];
  std::snprintf(text, sizeof text, "FL%03d", feet / kFeetPerFlightLevel);
  return text;
}

std::optional<int> ParseClockTime(std::string_view text) {
  std::string t = Lower(Trim(text));
  if (t.ends_with("z")) t.pop_back();
  if (t.size() == 5 && t[2] == ':') t.erase(2, 1);
  if (t.size() != 4) return std::nullopt;
  std::optional<int> hours = WholeNumber(std::string_view(t).substr(0, 2));
  std::optional<int> minutes = WholeNumber(std::string_view(t).substr(2, 2));
  if (!hours || !minutes || !InRange(*hours, 0, 23) || !InRange(*minutes, 0, 59) ||
      t.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return *hours * 60 + *minutes;
}

std::string ClockText(int minutes) {
  int in_day = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", in_day / 60, in_day % 60);
  return text;
}

std::optional<FlightRules> ParseFlightRules(std::string_view text) {
  std::string t = Lower(Trim(text));
  if (t == "vfr") return FlightRules::kVfr;
  if (t == "ifr") return FlightRules::kIfr;
  return std::nullopt;
}

std::string FlightRulesText(FlightRules rules) {
  return rules == FlightRules::kIfr ? "IFR" : "VFR";
}

}  // namespace navlog
