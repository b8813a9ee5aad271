#pragma once

namespace planner {

// The points a picture must show, then (after ComputeChartWindow) its
// plotting window: minimum latitude <- window south, maximum latitude <-
// window north, minimum longitude <- left x, maximum longitude <- right x.
struct ChartBounds {
  float MinLat = 0;
  float MaxLat = 0;
  float MinLon = 0;
  float MaxLon = 0;
};

// The square of the earth a picture shows. Longitudes are west positive, so
// the east limit is the smaller one; x grows eastward from the west limit.
struct ChartWindow {
  float EastLimit = 0;
  float WestLimit = 0;
  float SouthLimit = 0;
  float NorthLimit = 0;
  float ChartWidth = 0;  // side of the square, nautical miles
  float XOrigin = 0;     // equal to the west limit
  float WindowSouth = 0;
  float WindowNorth = 0;
  float WindowLeft = 0;
  float WindowRight = 0;

  // The span of the square in degrees of longitude.
  float Span() const { return WestLimit - EastLimit; }
};

// The colours of the chart pictures, set by DrawChartFrame.
struct ChartPalette {
  int UseColor = 0;
  int ColorFirstLevel = 7;
  int ColorSecondLevel = 7;
  int ColorRadar = 7;
  int ColorFrame = 7;
  int ColorRoute = 7;
  int ColorChoiceLine = 7;
  int ColorGrid = 7;
};

// The module-wide chart tables that every picture of the planner shares.
struct ChartState {
  ChartBounds bounds;
  ChartWindow window;
  ChartPalette palette;
  bool WindowOnly = false;
  bool FrameOnly = false;
};

}  // namespace planner
