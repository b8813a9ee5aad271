#pragma once
#include <algorithm>

namespace brief {

// A position on the page in points, y growing downwards as cairo has it.
struct Vec {
  double x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  static Box Around(Vec centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
            centre.y + height / 2};
  }
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
  Vec Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  // Boxes that only touch do not overlap.
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  Box Grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  // The point of the box nearest to p.
  Vec Nearest(Vec p) const { return {std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)}; }
};

// Whether the segment a-b passes through the box.
bool SegmentCrossesBox(Vec a, Vec b, const Box& box);

}  // namespace brief
