#include "planner/chart/route_display.h"

#include <algorithm>
#include <cmath>

#include "common/basic_format.h"
#include "common/printer_type.h"
#include "pc/key_codes.h"
#include "planner/chart/chart_window.h"
#include "planner/chart/digit_strokes.h"
#include "planner/chart/radar_overlay.h"
#include "planner/distance.h"
#include "planner/help_pages.h"

namespace planner {

namespace {
constexpr char kBlock = static_cast<char>(219);
constexpr char kArrowUp = 24;
constexpr char kTitle[] = " G R A P H I C   R O U T E    D I S P L A Y ";
constexpr char kKeyBar[] = " Esc     PgDn     PgUp     Radar     VOR     Airport    Print ";
constexpr int kTitleBlocks = 18, kKeyBarBlocks = 9;
constexpr int kNorthColumn = 58;

constexpr int kListLines = 20;
constexpr int kListFirstRow = 2;
constexpr int kListNumberColumn = 62, kListNameColumn = 66;
constexpr int kNumberWidth = 3, kNameWidth = 12, kDistanceWidth = 5;
constexpr float kListPageStep = 20, kLastListPage = 90;
constexpr int kDistanceRow = 22;

constexpr int kTextColumn = 20;
constexpr int kPauseTicks = 91;  // about five seconds of the 18.2 Hz clock

constexpr float kPointRadius = 0.0002f;  // of the chart width
constexpr char kNumberOffset[] = "BE5";
constexpr char kVorStrokes[] = "H3 R7 G3";
constexpr float kAirportRadius = 0.1f;
constexpr int kLastVor = common::library::kVorCount;

size_t At(int i) { return static_cast<size_t>(i); }
}  // namespace

RouteDisplay::RouteDisplay(pc::Machine& machine, const common::WorksheetState& ws, Screen& screen,
                           ChartState& chart, const PlannedRoute& plan,
                           const CandidateTable& candidates, Hooks hooks)
    : machine_(machine),
      ws_(ws),
      screen_(screen),
      chart_(chart),
      furniture_(machine, ws, chart),
      plan_(plan),
      candidates_(candidates),
      hooks_(std::move(hooks)) {}

float RouteDisplay::X(float lon) const { return furniture_.ChartX(lon); }

void RouteDisplay::Run() {
  if (plan_.PlanCount < 2) return;
  MeasureRoute();
  if (!furniture_.HasGraphics()) {
    ShowDistancesAsText();
    return;
  }
  DrawPicture();
  KeyLoop();
}

void RouteDisplay::MeasureRoute() {
  const PlannedRoute& p = plan_;
  int n = p.PlanCount;
  direct_ = GreatCircleDistance(p.PlanLon[1], p.PlanLat[1], p.PlanLon[At(n)], p.PlanLat[At(n)]);
  indirect_ = 0;
  for (int i = 1; i < n; ++i)
    indirect_ += GreatCircleDistance(p.PlanLon[At(i)], p.PlanLat[At(i)], p.PlanLon[At(i + 1)],
                                     p.PlanLat[At(i + 1)]);
}

void RouteDisplay::ShowDistancesAsText() {
  screen_.Clear();
  screen_.PrintAt(10, kTextColumn, "Indirect distance..:" + common::PrintedNumber(indirect_));
  screen_.PrintAt(11, kTextColumn, "Direct distance....:" + common::PrintedNumber(direct_));
  screen_.PauseTicks(kPauseTicks);
}

void RouteDisplay::DrawPicture() {
  const PlannedRoute& p = plan_;
  ChartBounds& b = chart_.bounds;
  b = ChartBounds{p.PlanLat[1], p.PlanLat[1], p.PlanLon[1], p.PlanLon[1]};
  for (int i = 2; i <= p.PlanCount; ++i)
    furniture_.ExtendChartBounds(p.PlanLat[At(i)], p.PlanLon[At(i)]);
  chart_.WindowOnly = false;
  ComputeChartWindow(chart_);
  chart_.FrameOnly = true;
  furniture_.DrawChartFrame();
  DrawScreenTexts();
  furniture_.UsePlottingWindow();
  DrawRoute();
  NumberPoints();
  ShowDistances();
  ListPage = 0;
  ShowListAndFurniture();
}

void RouteDisplay::DrawScreenTexts() {
  screen_.PrintAt(1, 1,
                  std::string(kTitleBlocks, kBlock) + kTitle + std::string(kTitleBlocks, kBlock));
  screen_.PrintAt(3, kNorthColumn, std::string(1, kArrowUp));
  screen_.PrintAt(4, kNorthColumn, "N");
  screen_.PrintAt(
      25, 1, std::string(kKeyBarBlocks, kBlock) + kKeyBar + std::string(kKeyBarBlocks, kBlock));
}

void RouteDisplay::DrawRoute() {
  const PlannedRoute& p = plan_;
  pc::Graphics& g = machine_.graphics();
  int colour = chart_.palette.ColorRoute;
  float radius = chart_.window.ChartWidth * kPointRadius;
  int n = p.PlanCount;
  for (int i = 1; i < n; ++i) {
    g.Line(X(p.PlanLon[At(i)]), p.PlanLat[At(i)], X(p.PlanLon[At(i + 1)]), p.PlanLat[At(i + 1)],
           colour);
    g.Circle(X(p.PlanLon[At(i)]), p.PlanLat[At(i)], radius, colour);
  }
  g.Circle(X(p.PlanLon[At(n)]), p.PlanLat[At(n)], radius, colour);
}

void RouteDisplay::NumberPoints() {
  const PlannedRoute& p = plan_;
  pc::Graphics& g = machine_.graphics();
  int n = p.PlanCount;
  int step = n <= 20 ? 1 : n <= 40 ? 2 : 5;
  for (int i = step; i <= n; i += step) {
    g.Pset(X(p.PlanLon[At(i)]), p.PlanLat[At(i)]);
    g.Draw("C" + std::to_string(chart_.palette.ColorRoute) + kNumberOffset);
    DrawNumber(g, i);
  }
}

void RouteDisplay::ShowDistances() {
  screen_.PrintAt(kDistanceRow, kListNumberColumn,
                  "Direct (nm)..:" + common::UsingWhole(direct_, kDistanceWidth));
  screen_.PrintAt(kDistanceRow + 1, kListNumberColumn,
                  "Indirect.....:" + common::UsingWhole(indirect_, kDistanceWidth));
  screen_.PrintAt(kDistanceRow + 2, kListNumberColumn,
                  "Difference...:" + common::UsingWhole(indirect_ - direct_, kDistanceWidth));
}

void RouteDisplay::ShowList() {
  for (int r = 1; r <= kListLines; ++r) {
    int entry = r + static_cast<int>(ListPage);
    int row = kListFirstRow + r - 1;
    screen_.PrintAt(row, kListNumberColumn, common::UsingWhole(entry, kNumberWidth));
    // Entries past the route hold nothing to show.
    std::string ident = entry <= plan_.PlanCount ? plan_.PlanIdent[At(entry)] : "";
    furniture_.PrintColoured(row, kListNameColumn, common::UsingText(ident, kNameWidth),
                             chart_.palette.ColorRoute);
  }
}

void RouteDisplay::ShowListAndFurniture() {
  ShowList();
  furniture_.DrawScaleBar();
  chart_.FrameOnly = true;
  furniture_.DrawLatLonGrid();
}

void RouteDisplay::ShowVors() {
  pc::Graphics& g = machine_.graphics();
  for (int e = 1; e <= candidates_.CandCount; ++e) {
    if (candidates_.CandNavaid[At(e)] > kLastVor) continue;
    g.Pset(X(candidates_.CandLon[At(e)]), candidates_.CandLat[At(e)], g.PenColour());
    g.Draw(kVorStrokes);
  }
}

void RouteDisplay::ShowAirports() {
  pc::Graphics& g = machine_.graphics();
  for (int e = 1; e <= candidates_.CandCount; ++e) {
    if (candidates_.CandNavaid[At(e)] <= kLastVor) continue;
    g.Circle(X(candidates_.CandLon[At(e)]), candidates_.CandLat[At(e)], kAirportRadius);
  }
}

void RouteDisplay::KeyLoop() {
  for (;;) {
    std::string key = UpperKey(screen_.ReadKey());
    if (key == kAltQKey) {
      hooks_.alt_q();
      return;
    }
    if (key == std::string{'\0', static_cast<char>(pc::key::kPgUp)}) {
      ListPage -= kListPageStep;
      if (ListPage < 1) ListPage = 0;
      ShowListAndFurniture();
    } else if (key == std::string{'\0', static_cast<char>(pc::key::kPgDn)}) {
      ListPage += kListPageStep;
      if (ListPage > kLastListPage) ListPage = 0;
      ShowListAndFurniture();
    } else if (key == "R") {
      DrawRadarOverlay(machine_, ws_, chart_, furniture_);
      DrawRoute();
      NumberPoints();
      ShowDistances();
      ListPage = 0;
      ShowListAndFurniture();
    } else if (key == "V") {
      ShowVors();
    } else if (key == "A") {
      ShowAirports();
    } else if (key == "P") {
      if (common::PrinterIs(ws_, common::PrinterType::kNone))
        screen_.RefuseWithoutPrinter();
      else if (!hooks_.print)
        screen_.Beep();
      else
        hooks_.print();
    } else if (key == kF1Key) {
      screen_.ShowHelp(RouteChartHelp());
    } else if (key == std::string(1, static_cast<char>(pc::key::kEscape))) {
      machine_.graphics().TextScreen();
      machine_.console().ShowCursor(false);
      return;
    } else {
      screen_.Beep();
    }
  }
}

}  // namespace planner
