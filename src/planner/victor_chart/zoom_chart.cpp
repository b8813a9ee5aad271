#include <string>

#include "common/basic_format.h"
#include "pc/key_codes.h"
#include "planner/chart/chart_window.h"
#include "planner/chart/radar_overlay.h"
#include "planner/help_pages.h"
#include "planner/table_index.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {

constexpr int kPageRows = 20;
constexpr int kLastPage = 5;
constexpr int kFirstListRow = 3;
constexpr int kListColumn = 64;
constexpr int kListBlanks = 17;  // columns 64 to 80
constexpr int kCursorColumn = 62;
constexpr int kIdentWidth = 3;
constexpr int kAirwayWidth = 3;
constexpr int kMeaWidth = 4;
constexpr double kFeetPerThousand = 1000;
constexpr double kCircleRadius = 0.0004;  // of the chart width
constexpr int kPlainColour = 7;
constexpr int kFirstDeletable = 3;  // the departure and the starting VOR stay
constexpr const char* kNoAirway = " - - - -";
// Code page 437: full block and right-pointing triangle, the arrows.
constexpr const char* kCursor = "\xDB\x10";

size_t Vor(float number) { return TableIndex(number, common::library::kVorCount); }

}  // namespace

void VictorChart::RunZoom() {
  Screen& screen = context_.screen();
  ShowZoom();
  for (;;) {
    std::string key = UpperKey(screen.ReadKey());
    if (key == kAltQKey) LeaveWithAltQ();
    if (key == kF1Key) {
      screen.ShowHelp(ZoomChartHelp());
      continue;
    }
    if (key.size() == 2 && key[0] == '\0') {
      auto scan = static_cast<uint8_t>(key[1]);
      if (scan == pc::key::kPgUp || scan == pc::key::kPgDn) {
        int& page = tables_.ZoomPage;
        page += scan == pc::key::kPgUp ? -1 : 1;
        if (page < 1) page = 1;
        if (page > kLastPage) page = 1;
        DrawRouteList();
      } else if (scan == pc::key::kUp || scan == pc::key::kDown) {
        EraseZoomCursor();
        int& cursor = tables_.ZoomCursor;
        cursor += scan == pc::key::kUp ? -1 : 1;
        if (cursor < 1) cursor = kPageRows;
        if (cursor > kPageRows) cursor = 1;
        DrawZoomCursor();
      } else if (scan == pc::key::kDelete) {
        DeleteRoutePoint();
      } else {
        screen.Beep();
      }
      continue;
    }
    if (key == std::string(1, static_cast<char>(pc::key::kEscape))) return;
    if (key == "R") {
      // The radar symbols go over the picture, and the route over them.
      if (furniture_.HasGraphics()) {
        DrawRadarOverlay(machine_, ws_, chart_, furniture_);
        DrawZoomRoute();
        DrawZoomLabelsAndPanel();
      }
    } else {
      screen.Beep();
    }
  }
}

// The whole route and the last VOR, scaled to fit them all.
void VictorChart::ShowZoom() {
  const PlannedRoute& plan = context_.plan();
  chart_.bounds = {90, 0, 180, 0};
  for (int e = 1; e <= plan.PlanCount; ++e) {
    auto at = static_cast<size_t>(e);
    furniture_.ExtendChartBounds(plan.PlanLat[at], plan.PlanLon[at]);
  }
  const common::WorksheetState::Position& last = ws_.VorPos[Vor(tables_.ChartLastVor)];
  furniture_.ExtendChartBounds(last[0], last[1]);
  chart_.WindowOnly = true;
  ComputeChartWindow(chart_);

  // The graphics mode and the palette stay as the chart set them.
  context_.screen().Console().Cls();
  if (furniture_.HasGraphics()) {
    pc::Graphics& graphics = machine_.graphics();
    int frame = furniture_.palette().ColorFrame;
    graphics.ViewWholeScreen();
    graphics.Window(0, 0, 100, 100);
    graphics.Line(1, 5, 1, 95, frame);
    graphics.Line(75, 5, 75, 95, frame);
    graphics.Line(1, 5, 75, 5, frame);
    graphics.Line(1, 95, 75, 95, frame);
    furniture_.UsePlottingWindow();
    DrawZoomRoute();
  }
  DrawZoomLabelsAndPanel();
}

// The legs of the route and a circle at every point and at the last VOR.
void VictorChart::DrawZoomRoute() {
  pc::Graphics& graphics = machine_.graphics();
  const PlannedRoute& plan = context_.plan();
  int colour = furniture_.palette().ColorRoute;
  double radius = chart_.window.ChartWidth * kCircleRadius;
  for (int k = 1; k <= plan.PlanCount - 1; ++k) {
    auto at = static_cast<size_t>(k);
    graphics.Line(furniture_.ChartX(plan.PlanLon[at]), plan.PlanLat[at],
                  furniture_.ChartX(plan.PlanLon[at + 1]), plan.PlanLat[at + 1], colour);
    graphics.Circle(furniture_.ChartX(plan.PlanLon[at]), plan.PlanLat[at], radius, colour);
  }
  auto end = static_cast<size_t>(plan.PlanCount);
  graphics.Circle(furniture_.ChartX(plan.PlanLon[end]), plan.PlanLat[end], radius, colour);
  const common::WorksheetState::Position& last = ws_.VorPos[Vor(tables_.ChartLastVor)];
  graphics.Circle(furniture_.ChartX(last[1]), last[0], radius, colour);
}

