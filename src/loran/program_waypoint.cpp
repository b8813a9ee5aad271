#include "loran/loran_export.h"
#include "loran/receiver_commands.h"

namespace loran {

namespace {
constexpr int kProgressRow = 9;
constexpr int kProgressColumn = 25;
// The last two digits of the number in the command.
constexpr size_t kNumberDigitsAt = 28;
}  // namespace

std::string LoranExport::ProgramWaypoint(int port, int number, const std::string& latitude,
                                         const std::string& longitude) {
  std::string command;
  if (std::string error = WaypointCommand(number, latitude, longitude, command); !error.empty())
    return error;
  message_box_.Write(kProgressRow, kProgressColumn,
                     "Programming waypoint number: " + command.substr(kNumberDigitsAt, 2));
  return link_.SendCommand(port, command);
}

}  // namespace loran
