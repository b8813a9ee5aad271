#include "brief/geometry.h"

#include <utility>

namespace brief {

bool SegmentCrossesBox(Vec a, Vec b, const Box& box) {
  // Liang-Barsky clipping: the part of the segment inside the box is empty
  // or not.
  double t0 = 0, t1 = 1;
  Vec d = b - a;
  const std::pair<double, double> edges[] = {
      {-d.x, a.x - box.x0}, {d.x, box.x1 - a.x}, {-d.y, a.y - box.y0}, {d.y, box.y1 - a.y}};
  for (auto [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace brief
