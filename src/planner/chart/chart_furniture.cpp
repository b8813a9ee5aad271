#include "planner/chart/chart_furniture.h"

#include <cmath>

#include "common/basic_format.h"

namespace planner {

namespace {
// The adapters of WsParam(15).
constexpr int kCgaAdapter = 1;
constexpr int kHerculesAdapter = 4;
// A MonitorKind from this value on is monochrome.
constexpr float kFirstMonochromeMonitor = 3;
constexpr int kPlainColour = 7;
constexpr int kBlack = 0;

// The 0..100 logical screen of the frame box.
constexpr double kScreenUnits = 100;
constexpr double kFrameLeft = 1, kFrameRight = 75, kFrameBottom = 5, kFrameTop = 95;

constexpr float kSymbolRadius = 0.0006f;  // of the chart width, in x units
constexpr float kSymbolDrop = 0.0001f;
constexpr char kSymbolStrokes[] = "H3 R7 G3";

constexpr int kTextRows = 25;
constexpr int kLabelColumnBase = 61;
constexpr int kLabelColumnSpan = 56;

constexpr float kWideChart = 400;  // nautical miles: the grid steps 4 degrees above this
constexpr int kGridStep = 2;
constexpr int kWideGridStep = 4;
constexpr uint16_t kDotted = 0x0001;
constexpr int kTopGridLabelRow = 3;
constexpr int kLongitudeLabelRow = 24;
constexpr int kLongitudeLabelShift = 4;

constexpr float kScaleStart = 0.88f;  // of the span, from the west limit
constexpr float kScaleHeight = 0.1f;
constexpr int kEndTick = 5, kInnerTick = 2, kScaleDivisions = 10;
constexpr int kScaleLabelRow = 23, kScaleLabelColumn = 53;

int Whole(double v) { return static_cast<int>(std::floor(v)); }

// A text row or column for a fraction of the chart; a chart without extent
// (a single point) puts it in the middle.
double Fraction(double part, double whole) { return whole == 0 ? 0.5 : part / whole; }
}  // namespace

int ChartFurniture::Adapter() const {
  return static_cast<int>(ws_.WsParam[common::param::kDisplayAdapter]);
}

bool ChartFurniture::HasGraphics() const { return Adapter() >= kCgaAdapter; }

float ChartFurniture::ChartX(float lon) const { return std::fabs(lon - chart_.window.XOrigin); }

void ChartFurniture::SetPalette() {
  ChartPalette& p = chart_.palette;
  if (ws_.MonitorKind < kFirstMonochromeMonitor) {
    p = ChartPalette{1, 11, 9, 12, 12, 14, 11, 11};
    if (Adapter() == kCgaAdapter || Adapter() == kHerculesAdapter) p.UseColor = 0;
  } else {
    p = ChartPalette{};
  }
}

void ChartFurniture::SetGraphicsMode() {
  pc::Graphics& g = machine_.graphics();
  switch (Adapter()) {
    case kCgaAdapter:
      g.Screen(pc::video_mode::kCga640);
      break;
    case 2:
    case 3:
      g.Screen(pc::video_mode::kEga640x350);
      break;
    case kHerculesAdapter:
      g.Screen(pc::kHerculesGraphics);
      break;
    default:
      g.TextScreen();
      break;
  }
  // A new mode starts in the default colours.
  machine_.console().Color(kPlainColour, kBlack);
  if (!g.Active()) machine_.console().Cls();
}

void ChartFurniture::DrawChartFrame() {
  SetPalette();
  machine_.console().Cls();
  SetGraphicsMode();
  if (!HasGraphics()) return;
  pc::Graphics& g = machine_.graphics();
  g.ViewWholeScreen();
  g.Window(0, 0, kScreenUnits, kScreenUnits);
  int frame = chart_.palette.ColorFrame;
  g.Line(kFrameLeft, kFrameBottom, kFrameLeft, kFrameTop, frame);
  g.Line(kFrameRight, kFrameBottom, kFrameRight, kFrameTop, frame);
  g.Line(kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom, frame);
  g.Line(kFrameLeft, kFrameTop, kFrameRight, kFrameTop, frame);
  if (chart_.FrameOnly) {
    chart_.FrameOnly = false;
    return;
  }
  UsePlottingWindow();
}

void ChartFurniture::UsePlottingWindow() {
  const ChartWindow& w = chart_.window;
  machine_.graphics().Window(w.WindowLeft, w.WindowSouth, w.WindowRight, w.WindowNorth);
}

void ChartFurniture::PrintColoured(int row, int column, const std::string& text, int colour) {
  pc::Console& console = machine_.console();
  console.Locate(row, column);
  if (chart_.palette.UseColor == 1) console.Color(colour, kBlack);
  console.Print(text);
  if (chart_.palette.UseColor == 1) console.Color(kPlainColour, kBlack);
}

void ChartFurniture::PlotChartPoint(float lat, float lon, const std::string& label, int colour) {
  if (HasGraphics()) {
    pc::Graphics& g = machine_.graphics();
    float width = chart_.window.ChartWidth;
    g.Circle(ChartX(lon), lat, width * kSymbolRadius, colour);
    g.Pset(ChartX(lon), lat - width * kSymbolDrop, colour);
    g.Draw("C" + std::to_string(colour) + kSymbolStrokes);
  }
  PrintColoured(ChartLabelRow(lat), ChartLabelColumn(lon), label, colour);
}

void ChartFurniture::ExtendChartBounds(float lat, float lon) {
  ChartBounds& b = chart_.bounds;
  if (lat < b.MinLat) b.MinLat = lat;
  if (lat > b.MaxLat) b.MaxLat = lat;
  if (lon < b.MinLon) b.MinLon = lon;
  if (lon > b.MaxLon) b.MaxLon = lon;
}

int ChartFurniture::ChartLabelRow(float lat) const {
  const ChartWindow& w = chart_.window;
  return Whole(kTextRows -
               Fraction(lat - w.WindowSouth, w.WindowNorth - w.WindowSouth) * kTextRows);
}

int ChartFurniture::ChartLabelColumn(float lon) const {
  const ChartWindow& w = chart_.window;
  return Whole(kLabelColumnBase -
               Fraction(lon - w.EastLimit, w.WestLimit - w.EastLimit) * kLabelColumnSpan);
}

void ChartFurniture::DrawLatLonGrid() {
  if (!HasGraphics()) return;
  const ChartWindow& w = chart_.window;
  pc::Graphics& g = machine_.graphics();
  int step = w.ChartWidth > kWideChart ? kWideGridStep : kGridStep;
  int grid = chart_.palette.ColorGrid;
  if (std::isfinite(w.SouthLimit) && std::isfinite(w.NorthLimit) && std::isfinite(w.EastLimit) &&
      std::isfinite(w.WestLimit)) {
    for (int lat = Whole(w.SouthLimit) + 1; lat <= w.NorthLimit; ++lat) {
      if (lat % step != 0) continue;
      g.Line(ChartX(w.EastLimit), lat, ChartX(w.WestLimit), lat, grid, kDotted);
      int q =
          Whole(kTextRows - Fraction(lat - w.SouthLimit, w.NorthLimit - w.SouthLimit) * kTextRows);
      if (q < kTopGridLabelRow) q = kTopGridLabelRow;
      PrintColoured(q + 1, 1, common::PrintedNumber(lat), grid);
    }
    for (int lon = Whole(w.EastLimit) + 1; lon <= w.WestLimit; ++lon) {
      if (lon % step != 0) continue;
      g.Line(ChartX(static_cast<float>(lon)), Whole(w.SouthLimit) + 1,
             ChartX(static_cast<float>(lon)), Whole(w.NorthLimit), grid, kDotted);
      PrintColoured(kLongitudeLabelRow,
                    ChartLabelColumn(static_cast<float>(lon)) - kLongitudeLabelShift,
                    common::PrintedNumber(lon), grid);
    }
  }
  chart_.FrameOnly = false;
}

void ChartFurniture::DrawScaleBar() {
  const ChartWindow& w = chart_.window;
  float width = w.ChartWidth;
  float tick;
  if (width > 12 && width <= 120)
    tick = 10;
  else if (width > 120 && width <= 1200)
    tick = 100;
  else if (width > 1200 && width <= 4000)
    tick = 1000;
  else
    return;
  pc::Graphics& g = machine_.graphics();
  float span = w.Span();
  float length = span * tick / width;
  float y0 = w.WindowSouth + (w.WindowNorth - w.WindowSouth) * kScaleHeight;
  float start = kScaleStart * span;
  float end = start - length;
  g.Line(start, y0, end, y0);
  g.PixelLine(start, y0, 0, -kEndTick, 0, kEndTick);
  g.PixelLine(end, y0, 0, -kEndTick, 0, kEndTick);
  for (int k = 1; k < kScaleDivisions; ++k) {
    float x = start - k * length / kScaleDivisions;
    g.PixelLine(x, y0, 0, -kInnerTick, 0, kInnerTick);
  }
  machine_.console().Locate(kScaleLabelRow, kScaleLabelColumn);
  machine_.console().Print(common::PrintedNumber(tick) + "nm");
}

}  // namespace planner
