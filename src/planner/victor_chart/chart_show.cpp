#include <string>

#include "common/basic_format.h"
#include "planner/chart/radar_overlay.h"
#include "planner/table_index.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {

constexpr uint16_t kChoiceLinePattern = 0xFF00;   // dashed
constexpr uint16_t kSecondLevelPattern = 0x0001;  // one dot in sixteen
constexpr int kPlainColour = 7;
constexpr int kPanelColumn = 64;
constexpr int kCursorColumn = 62;
constexpr int kArrowColumn = 58;
constexpr int kFirstListRow = 3;
constexpr int kIdentWidth = 3;
constexpr int kAirwayWidth = 3;
constexpr int kMeaWidth = 4;
constexpr int kDistanceWidth = 4;
constexpr double kFeetPerThousand = 1000;
// Code page 437: full block and right-pointing triangle, the up arrow.
constexpr const char* kCursor = "\xDB\x10";
constexpr const char* kUpArrow = "\x18";

size_t Vor(int32_t number) {
  return TableIndex(static_cast<float>(number), common::library::kVorCount);
}

}  // namespace

void VictorChart::ShowChart() {
  furniture_.DrawChartFrame();
  bool graphics = furniture_.HasGraphics();
  if (graphics) DrawRadarOverlay(machine_, ws_, chart_, furniture_);
  DrawChartPoints();
  if (graphics) {
    DrawChartLines();
    furniture_.DrawScaleBar();
  }
  DrawChartPanelTitle();
  DrawChartPanel();
}

// Second level under first level under the route, so that the route's
// labels are the ones left where two points share a text position.
void VictorChart::DrawChartPoints() {
  const ChartPalette& palette = furniture_.palette();
  for (int k = 1; k <= tables_.SecondLevelCount; ++k) {
    size_t vor = Vor(tables_.SecondLevelChoices[static_cast<size_t>(k)].vor);
    furniture_.PlotChartPoint(ws_.VorPos[vor][0], ws_.VorPos[vor][1], ws_.VorIdent[vor],
                              palette.ColorSecondLevel);
  }
  for (int k = 1; k <= tables_.FirstLevelCount; ++k) {
    size_t vor = Vor(tables_.FirstLevelChoices[static_cast<size_t>(k)].vor);
    furniture_.PlotChartPoint(ws_.VorPos[vor][0], ws_.VorPos[vor][1], ws_.VorIdent[vor],
                              palette.ColorFirstLevel);
  }
  const PlannedRoute& plan = context_.plan();
  for (int e = plan.PlanCount > 2 ? plan.PlanCount - 2 : plan.PlanCount - 1; e <= plan.PlanCount;
       ++e) {
    auto at = static_cast<size_t>(e);
    furniture_.PlotChartPoint(plan.PlanLat[at], plan.PlanLon[at], plan.PlanIdent[at],
                              palette.ColorRoute);
  }
}

// Dashed lines to the choices, dotted ones from the best choice on, and the
// route's last two legs solid.
void VictorChart::DrawChartLines() {
  pc::Graphics& graphics = machine_.graphics();
  const ChartPalette& palette = furniture_.palette();
  const PlannedRoute& plan = context_.plan();
  auto current = static_cast<size_t>(plan.PlanCount);
  double x = furniture_.ChartX(plan.PlanLon[current]);
  double y = plan.PlanLat[current];
  for (int k = 1; k <= tables_.FirstLevelCount; ++k) {
    size_t vor = Vor(tables_.FirstLevelChoices[static_cast<size_t>(k)].vor);
    graphics.Line(x, y, furniture_.ChartX(ws_.VorPos[vor][1]), ws_.VorPos[vor][0],
                  palette.ColorChoiceLine, kChoiceLinePattern);
  }
  size_t best = Vor(tables_.FirstLevelChoices[1].vor);
  for (int k = 1; k <= tables_.SecondLevelCount; ++k) {
    size_t vor = Vor(tables_.SecondLevelChoices[static_cast<size_t>(k)].vor);
    graphics.Line(furniture_.ChartX(ws_.VorPos[best][1]), ws_.VorPos[best][0],
                  furniture_.ChartX(ws_.VorPos[vor][1]), ws_.VorPos[vor][0],
                  palette.ColorSecondLevel, kSecondLevelPattern);
  }
  for (int e = plan.PlanCount > 2 ? plan.PlanCount - 2 : plan.PlanCount - 1; e < plan.PlanCount;
       ++e) {
    auto at = static_cast<size_t>(e);
    graphics.Line(furniture_.ChartX(plan.PlanLon[at]), plan.PlanLat[at],
                  furniture_.ChartX(plan.PlanLon[at + 1]), plan.PlanLat[at + 1],
                  palette.ColorRoute);
  }
}

void VictorChart::DrawChartPanelTitle() {
  context_.screen().PrintAt(1, 12, "          C O M P C H A R T          ");
}

// The panel from its "From" line on: the choices of the current VOR and the
// cursor on the best one.
void VictorChart::DrawChartPanel() {
  const ChartPalette& palette = furniture_.palette();
  const PlannedRoute& plan = context_.plan();
  std::string from = Ident(plan.PlanNavaid[static_cast<size_t>(plan.PlanCount)]);
  furniture_.PrintColoured(1, kPanelColumn, "--- From " + from + " ----", palette.ColorRoute);
  furniture_.PrintColoured(2, kPanelColumn, "VIA  V#  MEA DIST", kPlainColour);
  for (int k = 1; k <= tables_.FirstLevelCount; ++k) {
    const FirstLevelRow& row = tables_.FirstLevelChoices[static_cast<size_t>(k)];
    std::string line = common::UsingText(Ident(static_cast<float>(row.vor)), kIdentWidth) + " " +
                       common::UsingWhole(row.airway, kAirwayWidth) + " " +
                       common::UsingTenths(row.mea / kFeetPerThousand, kMeaWidth) + " " +
                       common::UsingWhole(row.remaining, kDistanceWidth);
    furniture_.PrintColoured(kFirstListRow + k - 1, kPanelColumn, line, palette.ColorFirstLevel);
  }
  tables_.ChoiceCursor = 1;
  DrawChoiceCursor();
  furniture_.PrintColoured(2, kArrowColumn, kUpArrow, kPlainColour);
  furniture_.PrintColoured(3, kArrowColumn, "N", kPlainColour);
  furniture_.PrintColoured(25, 13, "[up & down]    [ENTER]    Zoom    [ESC]   [PgDn]   Print",
                           kPlainColour);
  furniture_.PrintColoured(24, kPanelColumn, "---- To " + Ident(tables_.ChartLastVor) + " -----",
                           kPlainColour);
}

void VictorChart::DrawChoiceCursor() {
  furniture_.PrintColoured(tables_.ChoiceCursor + kFirstListRow - 1, kCursorColumn, kCursor,
                           kPlainColour);
}

void VictorChart::EraseChoiceCursor() {
  context_.screen().PrintAt(tables_.ChoiceCursor + kFirstListRow - 1, kCursorColumn, "  ");
}

}  // namespace planner
