#include <algorithm>
#include <bit>

#include "planner/planner_run.h"
#include "planner/selection_kind.h"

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

// Sorts keys made in candidate order by their distance half: two stable
// counting passes of a byte each, a few hundred steps where a comparison
// sort takes thousands. Equal distances keep candidate order, so the keys
// come out as sorting them whole would.
void SortByDistance(uint32_t* keys, int count) {
  constexpr int kDigitBits = 8;
  constexpr uint32_t kDigits = 1u << kDigitBits;
  std::array<uint32_t, CandidateTable::kStorage> spare;
  uint32_t* from = keys;
  uint32_t* to = spare.data();
  for (int shift = kIndexBits; shift < 32; shift += kDigitBits) {
    auto digit = [shift](uint32_t key) { return (key >> shift) & (kDigits - 1); };
    std::array<int, kDigits> start{};
    for (int i = 0; i < count; ++i) ++start[digit(from[i])];
    int at = 0;  // each digit's first place in the output
    for (int& s : start) {
      int n = s;
      s = at;
      at += n;
    }
    for (int i = 0; i < count; ++i) to[start[digit(from[i])]++] = from[i];
    std::swap(from, to);
  }
}

}  // namespace

// Once for each selection: the switches do not change while it runs.
void PlannerRun::IndexCandidates() {
  SelectionIndex& x = selection_index_;
  const CandidateTable& c = candidates_;
  const KindFilter kinds{SelectionSwitches(ws_.SelectOption)};
  x.all_options_off = AllOptionsOff();
  x.count = 0;
  for (int e = 1; e <= c.CandCount; ++e) {
    size_t i = static_cast<size_t>(e);
    if (kinds.Passes(c.CandNavaid[i], c.CandIdent[i]))
      x.by_distance[static_cast<size_t>(x.count++)] = SortKey(c.CandDist[i], e);
  }
  SortByDistance(x.by_distance.data(), x.count);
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
  // The window's slice, marked by candidate index: reading the marks in
  // order gives candidate order without a sort.
  constexpr size_t kWordBits = 64;
  std::array<uint64_t, (CandidateTable::kStorage + kWordBits - 1) / kWordBits> marks{};
  for (const uint32_t* k = from; k != to; ++k) {
    size_t e = static_cast<size_t>(KeyIndex(*k));
    marks[e / kWordBits] |= uint64_t{1} << (e % kWordBits);
  }
  int count = 0;
  for (size_t w = 0; w < marks.size() && count < kAcceptedLimit; ++w)
    for (uint64_t bits = marks[w]; bits != 0 && count < kAcceptedLimit; bits &= bits - 1)
      accepted_.index[static_cast<size_t>(++count)] =
          static_cast<int16_t>(w * kWordBits + static_cast<size_t>(std::countr_zero(bits)));
  accepted_.count = count;
}

}  // namespace planner
