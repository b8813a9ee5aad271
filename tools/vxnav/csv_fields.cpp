#include "csv_fields.h"

#include <cmath>

#include "fields.h"
#include "library/data_cycle.h"

namespace vx::nav {
namespace {

constexpr double kMaxLatitude = 90.0;
constexpr double kMaxLongitude = 180.0;
constexpr int kMonths = 12;
constexpr int kDaysInLongestMonth = 31;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool ParsePosition(std::string_view latitude, std::string_view longitude,
                   std::string_view latitude_column, std::string_view longitude_column,
                   double& north, double& west, std::string& error) {
  const auto lat = ParseDouble(latitude);
  if (!lat || std::abs(*lat) > kMaxLatitude) {
    error = std::string(latitude_column) + " " + Quoted(latitude) + " is not a latitude";
    return false;
  }
  const auto lon = ParseDouble(longitude);
  if (!lon || std::abs(*lon) > kMaxLongitude) {
    error = std::string(longitude_column) + " " + Quoted(longitude) + " is not a longitude";
    return false;
  }
  north = *lat;
  west = -*lon;
  return true;
}

bool ParseOptionalNumber(std::string_view field, std::string_view column,
                         std::optional<double>& value, std::string& error) {
  value.reset();
  if (field.empty()) return true;
  value = ParseDouble(field);
  if (!value) {
    error = std::string(column) + " " + Quoted(field) + " is not a number";
    return false;
  }
  return true;
}

std::optional<std::string> CycleOfEffectiveDate(std::string_view date) {
  // YYYY/MM/DD
  if (date.size() != 10 || date[4] != '/' || date[7] != '/') return std::nullopt;
  const auto year = ParseInt(date.substr(0, 4));
  const auto month = ParseInt(date.substr(5, 2));
  const auto day = ParseInt(date.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > kMonths || *day < 1 ||
      *day > kDaysInLongestMonth) {
    return std::nullopt;
  }
  return library::CycleOfDay(library::DayNumber(*year, *month, *day));
}

}  // namespace vx::nav
