#include <algorithm>
#include <bit>

#include "planner/selection/selection_kind.h"
#include "planner/selection/waypoint_selection.h"

namespace planner {

namespace {

// A pass is cut off at this many accepted candidates.
constexpr int kAcceptedLimit = 100;

}  // namespace

// Once for each selection: the switches do not change while it runs. One
// counting pass into a few buckets is all the order a pass needs: it tests
// the members of the buckets its window reaches and leaves the rest.
void WaypointSelection::IndexCandidates() {
  SelectionIndex& x = selection_index_;
  const CandidateTable& c = candidates_;
  const KindFilter kinds{SelectionSwitches(ws_.SelectOption)};
  x.all_options_off = AllOptionsOff();
  std::array<int16_t, CandidateTable::kStorage> fitting;
  int count = 0;
  for (int e = 1; e <= c.CandCount; ++e) {
    size_t i = static_cast<size_t>(e);
    if (kinds.Passes(c.CandNavaid[i], c.CandIdent[i]))
      fitting[static_cast<size_t>(count++)] = static_cast<int16_t>(e);
  }
  x.count = count;
  x.start.fill(0);
  if (count == 0) return;
  auto distance = [&c](int16_t e) { return c.CandDist[static_cast<size_t>(e)]; };
  auto nearer = [&](int16_t a, int16_t b) { return distance(a) < distance(b); };
  auto [nearest, farthest] = std::minmax_element(fitting.begin(), fitting.begin() + count, nearer);
  x.nearest = distance(*nearest);
  x.farthest = distance(*farthest);
  x.shift = 0;
  while ((x.farthest - x.nearest) >> x.shift >= SelectionIndex::kBuckets) ++x.shift;
  auto bucket = [&](int16_t e) {
    return static_cast<size_t>((distance(e) - x.nearest) >> x.shift);
  };
  for (int m = 0; m < count; ++m) ++x.start[bucket(fitting[static_cast<size_t>(m)]) + 1];
  for (size_t b = 1; b < x.start.size(); ++b) x.start[b] += x.start[b - 1];
  std::array<int, SelectionIndex::kBuckets> next;
  std::copy_n(x.start.begin(), next.size(), next.begin());
  for (int m = 0; m < count; ++m) {
    int16_t e = fitting[static_cast<size_t>(m)];
    x.members[static_cast<size_t>(next[bucket(e)]++)] = e;
  }
}

// The candidates that fit the window, in candidate order, the first 100:
// the same list as testing every candidate in turn with CandidateFits.
void WaypointSelection::FillAcceptedList() {
  const SelectionIndex& x = selection_index_;
  accepted_.count = 0;
  // The window's edges, as CandidateFits compares them; an edge that is
  // not a number cuts nothing off.
  float low = window_.WindowLow;
  float high = window_.WindowHigh * window_.WidenFactor;
  if (x.count == 0 || high < x.nearest || low > x.farthest) return;
  // The buckets the window reaches. A whole distance inside it lies between
  // the edges cut to whole numbers, so the buckets of those hold them all.
  auto bucket = [&x](float edge) { return (static_cast<int>(edge) - x.nearest) >> x.shift; };
  int first = low > x.nearest ? bucket(low) : 0;
  int last = high < x.farthest ? bucket(high) : bucket(x.farthest);
  // The members that fit, marked by candidate index: reading the marks in
  // order gives candidate order without a sort.
  constexpr size_t kWordBits = 64;
  std::array<uint64_t, (CandidateTable::kStorage + kWordBits - 1) / kWordBits> marks{};
  const int end = x.start[static_cast<size_t>(last + 1)];
  for (int m = x.start[static_cast<size_t>(first)]; m < end; ++m) {
    size_t e = static_cast<size_t>(x.members[static_cast<size_t>(m)]);
    float d = candidates_.CandDist[e];
    if (!(d < low || d > high)) marks[e / kWordBits] |= uint64_t{1} << (e % kWordBits);
  }
  int count = 0;
  for (size_t w = 0; w < marks.size() && count < kAcceptedLimit; ++w)
    for (uint64_t bits = marks[w]; bits != 0 && count < kAcceptedLimit; bits &= bits - 1)
      accepted_.index[static_cast<size_t>(++count)] =
          static_cast<int16_t>(w * kWordBits + static_cast<size_t>(std::countr_zero(bits)));
  accepted_.count = count;
}

}  // namespace planner
