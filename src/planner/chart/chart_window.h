#pragma once

#include "planner/chart_state.h"

namespace planner {

struct LatLon {
  float lat = 0;
  float lon = 0;
};

// The great-circle destination point from (lat, lon), distance in nautical
// miles, course in degrees.
LatLon PointAtDistance(float lat, float lon, float distance, float course);

// Turns chart.bounds into the square chart window and the plotting window,
// and puts the plotting window into chart.bounds. Clears WindowOnly.
void ComputeChartWindow(ChartState& chart);

}  // namespace planner
