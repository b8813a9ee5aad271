#include "brief/label_placement.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace brief {

namespace {

// Room between a label and what it labels, and between labels.
constexpr double kGap = 1.5;
// How far out a required label may be looked for, in rings of label
// heights, and how many directions each ring tries.
constexpr int kRings = 80;
constexpr double kRingStep = 0.5;
constexpr int kDirections = 16;
constexpr double kRingCost = 5;
constexpr double kCrossingCost = 4;
constexpr double kLeaderCost = 8;
// Along a leg: the middle first, then out towards its ends.
constexpr double kAlongLeg[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};

double Cross(Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether two segments cross at a point inside both (touching ends do not).
bool SegmentsCross(Vec a, Vec b, Vec c, Vec d) {
  double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

struct Candidate {
  Box box;
  int ring = 0;
  Vec from;
};

class Placer {
 public:
  explicit Placer(const LabelScene& scene) : scene_(scene) {}

  bool Free(const Box& box, bool required) const {
    if (!box.Inside(scene_.area)) return false;
    if (!required)
      for (const Box& b : scene_.faint)
        if (box.Overlaps(b)) return false;
    Box room = box.Grown(kGap / 2);
    for (const Box& b : placed_)
      if (room.Overlaps(b.Grown(kGap / 2))) return false;
    for (const Box& b : scene_.blocked)
      if (room.Overlaps(b)) return false;
    return true;
  }

  // How much the leader lines muddle a place: a label over another's
  // leader (which would seem to point at it), and for a label with a leader
  // of its own, that leader through other labels or across other leaders.
  int LeaderTrouble(const Candidate& c) const {
    int n = 0;
    for (const auto& [a, b] : leaders_) n += SegmentCrossesBox(a, b, c.box) ? 1 : 0;
    if (c.ring == 0) return n;
    Vec to = c.box.Nearest(c.from);
    for (const Box& b : placed_) n += SegmentCrossesBox(c.from, to, b) ? 1 : 0;
    for (const auto& [a, b] : leaders_) n += SegmentsCross(c.from, to, a, b) ? 1 : 0;
    return n;
  }

  int Crossings(const Box& box) const {
    int n = 0;
    for (const auto& [a, b] : scene_.lines) n += SegmentCrossesBox(a, b, box) ? 1 : 0;
    return n;
  }

  void Take(const Box& box) { placed_.push_back(box); }
  void TakeLeader(Vec from, const Box& box) { leaders_.push_back({from, box.Nearest(from)}); }

 private:
  const LabelScene& scene_;
  std::vector<Box> placed_;
  std::vector<std::pair<Vec, Vec>> leaders_;
};

// The box of a label of size w x h whose side nearest p lies distance d
// from p in direction angle (radians, 0 east, clockwise as y grows down).
Box BoxInDirection(Vec p, double angle, double d, double w, double h) {
  Vec u{std::cos(angle), std::sin(angle)};
  // Half the box's extent along u, so that its edge, not its centre, is at d.
  double half = std::abs(u.x) * w / 2 + std::abs(u.y) * h / 2;
  return Box::Around(p + u * (d + half), w, h);
}

std::vector<Candidate> PointCandidates(const LabelRequest& r, int ring) {
  std::vector<Candidate> out;
  double d = kGap + 2 + ring * r.height * kRingStep;
  int directions = ring == 0 ? 8 : kDirections;
  for (int i = 0; i < directions; ++i) {
    // East first, as charts put a name, then round.
    double angle = 2 * std::numbers::pi * i / directions;
    out.push_back({BoxInDirection(r.a, angle, d, r.width, r.height), ring, r.a});
  }
  return out;
}

std::vector<Candidate> SegmentCandidates(const LabelRequest& r, int ring) {
  std::vector<Candidate> out;
  Vec along = r.b - r.a;
  double length = std::hypot(along.x, along.y);
  // The normal to the leg, both sides; a leg of no length has none: east.
  Vec normal = length > 0 ? Vec{-along.y / length, along.x / length} : Vec{1, 0};
  double d = kGap + ring * r.height * kRingStep;
  for (double t : kAlongLeg) {
    Vec p = r.a + along * t;
    for (int side : {1, -1}) {
      double angle = std::atan2(normal.y * side, normal.x * side);
      out.push_back({BoxInDirection(p, angle, d, r.width, r.height), ring, p});
    }
    // Further out, any direction: the sides of a leg in a crowd may be full.
    if (ring == 0) continue;
    for (int i = 0; i < kDirections; ++i)
      out.push_back(
          {BoxInDirection(p, 2 * std::numbers::pi * i / kDirections, d, r.width, r.height), ring,
           p});
  }
  return out;
}

std::vector<Candidate> Candidates(const LabelRequest& r, int ring) {
  return r.anchor == LabelRequest::Anchor::kPoint ? PointCandidates(r, ring)
                                                  : SegmentCandidates(r, ring);
}

// The cheapest free candidate within the rings; nullopt when none is free.
std::optional<Candidate> Best(const Placer& placer, const LabelRequest& r, int rings,
                              bool lines_forbidden) {
  std::optional<Candidate> best;
  double best_cost = std::numeric_limits<double>::infinity();
  for (int ring = 0; ring < rings; ++ring) {
    // No ring further out can beat a free place found nearer by more than
    // the crossings it saves.
    if (best && ring * kRingCost > best_cost) break;
    for (const Candidate& c : Candidates(r, ring)) {
      if (!placer.Free(c.box, r.required)) continue;
      int crossings = placer.Crossings(c.box);
      if (lines_forbidden && crossings > 0) continue;
      double cost =
          ring * kRingCost + crossings * kCrossingCost + placer.LeaderTrouble(c) * kLeaderCost;
      if (cost < best_cost) best = c, best_cost = cost;
    }
  }
  return best;
}

PlacedLabel Shown(const Candidate& c) {
  PlacedLabel p;
  p.shown = true;
  p.box = c.box;
  p.leader = c.ring > 0;
  p.leader_from = c.from;
  return p;
}

}  // namespace

std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& labels,
                                     const LabelScene& scene) {
  Placer placer(scene);
  std::vector<PlacedLabel> placed(labels.size());
  for (bool required : {true, false}) {
    for (size_t i = 0; i < labels.size(); ++i) {
      const LabelRequest& r = labels[i];
      if (r.required != required) continue;
      std::optional<Candidate> c = Best(placer, r, required ? kRings : 1, !required);
      if (!c && required) c = Candidates(r, 0).front();
      if (!c) continue;
      placed[i] = Shown(*c);
      placer.Take(c->box);
      if (placed[i].leader) placer.TakeLeader(c->from, c->box);
    }
  }
  return placed;
}

}  // namespace brief
