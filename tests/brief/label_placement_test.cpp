#include "brief/label_placement.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using brief::Box;
using brief::LabelRequest;
using brief::LabelScene;
using brief::PlacedLabel;
using brief::Vec;

LabelRequest PointLabel(Vec at, bool required, double width = 40) {
  LabelRequest r;
  r.a = at;
  r.width = width;
  r.height = 9;
  r.required = required;
  return r;
}

LabelRequest LegLabel(Vec from, Vec to) {
  LabelRequest r;
  r.anchor = LabelRequest::Anchor::kSegment;
  r.a = from;
  r.b = to;
  r.width = 55;
  r.height = 9;
  return r;
}

void ExpectNoOverlap(const std::vector<PlacedLabel>& placed, const LabelScene& scene) {
  for (size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i].shown) continue;
    EXPECT_TRUE(placed[i].box.Inside(scene.area)) << "label " << i;
    for (const Box& b : scene.blocked) EXPECT_FALSE(placed[i].box.Overlaps(b)) << "label " << i;
    for (size_t j = i + 1; j < placed.size(); ++j)
      if (placed[j].shown) {
        EXPECT_FALSE(placed[i].box.Overlaps(placed[j].box)) << i << " " << j;
      }
  }
}

// A crowded route: a winding line of many points close together, a label
// for each point and leg, and the faint network's labels around it.
TEST(LabelPlacement, ACrowdedRouteShowsEveryOwnLabelAndNoTwoOverlap) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-25, 25), anywhere(10, 380);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    LabelScene scene;
    scene.area = {0, 0, 396, 540};
    scene.blocked.push_back({0, 500, 120, 540});  // the scale bar
    std::vector<LabelRequest> labels;
    std::vector<Vec> route;
    for (int i = 0; i < 41; ++i) route.push_back({198 + jitter(random) * 3, 20.0 + i * 12});
    for (const Vec& p : route) {
      labels.push_back(PointLabel(p, true));
      scene.blocked.push_back(Box::Around(p, 8, 8));
    }
    for (size_t i = 0; i + 1 < route.size(); ++i) {
      labels.push_back(LegLabel(route[i], route[i + 1]));
      scene.lines.push_back({route[i], route[i + 1]});
    }
    for (int i = 0; i < 60; ++i)
      labels.push_back(PointLabel({anywhere(random), anywhere(random)}, false, 30));

    std::vector<PlacedLabel> placed = brief::PlaceLabels(labels, scene);
    ASSERT_EQ(placed.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i].required) {
        EXPECT_TRUE(placed[i].shown) << "label " << i;
      }
    ExpectNoOverlap(placed, scene);
  }
}

TEST(LabelPlacement, ALabelWithRoomSitsBesideItsPointAndAFaintOneGivesWay) {
  LabelScene scene;
  scene.area = {0, 0, 200, 200};
  // The faint label comes first in the list but is placed after the route's.
  std::vector<LabelRequest> labels = {PointLabel({100, 100}, false), PointLabel({100, 100}, true)};
  for (int i = 0; i < 16; ++i) labels.push_back(PointLabel({100, 100}, true));
  std::vector<PlacedLabel> placed = brief::PlaceLabels(labels, scene);
  // The first route label right beside its point, east of it, no leader.
  EXPECT_FALSE(placed[1].leader);
  EXPECT_GT(placed[1].box.x0, 100);
  EXPECT_LT(placed[1].box.x0, 106);
  // Sixteen more of the same point crowd it out: the faint label is left out,
  // the route's all show, further away with a leader.
  EXPECT_FALSE(placed[0].shown);
  for (size_t i = 1; i < labels.size(); ++i) EXPECT_TRUE(placed[i].shown) << i;
  EXPECT_TRUE(placed.back().leader);
  ExpectNoOverlap(placed, scene);
}

TEST(LabelPlacement, AFaintLabelNeverCrossesTheRoute) {
  LabelScene scene;
  scene.area = {0, 0, 200, 200};
  // A route line both sides of the faint point, close enough to cross any
  // label beside it but one.
  scene.lines = {{{0, 95}, {200, 95}}, {{0, 110}, {200, 110}}, {{95, 0}, {95, 200}}};
  std::vector<PlacedLabel> placed = brief::PlaceLabels({PointLabel({100, 102}, false, 20)}, scene);
  ASSERT_TRUE(placed[0].shown);
  for (const auto& [a, b] : scene.lines)
    EXPECT_FALSE(brief::SegmentCrossesBox(a, b, placed[0].box));
}

}  // namespace
