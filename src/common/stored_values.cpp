#include "common/stored_values.h"

#include <cmath>
#include <vector>

namespace common {

namespace {

constexpr float kHighestNavaid = 9999;  // intersections end at 6000 + 3999
constexpr int16_t kMostRows = 99;
constexpr float kHighestColour = 31;
constexpr size_t kNamesShown = 3;

struct Repairs {
  std::vector<std::string> names;

  // NaN and infinity become the fallback, as does anything outside [low, high].
  void Keep(float& value, float low, float high, float fallback, const std::string& name) {
    if (std::isfinite(value) && value >= low && value <= high) return;
    value = fallback;
    names.push_back(name);
  }
  void KeepFinite(float& value, const std::string& name) {
    if (std::isfinite(value)) return;
    value = 0;
    names.push_back(name);
  }
  template <size_t N>
  void KeepFinite(std::array<WorksheetState::Position, N>& positions, const char* name) {
    for (size_t i = 0; i < N; ++i)
      for (float& coordinate : positions[i])
        if (!std::isfinite(coordinate)) {
          positions[i] = {0, 0};  // no position
          names.push_back(std::string(name) + "(" + std::to_string(i) + ")");
          break;
        }
  }
};

}  // namespace

std::string RepairStoredValues(WorksheetState& ws) {
  Repairs r;
  if (ws.RouteCount < 0 || ws.RouteCount > kMostRows) {
    // As many rows as hold something, so that no row is lost and none added.
    ws.RouteCount = 0;
    for (int16_t i = 1; i <= kMostRows; ++i) {
      const size_t row = static_cast<size_t>(i);
      if (ws.RouteNavaid[row] != 0 || !ws.RouteText[row][1].empty()) ws.RouteCount = i;
    }
    r.names.push_back("RouteCount");
  }
  for (size_t i = 0; i < ws.RouteNavaid.size(); ++i)
    r.Keep(ws.RouteNavaid[i], 0, kHighestNavaid, 0, "RouteNavaid(" + std::to_string(i) + ")");
  for (size_t i = 0; i < ws.WsParam.size(); ++i)
    r.KeepFinite(ws.WsParam[i], "WsParam(" + std::to_string(i) + ")");
  const WorksheetState defaults;
  r.Keep(ws.ColorText, 0, kHighestColour, defaults.ColorText, "ColorText");
  r.Keep(ws.ColorValue, 0, kHighestColour, defaults.ColorValue, "ColorValue");
  r.Keep(ws.ColorBarText, 0, kHighestColour, defaults.ColorBarText, "ColorBarText");
  r.Keep(ws.ColorBarBack, 0, kHighestColour, defaults.ColorBarBack, "ColorBarBack");
  r.Keep(ws.ColorBack, 0, kHighestColour, defaults.ColorBack, "ColorBack");
  r.Keep(ws.ColorBorder, 0, kHighestColour, defaults.ColorBorder, "ColorBorder");
  r.KeepFinite(ws.MonitorKind, "MonitorKind");
  r.KeepFinite(ws.VorSpacing, "VorSpacing");
  r.Keep(ws.LibraryCount[1], 0, library::kVorCount, 0, "LibraryCount(1)");
  r.Keep(ws.LibraryCount[2], 0, library::kWaypointCount, 0, "LibraryCount(2)");
  r.Keep(ws.LibraryCount[3], 0, library::kUserWaypointCount, 0, "LibraryCount(3)");
  r.KeepFinite(ws.LibraryCount[0], "LibraryCount(0)");
  r.KeepFinite(ws.VorPos, "VorPos");
  r.KeepFinite(ws.WptPos, "WptPos");
  r.KeepFinite(ws.UserWptPos, "UserWptPos");
  r.KeepFinite(ws.IntersectionPos, "IntersectionPos");
  if (r.names.empty()) return "";

  std::string text = "Replaced in the worksheet block:";
  for (size_t i = 0; i < r.names.size() && i < kNamesShown; ++i)
    text += (i ? ", " : " ") + r.names[i];
  if (r.names.size() > kNamesShown)
    text += " and " + std::to_string(r.names.size() - kNamesShown) + " more";
  return text;
}

}  // namespace common
