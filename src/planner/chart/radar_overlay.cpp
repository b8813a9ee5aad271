#include "planner/chart/radar_overlay.h"

#include <array>
#include <cmath>

namespace planner {

namespace {
// Two ascending lists of waypoint indexes, read as one sequence; 1, the
// first of the second list, switches to its symbol style.
constexpr std::array<int, 153> kRadarSequence = {
    // first list
    2, 8, 14, 19, 38, 51, 57, 62, 63, 69, 76, 80, 98, 104, 108, 124, 138, 140, 152, 169, 180, 182,
    184, 186, 203, 204, 259, 260,
    // second list
    1, 3, 5, 6, 9, 10, 11, 12, 13, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 27, 34, 35, 39, 40, 45,
    47, 60, 64, 67, 68, 71, 72, 73, 78, 82, 83, 85, 87, 88, 92, 94, 96, 97, 99, 100, 105, 107, 110,
    113, 114, 115, 116, 119, 125, 126, 127, 129, 130, 131, 132, 133, 134, 135, 137, 142, 143, 145,
    149, 150, 151, 154, 156, 157, 161, 162, 168, 175, 176, 178, 183, 185, 188, 189, 192, 193, 200,
    201, 218, 220, 221, 223, 236, 238, 239, 240, 241, 242, 244, 251, 258, 271, 287, 303, 319, 330,
    331, 335, 365, 431, 606, 618, 701, 727, 792, 936, 1265, 1492, 1834, 2233, 2234, 2235, 2236,
    2237, 2238,
    // end mark
    9999};
constexpr int kMostRead = 152;
constexpr int kEndMark = 9999;
constexpr int kSecondStyleMark = 1;
constexpr int kSecondStyleColour = 12;
constexpr float kFirstRadius = 0.4f, kSecondRadius = 0.2f;
constexpr float kInnerRadiusDivisor = 6;
constexpr size_t kLabelLength = 3;

std::string ShortName(const std::string& name) {
  std::string trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
  return trimmed.size() > kLabelLength ? trimmed.substr(trimmed.size() - kLabelLength) : trimmed;
}
}  // namespace

void DrawRadarOverlay(pc::Machine& machine, const common::WorksheetState& ws,
                      const ChartState& chart, ChartFurniture& furniture) {
  if (ws.WsParam[common::param::kNoOverlay] > 0) return;
  const ChartWindow& w = chart.window;
  int colour = chart.palette.ColorRadar;
  float radius = kFirstRadius;
  for (int i = 0; i < kMostRead; ++i) {
    int k = kRadarSequence[static_cast<size_t>(i)];
    if (k == kSecondStyleMark) {
      colour = kSecondStyleColour;
      radius = kSecondRadius;
    }
    if (k == kEndMark) break;
    float lat = ws.WptPos[static_cast<size_t>(k)][0];
    float lon = ws.WptPos[static_cast<size_t>(k)][1];
    if (!(lon > w.EastLimit && lon < w.WestLimit && lat > w.SouthLimit && lat < w.NorthLimit))
      continue;
    float x = std::fabs(lon - w.XOrigin);
    machine.graphics().Circle(x, lat, radius, colour);
    machine.graphics().Circle(x, lat, radius / kInnerRadiusDivisor, colour);
    furniture.PrintColoured(furniture.ChartLabelRow(lat) + 1, furniture.ChartLabelColumn(lon) - 1,
                            ShortName(ws.WptName[static_cast<size_t>(k)]), colour);
  }
}

}  // namespace planner
