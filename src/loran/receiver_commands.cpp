#include "loran/receiver_commands.h"

#include "common/basic_format.h"
#include "common/text.h"

namespace loran {

namespace {

constexpr size_t kLatitudeLength = 8;   // "34 05.12"
constexpr size_t kLongitudeLength = 9;  // "118 24.50", shorter ones filled with zeros
constexpr int kHighestWaypoint = 99;

// Takes a leading minus sign off; true when there was one.
bool TakeSign(std::string_view& text) {
  if (text.empty() || text.front() != '-') return false;
  text.remove_prefix(1);
  return true;
}

std::string LastCharacters(const std::string& text, size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

}  // namespace

std::string TwoDigits(int n) { return LastCharacters("0" + std::to_string(n), 2); }

std::string WaypointCommand(int number, std::string_view latitude, std::string_view longitude,
                            std::string& command) {
  command.clear();
  std::string lat_text = common::Trimmed(latitude);
  std::string_view lat = lat_text;
  const char* lat_hemisphere = TakeSign(lat) ? ",S," : ",N,";
  if (lat.size() != kLatitudeLength) return "Bad latitude";
  // Degrees and minutes; the separator between them goes.
  std::string lat_digits = std::string(lat.substr(0, 2)) + std::string(lat.substr(3));

  std::string trimmed_longitude = common::Trimmed(longitude);
  std::string_view lon_text = trimmed_longitude;
  const char* lon_hemisphere = TakeSign(lon_text) ? ",E," : ",W,";
  std::string lon = LastCharacters("00" + std::string(lon_text), kLongitudeLength);
  if (lon.size() < kLongitudeLength) return "Bad longitude";
  std::string lon_digits = lon.substr(0, 3) + lon.substr(4);

  if (number < 1 || number > kHighestWaypoint)
    return "Bad waypoint number" + common::NumberText(number);
  std::string number_digits = LastCharacters("00" + std::to_string(number), 3);

  command = "SDSPL," + lat_digits + lat_hemisphere + lon_digits + lon_hemisphere + number_digits +
            kCommandEnd;
  return "";
}

std::string RouteCommand(int route, const RoutePlaces& places) {
  std::string command = "SDSRT," + std::to_string(route);
  int filled = 0;
  for (int p = 1; p <= kPositions; ++p) {
    if (!places.filled[static_cast<size_t>(p)]) continue;
    command += "," + TwoDigits(places.number[static_cast<size_t>(p)]);
    ++filled;
  }
  for (; filled < kPositions; ++filled) command += ",00";
  return command + kCommandEnd;
}

std::string EndCommand(int waypoint_range_count) {
  return "SDSEM," + TwoDigits(waypoint_range_count) + kCommandEnd;
}

}  // namespace loran
