#include "brief/map_view.h"

#include <algorithm>
#include <cmath>

namespace brief {

namespace {

// Room inside the frame round the route, for its labels: a share of the
// frame and at least a few points.
constexpr double kPaddingShare = 0.1;
constexpr double kLeastPadding = 28;
// A route of no extent (one point twice) is shown over this many miles.
constexpr double kLeastSpanNm = 10;

}  // namespace

MapView::MapView(const std::vector<GeoPoint>& route, const Box& frame)
    : projection_(LambertConformal::Around(route)), frame_(frame) {
  double west = 0, east = 0, south = 0, north = 0;
  bool first = true;
  for (const GeoPoint& p : route) {
    MapXY q = projection_.Project(p);
    if (first) {
      west = east = q.east, south = north = q.north, first = false;
      continue;
    }
    west = std::min(west, q.east), east = std::max(east, q.east);
    south = std::min(south, q.north), north = std::max(north, q.north);
  }
  centre_ = {(west + east) / 2, (south + north) / 2};
  double pad_x = std::max(kLeastPadding, frame.Width() * kPaddingShare);
  double pad_y = std::max(kLeastPadding, frame.Height() * kPaddingShare);
  double span_x = std::max(east - west, kLeastSpanNm),
         span_y = std::max(north - south, kLeastSpanNm);
  scale_ = std::min((frame.Width() - 2 * pad_x) / span_x, (frame.Height() - 2 * pad_y) / span_y);
}

Vec MapView::OnPage(GeoPoint p) const {
  MapXY q = projection_.Project(p);
  Vec c = frame_.Centre();
  return {c.x + (q.east - centre_.east) * scale_, c.y - (q.north - centre_.north) * scale_};
}

double ScaleBarLength(double points_per_nm, double frame_width) {
  constexpr double kRound[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000};
  double most = frame_width / 4 / points_per_nm;
  double best = kRound[0];
  for (double r : kRound)
    if (r <= most) best = r;
  return best;
}

}  // namespace brief
