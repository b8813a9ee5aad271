#include <algorithm>

#include "planner/planner_run.h"

namespace planner {

namespace {

// A pass is cut off at this many accepted candidates.
constexpr int kAcceptedLimit = 100;

constexpr int kIndexBits = 16;
constexpr int32_t kDistanceOffset = 1 << 15;  // CandDist -32768.. becomes 0..

uint32_t SortKey(int16_t distance, int e) {
  return static_cast<uint32_t>(distance + kDistanceOffset) << kIndexBits | static_cast<uint32_t>(e);
}
int16_t KeyDistance(uint32_t key) {
  return static_cast<int16_t>(static_cast<int32_t>(key >> kIndexBits) - kDistanceOffset);
}
int16_t KeyIndex(uint32_t key) { return static_cast<int16_t>(key & ((1u << kIndexBits) - 1)); }

}  // namespace

// Once for each selection: the switches do not change while it runs.
void PlannerRun::IndexCandidates() {
  SelectionIndex& x = selection_index_;
  const CandidateTable& c = candidates_;
  const SelectionSwitches switches(ws_.SelectOption);
  x.all_options_off = AllOptionsOff();
  x.count = 0;
  for (int e = 1; e <= c.CandCount; ++e)
    if (KindFits(switches, e))
      x.by_distance[static_cast<size_t>(x.count++)] = SortKey(c.CandDist[static_cast<size_t>(e)], e);
  std::sort(x.by_distance.begin(), x.by_distance.begin() + x.count);
}

// The candidates that fit the window, in candidate order, the first 100:
// the same list as testing every candidate in turn with CandidateFits.
void PlannerRun::FillAcceptedList() {
  const SelectionIndex& x = selection_index_;
  auto distance = [](uint32_t key) -> float { return KeyDistance(key); };
  // The window's edges, as CandidateFits compares them.
  float low = window_.WindowLow;
  float high = window_.WindowHigh * window_.WidenFactor;
  const uint32_t* first = x.by_distance.data();
  const uint32_t* last = first + x.count;
  const uint32_t* from = std::partition_point(first, last, [&](uint32_t k) { return distance(k) < low; });
  const uint32_t* to = std::partition_point(from, last, [&](uint32_t k) { return !(distance(k) > high); });
  std::array<int16_t, CandidateTable::kStorage> fits;
  int count = 0;
  for (const uint32_t* k = from; k != to; ++k) fits[static_cast<size_t>(count++)] = KeyIndex(*k);
  std::sort(fits.begin(), fits.begin() + count);

  accepted_.count = std::min(count, kAcceptedLimit);
  for (int a = 1; a <= accepted_.count; ++a)
    accepted_.index[static_cast<size_t>(a)] = fits[static_cast<size_t>(a - 1)];
}

}  // namespace planner