// The labels, the grid and scale, the panel and the route list from its
// first page.
void VictorChart::DrawZoomLabelsAndPanel() {
  const PlannedRoute& plan = context_.plan();
  int colour = furniture_.palette().ColorRoute;
  for (int k = 1; k <= plan.PlanCount; ++k) {
    auto at = static_cast<size_t>(k);
    furniture_.PrintColoured(furniture_.ChartLabelRow(plan.PlanLat[at]),
                             furniture_.ChartLabelColumn(plan.PlanLon[at]), plan.PlanIdent[at],
                             colour);
  }
  // The last VOR carries the destination's name: it is where the route
  // leaves the airways, whichever VOR the pilot typed.
  std::string destination = context_.Destination().name;
  destination.erase(destination.find_last_not_of(' ') + 1);
  if (destination.size() > kIdentWidth)
    destination = destination.substr(destination.size() - kIdentWidth);
  const common::WorksheetState::Position& last = ws_.VorPos[Vor(tables_.ChartLastVor)];
  furniture_.PrintColoured(furniture_.ChartLabelRow(last[0]), furniture_.ChartLabelColumn(last[1]),
                           destination, colour);
  if (furniture_.HasGraphics()) {
    furniture_.DrawLatLonGrid();
    furniture_.DrawScaleBar();
  }

  Screen& screen = context_.screen();
  screen.PrintAt(1, 26, "Z O O M   C O M P C H A R T");
  screen.PrintAt(2, 58, "\x18");
  screen.PrintAt(3, 58, "N");
  screen.PrintAt(2, kListColumn, "From V#  MEA   To");
  screen.PrintAt(25, 5, "\x19    \x18     Radar    [PgUp]    [PgDn]    [DEL]      [ESC]");
  tables_.ZoomPage = 1;
  tables_.ZoomCursor = 1;
  DrawRouteList();
}

// One page of the route, leg by leg: from, airway and MEA, to. A leg that
// follows no airway shows dashes.
void VictorChart::DrawRouteList() {
  const PlannedRoute& plan = context_.plan();
  int colour = furniture_.palette().ColorRoute;
  for (int r = 1; r <= kPageRows; ++r) {
    int i = r + kPageRows * tables_.ZoomPage - kPageRows;
    int row = r + kFirstListRow - 1;
    if (i > plan.PlanCount) {
      context_.screen().PrintAt(row, kListColumn, std::string(kListBlanks, ' '));
      continue;
    }
    auto at = static_cast<size_t>(i);
    const PlanLegEntry& leg = tables_.PlanLeg[at];
    std::string airway = leg.airway > 0
                             ? common::UsingWhole(leg.airway, kAirwayWidth) + " " +
                                   common::UsingTenths(leg.mea / kFeetPerThousand, kMeaWidth)
                             : kNoAirway;
    std::string to = i < plan.PlanCount ? Ident(plan.PlanNavaid[at + 1]) : "";
    furniture_.PrintColoured(row, kListColumn,
                             common::UsingText(plan.PlanIdent[at], kIdentWidth) + " " + airway +
                                 "  " + common::UsingText(to, kIdentWidth),
                             colour);
  }
  DrawZoomCursor();
}

void VictorChart::DrawZoomCursor() {
  furniture_.PrintColoured(tables_.ZoomCursor + kFirstListRow - 1, kCursorColumn, kCursor,
                           kPlainColour);
}

void VictorChart::EraseZoomCursor() {
  context_.screen().PrintAt(tables_.ZoomCursor + kFirstListRow - 1, kCursorColumn, "  ");
}

// The entry under the cursor leaves the route. The points after it move up
// with their legs; the leg that now joins its two neighbours follows no
// airway.
void VictorChart::DeleteRoutePoint() {
  PlannedRoute& plan = context_.plan();
  auto& legs = tables_.PlanLeg;
  int p = kPageRows * (tables_.ZoomPage - 1) + tables_.ZoomCursor;
  int n = plan.PlanCount;
  if (p > n || p < kFirstDeletable) {
    context_.screen().Beep();
    return;
  }
  if (p < n) {
    for (int j = p; j <= n - 1; ++j) {
      auto at = static_cast<size_t>(j);
      plan.PlanNavaid[at] = plan.PlanNavaid[at + 1];
      plan.PlanIdent[at] = plan.PlanIdent[at + 1];
      plan.PlanLat[at] = plan.PlanLat[at + 1];
      plan.PlanLon[at] = plan.PlanLon[at + 1];
      legs[at - 1] = legs[at];
    }
    legs[static_cast<size_t>(p - 1)] = {};
  }
  auto last = static_cast<size_t>(n);
  plan.PlanNavaid[last] = 0;
  plan.PlanIdent[last].clear();
  plan.PlanLat[last] = 0;
  plan.PlanLon[last] = 0;
  --n;
  legs[static_cast<size_t>(n)] = {};
  plan.PlanCount = n;
  ShowZoom();
}

}  // namespace planner
