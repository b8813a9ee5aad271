#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/chart_state.h"

namespace planner {

// What every graphic picture of the planner shares: the palette and the
// graphics mode with the frame box, the VOR symbol with its label, the text
// position of a chart point, the growing of the bounds, the latitude and
// longitude grid and the distance scale.
class ChartFurniture {
 public:
  ChartFurniture(pc::Machine& machine, const common::WorksheetState& ws, ChartState& chart)
      : machine_(machine), ws_(ws), chart_(chart) {}

  // Palette, graphics mode of the adapter, frame; with FrameOnly set it
  // clears the flag and stops after the frame, otherwise the logical
  // coordinates become the plotting window.
  void DrawChartFrame();
  // The logical coordinates of the plotting window.
  void UsePlottingWindow();
  // A VOR symbol at the point and its label at the point's text position.
  void PlotChartPoint(float lat, float lon, const std::string& label, int colour);
  void ExtendChartBounds(float lat, float lon);
  int ChartLabelRow(float lat) const;
  int ChartLabelColumn(float lon) const;
  // With FrameOnly set it clears the flag after the grid.
  void DrawLatLonGrid();
  void DrawScaleBar();

  // A point's x: its distance east of the west limit, in degrees.
  float ChartX(float lon) const;
  bool HasGraphics() const;
  // Text at a position in a palette colour when UseColor is 1, then colour 7
  // on 0 again; plain otherwise.
  void PrintColoured(int row, int column, const std::string& text, int colour);
  const ChartPalette& palette() const { return chart_.palette; }

 private:
  void SetPalette();
  void SetGraphicsMode();
  int Adapter() const;

  pc::Machine& machine_;
  const common::WorksheetState& ws_;
  ChartState& chart_;
};

}  // namespace planner
