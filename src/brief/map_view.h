#pragma once
#include <vector>

#include "brief/geometry.h"
#include "brief/projection.h"

namespace brief {

// The route's projection fitted into a frame on the page: the points fill
// it, with room round them for their labels.
class MapView {
 public:
  MapView(const std::vector<GeoPoint>& route, const Box& frame);

  Vec OnPage(GeoPoint p) const;
  MapXY Projected(GeoPoint p) const { return projection_.Project(p); }
  // Points of the page for one nautical mile (at the standard parallels).
  double PointsPerNm() const { return scale_; }
  const LambertConformal& projection() const { return projection_; }
  const Box& frame() const { return frame_; }

 private:
  LambertConformal projection_;
  Box frame_;
  double scale_ = 1;
  MapXY centre_;
};

// A round length for the scale bar, in nautical miles, about a quarter of
// the frame's width at most.
double ScaleBarLength(double points_per_nm, double frame_width);

}  // namespace brief
