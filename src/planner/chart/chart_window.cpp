#include "planner/chart/chart_window.h"

#include <algorithm>
#include <cmath>

#include "planner/distance.h"

namespace planner {

namespace {
constexpr double kDegreesPerRadian = 57.29577951;
constexpr float kHalfPi = 1.570796f;
constexpr float kMilesPerDegree = 60;
constexpr float kWidthMargin = 1.15f;  // the square is a little wider than the points
constexpr float kMargin = 0.05f;
constexpr float kLeftMargins = 0.8f;  // the plotting window starts 0.04 x S west of the square
constexpr float kRightMargins = 8;    // and ends 0.4 x S east of it, room for the text panel
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;

double Rad(double degrees) { return degrees / kDegreesPerRadian; }

// The arcsine the way it was written, through the arctangent; at the poles
// of its range the quotient has no value, and the angle is the limit.
double ArcSine(double v) {
  double rest = 1 - v * v;
  if (rest <= 0) return v > 0 ? kHalfPi : -kHalfPi;
  return std::atan(v / std::sqrt(rest));
}
}  // namespace

LatLon PointAtDistance(float lat, float lon, float distance, float course) {
  double delta = distance / kMilesPerDegree;
  double a = std::cos(Rad(90 - lat)) * std::cos(Rad(delta)) +
             std::sin(Rad(90 - lat)) * std::sin(Rad(delta)) * std::cos(Rad(course));
  float colatitude = static_cast<float>((kHalfPi - ArcSine(a)) * kDegreesPerRadian);
  double sin_colat = std::sin(Rad(colatitude));
  double b = sin_colat == 0 ? 0 : std::sin(Rad(course)) * std::sin(Rad(delta)) / sin_colat;
  LatLon p;
  p.lat = 90 - colatitude;
  p.lon = static_cast<float>(lon - ArcSine(b) * kDegreesPerRadian);
  return p;
}

void ComputeChartWindow(ChartState& chart) {
  ChartBounds& b = chart.bounds;
  ChartWindow& w = chart.window;
  float m = (b.MaxLat + b.MinLat) / 2;
  float centre_lon = (b.MaxLon + b.MinLon) / 2;
  float east_west = GreatCircleDistance(b.MinLon, m, b.MaxLon, m);
  float north_south = GreatCircleDistance(centre_lon, b.MinLat, centre_lon, b.MaxLat);
  w.ChartWidth = kWidthMargin * std::max(east_west, north_south);
  float half = w.ChartWidth / 2;
  w.NorthLimit = PointAtDistance(m, centre_lon, half, kNorth).lat;
  w.EastLimit = PointAtDistance(m, centre_lon, half, kEast).lon;
  w.SouthLimit = PointAtDistance(m, centre_lon, half, kSouth).lat;
  w.WestLimit = PointAtDistance(m, centre_lon, half, kWest).lon;
  w.XOrigin = w.WestLimit;
  float span = w.WestLimit - w.EastLimit;
  w.WindowLeft = 0 - kLeftMargins * kMargin * span;
  w.WindowRight = span + kRightMargins * kMargin * span;
  float height = w.NorthLimit - w.SouthLimit;
  w.WindowSouth = w.SouthLimit - kMargin * height;
  w.WindowNorth = w.NorthLimit + kMargin * height;
  b = ChartBounds{w.WindowSouth, w.WindowNorth, w.WindowLeft, w.WindowRight};
  // The Victor chart asks for the window alone; nothing more is done here
  // in either case.
  chart.WindowOnly = false;
}

}  // namespace planner
