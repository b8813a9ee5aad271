#include <algorithm>
#include <utility>

#include "planner/planner_run.h"

namespace planner {

namespace {

// A pass is cut off at this many accepted candidates.
constexpr int kAcceptedLimit = 100;

}  // namespace

// Once for each selection: the switches do not change while it runs.
void PlannerRun::IndexCandidates() {
  SelectionIndex& x = selection_index_;
  x.all_options_off = AllOptionsOff();
  x.count = 0;
  for (int e = 1; e <= candidates_.CandCount; ++e)
    if (CandidateKindFits(e)) x.by_distance[static_cast<size_t>(x.count++)] = static_cast<int16_t>(e);
  const CandidateTable& c = candidates_;
  auto key = [&](int16_t e) { return std::pair(c.CandDist[static_cast<size_t>(e)], e); };
  std::sort(x.by_distance.begin(), x.by_distance.begin() + x.count,
            [&](int16_t a, int16_t b) { return key(a) < key(b); });
}

// The candidates that fit the window, in candidate order, the first 100:
// the same list as testing every candidate in turn with CandidateFits.
void PlannerRun::FillAcceptedList() {
  const SelectionIndex& x = selection_index_;
  const CandidateTable& c = candidates_;
  auto distance = [&](int16_t e) -> float { return c.CandDist[static_cast<size_t>(e)]; };
  // The window's edges, as CandidateFits compares them.
  float low = window_.WindowLow;
  float high = window_.WindowHigh * window_.WidenFactor;
  const int16_t* first = x.by_distance.data();
  const int16_t* last = first + x.count;
  const int16_t* from = std::partition_point(first, last, [&](int16_t e) { return distance(e) < low; });
  const int16_t* to = std::partition_point(from, last, [&](int16_t e) { return !(distance(e) > high); });
  std::array<int16_t, CandidateTable::kStorage> fits;
  int count = static_cast<int>(std::copy(from, to, fits.begin()) - fits.begin());
  std::sort(fits.begin(), fits.begin() + count);

  accepted_.count = std::min(count, kAcceptedLimit);
  for (int a = 1; a <= accepted_.count; ++a)
    accepted_.index[static_cast<size_t>(a)] = fits[static_cast<size_t>(a - 1)];
}

}  // namespace planner
