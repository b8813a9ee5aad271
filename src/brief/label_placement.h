#pragma once
#include <vector>

#include "brief/geometry.h"

namespace brief {

// A label to put on the map: beside a point, or beside a leg (anywhere
// along the segment a-b). A required label (the route's own) always shows;
// an optional one (the faint network's) shows only where it overlaps
// nothing and sits right beside its point.
struct LabelRequest {
  enum class Anchor { kPoint, kSegment };
  Anchor anchor = Anchor::kPoint;
  Vec a, b;
  double width = 0, height = 0;
  bool required = true;
};

struct PlacedLabel {
  bool shown = false;
  Box box;
  // Set when the label had to move away from its anchor: a thin line from
  // the anchor (leader_from) to the box says whose it is.
  bool leader = false;
  Vec leader_from;
};

struct LabelScene {
  Box area;                  // labels stay inside it
  std::vector<Box> blocked;  // symbols and furniture no label may cover
  std::vector<Box> faint;    // faint symbols, which only an optional label keeps clear of
  // Lines a required label should rather not cross (the route), and an
  // optional one must not.
  std::vector<std::pair<Vec, Vec>> lines;
};

// Places the required labels first, in the order given, each where it
// overlaps no label placed before it and no blocked box, nearest its anchor
// and crossing as few lines as may be; then the optional ones where they
// fit. Two shown labels never overlap. A required label that finds no free
// place at all (a page too small for the route) is placed nearest its
// anchor all the same, and that is the only overlap there can be.
std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& labels,
                                     const LabelScene& scene);

}  // namespace brief
